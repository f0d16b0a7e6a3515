def hanoi(n, source, transit, but):
    if n == 0:
        return
    hanoi(n - 1, source, transit, but)
    # le sous-problème va au mauvais endroit
    deplace(source, but)


hanoi(N, 1, 2, 3)
