def hanoi(n, source, transit, but):
    if n > 0:
        hanoi(n - 1, source, transit, but)
        deplace(source, but)
        hanoi(n - 1, transit, source, but)


hanoi(N, 1, 2, 3)
