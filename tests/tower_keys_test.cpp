#include "tower_keys.h"

#include <gtest/gtest.h>

#include <string>

// Keys as a string: digits are towers, 'x' any other key. Each completed
// move is written "ab", "-" when the pair named one tower twice.
static std::string typed(const std::string &keys, hanoi::TowerKeys &k)
{
    std::string moves;
    for (char c : keys) {
        if (c == 'x') {
            k.other();
            continue;
        }
        const hanoi::TowerKeys::Result r = k.tower(hanoi::TOUR(c - '0'));
        if (k.pending() == 0)
            moves += r.move ? std::to_string(r.mvt.T1) + std::to_string(r.mvt.T2) + " " : "- ";
    }
    return moves;
}

TEST(TowerKeys, SourceThenTarget)
{
    const struct {
        const char *keys, *moves;
        int pending;
    } cases[] = {
        {"12", "12 ", 0}, {"1213", "12 13 ", 0}, {"1", "", 1},       {"1x2", "", 2},
        {"11", "- ", 0},  {"x3", "", 3},         {"31x", "31 ", 0}, {"2x", "", 0},
    };
    for (const auto &c : cases) {
        hanoi::TowerKeys k;
        EXPECT_EQ(typed(c.keys, k), c.moves) << c.keys;
        EXPECT_EQ(k.pending(), c.pending) << c.keys;
    }
}
