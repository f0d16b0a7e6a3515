/*
 * Checks the Hanoi board by setting up small positions and comparing heights, cells, legal moves
 * and observer reports with values worked out by hand. boardOf fills a board through POSE, so the
 * move-rule table starts from positions that EMPILE alone would not give. Towers and levels count
 * from 1, and a cell means something only up to its tower's height in HAUTEUR. The observer test
 * shares one recorder across its steps, so each check depends on the calls before it.
 */
#include "board.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <vector>

using hanoi::Board;
using hanoi::DISQUE;
using hanoi::TOUR;

namespace {

// Builds a board from three stacks, each listed bottom to top.
Board boardOf(std::initializer_list<DISQUE> t1, std::initializer_list<DISQUE> t2,
              std::initializer_list<DISQUE> t3)
{
    Board b;
    TOUR t = 1;
    for (auto stack : {t1, t2, t3}) {
        for (DISQUE d : stack)
            b.POSE(d, t);
        // POSE is not relied on to count discs: N is summed here, which gives the total only if a
        // new Board starts with N at 0.
        b.N += static_cast<DISQUE>(stack.size());
        ++t;
    }
    return b;
}

// One reported placement. Equality lets whole vectors be compared, so the order and number of
// reports are checked as well as their contents.
struct Placement {
    DISQUE d;
    TOUR t;
    std::uint8_t level;
    bool operator==(const Placement &o) const
    {
        return std::tie(d, t, level) == std::tie(o.d, o.t, o.level);
    }
};

class RecordingObserver : public hanoi::PlacementObserver {
public:
    std::vector<Placement> seen;
    void discPlaced(DISQUE d, TOUR t, std::uint8_t level) override { seen.push_back({d, t, level}); }
};

}  // namespace

TEST(MoveRule, AnswersForEveryKindOfPosition)
{
    struct Case {
        const char *why;
        Board board;
        TOUR from, to;
        bool allowed;
    };
    // In the two-disc stacks, {9, 2} against {8, 5} compares 2 with 5: tower 1 may move onto tower
    // 2 although its bottom disc is the larger.
    const Case cases[] = {
        {"onto an empty tower", boardOf({2, 1}, {}, {}), 1, 2, true},
        {"onto an empty tower, far side", boardOf({2, 1}, {}, {}), 1, 3, true},
        {"from an empty tower onto a disc", boardOf({2, 1}, {}, {}), 2, 1, false},
        {"from an empty tower onto an empty one", boardOf({2, 1}, {}, {}), 2, 3, false},
        {"all towers empty", boardOf({}, {}, {}), 3, 1, false},
        {"smaller onto larger", boardOf({3}, {1}, {}), 2, 1, true},
        {"larger onto smaller", boardOf({3}, {1}, {}), 1, 2, false},
        {"top discs compared, not bottoms", boardOf({9, 2}, {8, 5}, {}), 1, 2, true},
        {"top discs compared, the other way", boardOf({9, 2}, {8, 5}, {}), 2, 1, false},
        {"a tower onto itself", boardOf({1}, {}, {}), 1, 1, false},
        {"an empty tower onto itself", boardOf({1}, {}, {}), 3, 3, false},
        {"levels above the height are ignored", [] {
             Board b = boardOf({}, {4}, {3, 1});
             DISQUE d;
             b.ENLEVE(d, 3);  // disc 1 still sits in the cell above disc 3
             return b;
         }(), 2, 3, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.board.MVTPOSSIBLE(c.from, c.to), c.allowed)
            << c.why << ": " << int(c.from) << " -> " << int(c.to);
}

TEST(Empile, StacksAllDiscsOnTowerOneLargestAtTheBottom)
{
    for (DISQUE n : {DISQUE(1), DISQUE(9)}) {
        Board b = boardOf({}, {3, 2}, {1});  // anything left over is cleared
        // Replaces the 3 that boardOf counted, because EMPILE takes the number of discs from N.
        b.N = n;
        b.EMPILE();
        EXPECT_EQ(b.HAUTEUR[1], n);
        EXPECT_EQ(b.HAUTEUR[2], 0);
        EXPECT_EQ(b.HAUTEUR[3], 0);
        // With n = 9, level 1 must hold disc 9 and level 9 disc 1.
        for (int level = 1; level <= n; ++level)
            EXPECT_EQ(b.PLANCHE[1][level], n + 1 - level) << "n=" << int(n) << " level " << level;
    }
}

TEST(Figdeplace, ThereAndBackRestoresTheBoard)
{
    Board b;
    b.N = 4;
    b.EMPILE();
    // Disc 1 goes to tower 2 first, so the move under test carries disc 2 and leaves two discs on
    // tower 1.
    b.FIGDEPLACE(1, 2);
    const Board before = b;

    b.FIGDEPLACE(1, 3);
    EXPECT_EQ(b.HAUTEUR[1], 2);
    EXPECT_EQ(b.HAUTEUR[3], 1);
    EXPECT_EQ(b.PLANCHE[3][1], 2);

    b.FIGDEPLACE(3, 1);
    EXPECT_EQ(b.HAUTEUR, before.HAUTEUR);
    // Cells above the height are left out, since a removed disc can remain there.
    for (TOUR t = 1; t <= 3; ++t)
        for (int level = 1; level <= b.HAUTEUR[t]; ++level)
            EXPECT_EQ(b.PLANCHE[t][level], before.PLANCHE[t][level]);
}

TEST(PlacementHook, SeesEveryPoseAndOnlyThose)
{
    // Declared before the board, so it is destroyed after the board that was given its address.
    RecordingObserver observer;
    Board b;
    b.setObserver(&observer);
    b.N = 3;

    b.EMPILE();
    EXPECT_EQ(observer.seen, (std::vector<Placement>{{3, 1, 1}, {2, 1, 2}, {1, 1, 3}}));

    observer.seen.clear();
    DISQUE d = 0;
    b.ENLEVE(d, 1);
    EXPECT_EQ(d, 1);
    EXPECT_TRUE(observer.seen.empty()) << "taking a disc off does not place it";
    (void)b.MVTPOSSIBLE(1, 2);
    EXPECT_TRUE(observer.seen.empty());

    // Disc 1, taken off above, lands on tower 2. That leaves disc 2 on top of tower 1 for
    // FIGDEPLACE, which must report a single placement.
    b.POSE(d, 2);
    b.FIGDEPLACE(1, 3);
    EXPECT_EQ(observer.seen, (std::vector<Placement>{{1, 2, 1}, {2, 3, 1}}));

    b.setObserver(nullptr);  // back to watching nothing
    b.FIGDEPLACE(3, 1);
    EXPECT_EQ(observer.seen.size(), 2u);
}
