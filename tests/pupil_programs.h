// Programs a pupil might write, run by the window tests with the real runner.
#pragma once

// The recursive solution, from the lesson, in Python.
inline const char *const kCorrectProgram = R"(def hanoi(n, source, transit, but):
    if n == 1:
        deplace(source, but)
    else:
        hanoi(n - 1, source, but, transit)
        deplace(source, but)
        hanoi(n - 1, transit, source, but)


hanoi(N, 1, 2, 3)
)";
