/*
 * Works out indentation from the text of a single line, keeping no state between calls. For Enter,
 * the leading blanks are copied, then the last character left after cutting a comment and trailing
 * blanks decides on an extra step.
 */
#include "code_indent.h"

namespace hanoi {

std::string leadingSpaces(std::string_view line)
{
    std::size_t n = 0;
    while (n < line.size() && (line[n] == ' ' || line[n] == '\t'))
        ++n;
    return std::string(line.substr(0, n));
}

namespace {

// The line without a comment that ends it; a "#" inside a string literal
// is not a comment.
std::string_view withoutComment(std::string_view line)
{
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            // Skipping the character after a backslash keeps an escaped quote from closing the
            // string.
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '#') {
            return line.substr(0, i);
        }
    }
    return line;
}

}  // namespace

std::string indentAfter(std::string_view line)
{
    std::string indent = leadingSpaces(line);
    std::string_view code = withoutComment(line);
    while (!code.empty() && (code.back() == ' ' || code.back() == '\t'))
        code.remove_suffix(1);
    if (!code.empty() && code.back() == ':')
        indent.append(INDENT_WIDTH, ' ');
    return indent;
}

int unindentWidth(std::string_view line)
{
    int spaces = 0;
    while (spaces < int(line.size()) && line[spaces] == ' ')
        ++spaces;
    if (spaces == 0)
        return 0;
    // Six spaces lose 2 and eight lose 4, so what remains is a multiple of INDENT_WIDTH.
    const int remainder = spaces % INDENT_WIDTH;
    return remainder ? remainder : INDENT_WIDTH;
}

int indentWidthAt(int column)
{
    // Column 5 gives 3; column 4 gives a full 4, never 0.
    return INDENT_WIDTH - column % INDENT_WIDTH;
}

}  // namespace hanoi
