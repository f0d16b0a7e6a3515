/*
 * Checks the board's French wording: "disque" for one disc, "disques" for several, "vide" for
 * none.
 */
#include "board_description.h"

#include <gtest/gtest.h>

TEST(BoardDescription, TowersBottomToTop)
{
    hanoi::Board b;
    b.N = 4;
    b.EMPILE();
    EXPECT_EQ(hanoi::boardDescription(b), "Tour 1\u00a0: disques 4, 3, 2, 1. Tour 2\u00a0: vide. Tour 3\u00a0: vide.");
    b.FIGDEPLACE(1, 2);
    EXPECT_EQ(hanoi::boardDescription(b), "Tour 1\u00a0: disques 4, 3, 2. Tour 2\u00a0: disque 1. Tour 3\u00a0: vide.");
    EXPECT_EQ(hanoi::towerContents(b, 2), "disque 1");
    EXPECT_EQ(hanoi::towerContents(b, 3), "vide");
    b.N = 9;
    // Restacks after a move: disc 1 leaves tower 2 for tower 1 again.
    b.EMPILE();
    EXPECT_EQ(hanoi::towerContents(b, 1), "disques 9, 8, 7, 6, 5, 4, 3, 2, 1");
}
