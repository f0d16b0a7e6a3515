// A Python error said in French, for a pupil who reads no English.
#pragma once

#include <string>
#include <vector>

namespace hanoi {

// An error as the program runner reports it.
struct PythonError {
    std::string kind;           // the exception's class: "NameError"
    std::string message;        // a syntax error's own message: "expected ':'"
    std::string name;           // the name a NameError is about
    // A call with a wrong number of arguments: the function, how many it
    // wants (its parameters) and how many it was given; want < 0 if none.
    std::string function;
    int want = -1;
    int given = 0;
    std::vector<std::string> parameters;
};

// What went wrong, in French, without capital or full stop:
// "il manque « : » à la fin de la ligne", "le nom « hanoy » n'est pas
// défini", "deplace attend 2 arguments (source, but), 3 donnés" (UTF-8).
std::string frenchPythonError(const PythonError &error);

}  // namespace hanoi
