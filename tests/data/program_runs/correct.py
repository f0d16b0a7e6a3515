# Les tours de Hanoï
def hanoi(n, source, transit, but):
    if n > 0:
        hanoi(n - 1, source, but, transit)
        deplace(source, but)
        hanoi(n - 1, transit, source, but)


hanoi(N, 1, 2, 3)
print("fini")
