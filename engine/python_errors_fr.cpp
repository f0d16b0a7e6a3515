/*
 * Chooses a French phrase for a Python error from the fields the runner filled in.
 * frenchPythonError sorts by exception class: syntax errors go to syntaxText, which recognises
 * Python's English message, a wrong argument count goes to argumentCountText, and the rest take a
 * fixed phrase, with the name put in for name errors. An unknown class or message still gets a
 * general phrase. The phrases have no capital or full stop, which is left to the caller.
 */
#include "python_errors_fr.h"

#include <regex>

namespace hanoi {

namespace {

// « text » with its no-break spaces.
std::string quoted(const std::string &text)
{
    return "\u00ab\u00a0" + text + "\u00a0\u00bb";
}

// compare stops at the end of a text shorter than start and then reports a difference, so a short
// message is simply not a match.
bool startsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

std::string bracketNeverClosed(const std::string &bracket)
{
    if (bracket == "(")
        return "la parenth\u00e8se " + quoted(bracket) + " n'est jamais ferm\u00e9e";
    if (bracket == "[")
        return "le crochet " + quoted(bracket) + " n'est jamais ferm\u00e9";
    if (bracket == "{")
        return "l'accolade " + quoted(bracket) + " n'est jamais ferm\u00e9e";
    return quoted(bracket) + " n'est jamais ferm\u00e9";
}

// The first test that matches wins, so a precise message must be tested before a broader one. Many
// tests look only at the beginning, because Python may add details after it, such as the line
// where it noticed the fault.
std::string syntaxText(const PythonError &error)
{
    const std::string &m = error.message;
    // The matches point into the searched string rather than copy it, so m must name a string that
    // outlives them, as error.message does, and not a temporary.
    std::smatch found;
    if (m == "expected ':'")
        return "il manque " + quoted(":") + " \u00e0 la fin de la ligne";
    if (startsWith(m, "expected an indented block")) {
        static const std::regex afterLine("on line ([0-9]+)");
        if (std::regex_search(m, found, afterLine))
            return "il manque un bloc indent\u00e9 apr\u00e8s la ligne " + found[1].str();
        return "il manque un bloc indent\u00e9";
    }
    if (m == "unexpected indent")
        return "cette ligne est indent\u00e9e alors qu'aucun bloc ne commence";
    if (startsWith(m, "unindent does not match"))
        return "le retrait de cette ligne ne correspond \u00e0 aucun retrait des lignes au-dessus";
    if (startsWith(m, "inconsistent use of tabs and spaces"))
        return "le retrait m\u00e9lange tabulations et espaces";
    if (startsWith(m, "unterminated triple-quoted string"))
        return "une cha\u00eene entre triples guillemets n'est jamais ferm\u00e9e";
    // Python has worded this error in both ways, depending on its version.
    if (startsWith(m, "unterminated string literal") || startsWith(m, "EOL while scanning"))
        return "une cha\u00eene de caract\u00e8res n'est pas ferm\u00e9e (il manque un guillemet)";
    static const std::regex neverClosed("^'(.)' was never closed");
    if (std::regex_search(m, found, neverClosed))
        return bracketNeverClosed(found[1].str());
    static const std::regex unmatched("^unmatched '(.)'");
    if (std::regex_search(m, found, unmatched))
        return quoted(found[1].str()) + " ne correspond \u00e0 aucune ouverture";
    // Group 1 is the closing bracket and group 2 the opening one. The pattern has no end anchor,
    // so a line number after them does no harm.
    static const std::regex mismatched("^closing parenthesis '(.)' does not match opening parenthesis '(.)'");
    if (std::regex_search(m, found, mismatched))
        return quoted(found[1].str()) + " ne correspond pas \u00e0 " + quoted(found[2].str());
    // The hint comes late in the message, hence find. It must stay above the "cannot assign to"
    // test: "cannot assign to function call here. Maybe you meant '==' instead of '='?" fits both,
    // and the advice on comparing is the more useful.
    if (m.find("Maybe you meant '==' ") != std::string::npos)
        return quoted("=") + " donne une valeur\u00a0; pour comparer, il faut " + quoted("==");
    if (m.find("Perhaps you forgot a comma") != std::string::npos)
        return "la syntaxe n'est pas correcte (il manque peut-\u00eatre une virgule)";
    // Group 2 can only be "function" or "loop", so one comparison settles the ending.
    static const std::regex outside("^'(\\w+)' outside (function|loop)");
    if (std::regex_search(m, found, outside))
        return quoted(found[1].str())
               + (found[2].str() == "function" ? " est en dehors d'une fonction" : " est en dehors d'une boucle");
    // The character is matched with .+ and not a single dot, because the regex works on bytes and
    // a character outside ASCII takes several in UTF-8.
    static const std::regex character("^invalid character '(.+)' \\((U\\+[0-9A-F]+)\\)");
    if (std::regex_search(m, found, character))
        return "le caract\u00e8re " + quoted(found[1].str()) + " (" + found[2].str() + ") n'est pas permis en Python";
    // The character cannot be seen, so only its code is shown.
    static const std::regex invisible("^invalid non-printable character (U\\+[0-9A-F]+)");
    if (std::regex_search(m, found, invisible))
        return "un caract\u00e8re invisible (" + found[1].str() + ") n'est pas permis en Python";
    if (startsWith(m, "Missing parentheses in call to 'print'"))
        return "print s'\u00e9crit avec des parenth\u00e8ses\u00a0: print(...)";
    if (startsWith(m, "invalid decimal literal"))
        return "un nombre est mal \u00e9crit, ou un nom commence par un chiffre";
    if (startsWith(m, "cannot assign to") || startsWith(m, "cannot delete"))
        return "on ne peut pas donner une valeur \u00e0 ce qui est \u00e0 gauche de " + quoted("=");
    if (startsWith(m, "source code string cannot contain null bytes")
        || startsWith(m, "source code cannot contain null bytes"))
        return "le programme contient un caract\u00e8re nul";
    if (startsWith(m, "unexpected EOF"))
        return "le programme s'arr\u00eate au milieu d'une instruction";
    // Tested after the messages, so that an indentation error with a known message keeps its more
    // precise phrase.
    if (error.kind == "IndentationError" || error.kind == "TabError")
        return "le retrait (l'indentation) n'est pas correct";
    return "la syntaxe n'est pas correcte";
}

std::string countGiven(int given)
{
    if (given == 0)
        return "aucun donn\u00e9";
    return std::to_string(given) + (given == 1 ? " donn\u00e9" : " donn\u00e9s");
}

std::string argumentCountText(const PythonError &error)
{
    std::string text = error.function;
    if (error.want == 0)
        return text + " n'attend aucun argument, " + countGiven(error.given);
    text += " attend " + std::to_string(error.want) + (error.want == 1 ? " argument" : " arguments");
    if (!error.parameters.empty()) {
        text += " (";
        for (std::size_t i = 0; i < error.parameters.size(); ++i)
            text += (i ? ", " : "") + error.parameters[i];
        text += ')';
    }
    return text + ", " + countGiven(error.given);
}

}  // namespace

std::string frenchPythonError(const PythonError &error)
{
    const std::string &kind = error.kind;
    if (kind == "SyntaxError" || kind == "IndentationError" || kind == "TabError")
        return syntaxText(error);
    if (kind == "UnboundLocalError")
        return "la variable locale " + quoted(error.name) + " est utilis\u00e9e avant d'avoir re\u00e7u une valeur";
    if (kind == "NameError")
        return "le nom " + quoted(error.name) + " n'est pas d\u00e9fini";
    // A negative want means the error is not about a count; such a TypeError goes on to the
    // general phrase in the table.
    if (kind == "TypeError" && error.want >= 0 && !error.function.empty())
        return argumentCountText(error);
    struct Kind {
        const char *name;
        const char *text;
    };
    // Names are compared whole, so a Python subclass is not found under its parent: the Unicode
    // errors each need a row.
    static const Kind kinds[] = {
        {"TypeError", "une valeur n'est pas du type attendu"},
        {"ZeroDivisionError", "division par z\u00e9ro"},
        {"IndexError", "un indice est en dehors de la liste"},
        {"KeyError", "une cl\u00e9 manque dans le dictionnaire"},
        {"ValueError", "une valeur ne convient pas"},
        {"AttributeError", "cet attribut n'existe pas"},
        {"RecursionError", "la r\u00e9cursion est trop profonde"},
        {"EOFError", "le programme ne re\u00e7oit rien \u00e0 lire (input)"},
        {"ModuleNotFoundError", "ce module est introuvable"},
        {"ImportError", "l'importation a \u00e9chou\u00e9"},
        {"AssertionError", "une assertion est fausse"},
        {"OverflowError", "un nombre est trop grand"},
        {"UnicodeError", "un texte est mal cod\u00e9"},
        {"UnicodeEncodeError", "un texte est mal cod\u00e9"},
        {"UnicodeDecodeError", "un texte est mal cod\u00e9"},
        {"FileNotFoundError", "ce fichier est introuvable"},
        {"PermissionError", "l'acc\u00e8s est refus\u00e9"},
        {"NotImplementedError", "ce n'est pas encore \u00e9crit"},
        {"StopIteration", "l'it\u00e9ration est d\u00e9j\u00e0 finie"},
    };
    for (const Kind &k : kinds)
        if (kind == k.name)
            return k.text;
    // Also reached by exception classes the pupil defines, so the class name is given as the only
    // clue.
    return "une erreur Python s'est produite (" + kind + ")";
}

}  // namespace hanoi
