def hanoi(n, source, transit, but):
    hanoi(n - 1, source, but, transit)
    deplace(source, but)


hanoi(N, 1, 2, 3)
