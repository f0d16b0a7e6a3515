// How the pupil's editor indents Python: by 4 spaces, as PEP 8 does and as
// the lycée's textbooks write it.
#pragma once

#include <string>
#include <string_view>

namespace hanoi {

constexpr int INDENT_WIDTH = 4;

// The spaces that start `line` (a tab counts as one character, as Python
// reads it in a file indented by tabs only).
std::string leadingSpaces(std::string_view line);

// The indentation of the line Enter opens after `line` (the text before the
// cursor): the same as `line`, and one step more after a ":" that ends it,
// a comment after it aside. A line that is only spaces keeps them.
std::string indentAfter(std::string_view line);

// How many spaces Shift+Tab takes from the start of `line`: down to the
// step below, at most INDENT_WIDTH, none when it starts with no space.
int unindentWidth(std::string_view line);

// How many spaces Tab inserts at `column`: up to the next step.
int indentWidthAt(int column);

}  // namespace hanoi
