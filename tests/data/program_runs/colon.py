def hanoi(n, source, transit, but)
    pass
