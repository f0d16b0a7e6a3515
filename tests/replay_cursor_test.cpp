#include "replay_cursor.h"

#include <gtest/gtest.h>

#include <random>

using hanoi::Board;
using hanoi::DISQUE;
using hanoi::ReplayCursor;

namespace {

Board stackOf(DISQUE n)
{
    Board b;
    b.N = n;
    b.EMPILE();
    return b;
}

// The board after the first k moves of the film, played from the start.
Board afterMoves(const hanoi::Film &film, DISQUE n, std::uint32_t k)
{
    Board b = stackOf(n);
    for (std::uint32_t j = 1; j <= k; ++j)
        b.FIGDEPLACE(film.FILM[j].T1, film.FILM[j].T2);
    return b;
}

void expectBoardAt(const ReplayCursor &c, const Board &board, DISQUE n)
{
    const std::uint32_t moves = c.trace().at(c.instruction()).movesMade;
    ASSERT_EQ(c.film().PTMVT, moves);
    const Board expected = afterMoves(c.film(), n, moves);
    ASSERT_EQ(board.HAUTEUR, expected.HAUTEUR);
    for (int t = 1; t <= 3; ++t)
        for (int level = 1; level <= board.HAUTEUR[t]; ++level)
            ASSERT_EQ(board.PLANCHE[t][level], expected.PLANCHE[t][level]) << "tower " << t << " level " << level;
}

}  // namespace

// Random jumps by instructions and by moves, both ways: the board always
// holds exactly the moves made up to the instruction, and a move lands on
// its own instruction.
TEST(ReplayCursor, BoardFollowsTheInstruction)
{
    std::mt19937 random(7);
    for (DISQUE n : {DISQUE(1), DISQUE(3), DISQUE(5)}) {
        ReplayCursor c;
        c.record(n);
        Board board = stackOf(n);
        EXPECT_EQ(c.instruction(), 0u);
        for (int i = 0; i < 200; ++i) {
            if (random() % 2) {
                const std::uint32_t p = random() % (c.trace().count() + 1);
                const bool moves = p != c.instruction();
                EXPECT_EQ(c.goToInstruction(p, board), moves);
                EXPECT_EQ(c.instruction(), p);
            } else {
                const std::uint32_t k = random() % (c.film().NBMVT + 1);
                c.goToMove(k, board);
                EXPECT_EQ(c.instruction(), c.trace().positionOfMove(k));
                EXPECT_EQ(c.film().PTMVT, k);
            }
            expectBoardAt(c, board, n);
        }
    }
}

// A step that cannot be made, or to where the replay already stands,
// changes nothing and says so.
TEST(ReplayCursor, NoOpsChangeNothing)
{
    ReplayCursor c;
    c.record(2);
    Board board = stackOf(2);
    EXPECT_FALSE(c.goToInstruction(0, board));
    EXPECT_FALSE(c.goToInstruction(c.trace().count() + 1, board));
    EXPECT_FALSE(c.goToMove(4, board));
    EXPECT_EQ(c.instruction(), 0u);
    EXPECT_TRUE(c.goToMove(2, board));
    EXPECT_FALSE(c.goToMove(2, board));
    EXPECT_EQ(board.HAUTEUR, (std::array<std::uint8_t, 4>{0, 0, 1, 1}));

    // A new game by hand restacks the board itself: the cursor only
    // starts again.
    EXPECT_TRUE(c.rewind());
    EXPECT_FALSE(c.rewind());
    EXPECT_EQ(c.film().PTMVT, 0u);
    EXPECT_EQ(c.instruction(), 0u);
}

// A pupil's program's moves: each is a position of its own, the trace says
// which disc it carries, and the cursor plays and takes them back on the
// board. A run longer than the old film of 511 moves keeps all its moves up
// to the film's capacity, and no more.
TEST(ReplayCursor, PupilMovesBecomeAFilm)
{
    ReplayCursor c;
    // Two discs sent the long way round: 1->2, 1->3, 2->3, then 3->1 (disc 1 back).
    const std::vector<hanoi::MVT> moves{{1, 2}, {1, 3}, {2, 3}, {3, 1}};
    c.recordMoves(2, moves);
    ASSERT_TRUE(c.trace().movesOnly());
    ASSERT_EQ(c.film().NBMVT, 4u);
    ASSERT_EQ(c.trace().count(), 4u);
    const DISQUE discs[] = {0, 1, 2, 1, 1};
    for (std::uint32_t k = 1; k <= 4; ++k) {
        EXPECT_EQ(c.trace().positionOfMove(k), k);
        EXPECT_EQ(c.trace().at(k).call.n, discs[k]) << "move " << k;
        EXPECT_EQ(hanoi::moveOf(c.trace().at(k)).T1, moves[k - 1].T1);
        EXPECT_EQ(hanoi::moveOf(c.trace().at(k)).T2, moves[k - 1].T2);
    }
    Board board = stackOf(2);
    ASSERT_TRUE(c.goToMove(4, board));
    expectBoardAt(c, board, 2);
    EXPECT_EQ(board.HAUTEUR[1], 1);
    EXPECT_EQ(board.HAUTEUR[3], 1);
    ASSERT_TRUE(c.goToMove(1, board));
    expectBoardAt(c, board, 2);

    // The solution recorded again is a run with calls.
    c.record(2);
    EXPECT_FALSE(c.trace().movesOnly());
    EXPECT_EQ(c.trace().count(), 5u * 4 - 6);

    std::vector<hanoi::MVT> backAndForth;
    for (std::uint32_t k = 0; k < hanoi::FILM_CAPACITY + 5; ++k)
        backAndForth.push_back(k % 2 ? hanoi::MVT{2, 1} : hanoi::MVT{1, 2});
    c.recordMoves(1, backAndForth);
    ASSERT_EQ(c.film().NBMVT, hanoi::FILM_CAPACITY);
    Board one = stackOf(1);
    ASSERT_TRUE(c.goToMove(hanoi::FILM_CAPACITY - 1, one));
    EXPECT_EQ(one.HAUTEUR[2], 1);  // an odd number of moves: disc 1 on tower 2
    ASSERT_TRUE(c.goToMove(hanoi::FILM_CAPACITY, one));
    EXPECT_EQ(one.HAUTEUR[1], 1);
    EXPECT_FALSE(c.goToMove(hanoi::FILM_CAPACITY + 1, one));
}
