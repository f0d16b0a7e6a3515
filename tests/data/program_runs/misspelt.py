def hanoi(n, source, transit, but):
    if n > 0:
        hanoy(n - 1, source, but, transit)


hanoi(N, 1, 2, 3)
