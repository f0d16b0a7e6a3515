/*
 * Pins the indentation rules for Python source: the whitespace a new line starts with, and the
 * widths to remove or add to reach a multiple of four columns.
 */
#include "code_indent.h"

#include <gtest/gtest.h>

using hanoi::indentAfter;
using hanoi::indentWidthAt;
using hanoi::unindentWidth;

// Expected values are the new line's whole indent, not just the added part; a leading tab is
// copied as it stands, with four spaces after it.
TEST(CodeIndent, EnterKeepsTheIndentAndAddsAStepAfterAColon)
{
    struct Case {
        const char *line, *expected;
    } cases[] = {
        {"def hanoi(n, source, transit, but):", "    "},
        {"    if n == 1:", "        "},
        {"    if n == 1:   # le cas de base", "        "},
        {"        deplace(source, but)", "        "},
        {"    x = {'a': 1}", "    "},                // a colon inside, not at the end
        {"    print(\"fin :\")  # dit fin", "    "},  // a colon in a string
        {"    s = '#':", "        "},                 // "#" in a string is no comment
        {"", ""},
        {"      ", "      "},
        {"\tif x:", "\t    "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(indentAfter(c.line), c.expected) << c.line;
}

TEST(CodeIndent, ShiftTabGoesDownToTheStepBelow)
{
    EXPECT_EQ(unindentWidth("        x"), 4);
    // Six columns lie between 4 and 8, so only 2 go.
    EXPECT_EQ(unindentWidth("      x"), 2);
    EXPECT_EQ(unindentWidth("  x"), 2);
    EXPECT_EQ(unindentWidth("x"), 0);
    EXPECT_EQ(unindentWidth(""), 0);
}

TEST(CodeIndent, TabGoesUpToTheNextStep)
{
    EXPECT_EQ(indentWidthAt(0), 4);
    // 3 + 1 reaches column 4; from 4 itself a full step is due.
    EXPECT_EQ(indentWidthAt(3), 1);
    EXPECT_EQ(indentWidthAt(4), 4);
    EXPECT_EQ(indentWidthAt(6), 2);
}
