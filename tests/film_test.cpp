/*
 * Replays recorded Hanoi solutions on a separate board and checks the moves, the position counter
 * and the discs after them. A film is filled by record() first; AVANCEFILM and RECULEFILM then
 * step a board that the test owns, so film and board must start from the same disc count and stay
 * in step. Board copies taken along the way serve as the expected states.
 */
#include "film.h"

#include <gtest/gtest.h>

#include <string>

using hanoi::Board;
using hanoi::DISQUE;
using hanoi::Film;

namespace {

std::string movesOf(const Film &f)
{
    std::string s;
    for (std::uint32_t i = 1; i <= f.NBMVT; ++i)
        s += (i > 1 ? " " : "") + std::to_string(f.FILM[i].T1) + std::to_string(f.FILM[i].T2);
    return s;
}

Board stackOf(DISQUE n)
{
    Board b;
    b.N = n;
    b.EMPILE();
    return b;
}

// Heights go first because a's heights bound the loop over both boards. A mismatch leaves only
// this helper, and the calling test carries on. Cells above the top disc are not compared.
void expectSameBoard(const Board &a, const Board &b)
{
    ASSERT_EQ(a.HAUTEUR, b.HAUTEUR);
    for (int t = 1; t <= 3; ++t)
        for (int level = 1; level <= a.HAUTEUR[t]; ++level)
            EXPECT_EQ(a.PLANCHE[t][level], b.PLANCHE[t][level]);
}

}  // namespace

TEST(Film, RecordsTheWorkedSolutions)
{
    const struct {
        DISQUE n;
        const char *moves;
    } worked[] = {
        {1, "13"},
        {2, "12 13 23"},
        {3, "13 12 32 13 21 23 13"},
        {4, "12 13 23 12 31 32 12 13 23 21 31 23 12 13 23"},
    };
    for (const auto &w : worked) {
        Film f;
        f.record(w.n);
        EXPECT_EQ(movesOf(f), w.moves) << int(w.n) << " discs";
        EXPECT_EQ(f.PTMVT, 0u);
    }
}

TEST(Film, EveryCountSolvesLegallyAndWindsBack)
{
    for (DISQUE n = 1; n <= hanoi::NMAX; ++n) {
        SCOPED_TRACE(testing::Message() << int(n) << " discs");
        Film f;
        f.record(n);
        // With 3 discs this is 8 - 1 = 7. The loop below indexes FILM up to this count, so a
        // mismatch ends the test.
        ASSERT_EQ(f.NBMVT, (1u << n) - 1);

        Board b = stackOf(n);
        const Board start = b;
        for (std::uint32_t step = 1; step <= f.NBMVT; ++step) {
            const hanoi::MVT m = f.FILM[step];
            // Asked before AVANCEFILM, which changes the board the move is judged against.
            ASSERT_TRUE(b.MVTPOSSIBLE(m.T1, m.T2)) << "step " << step;
            if (step % 2 == 1) {
                EXPECT_EQ(b.top(m.T1), 1) << "disc 1 moves on odd steps";
            }
            f.AVANCEFILM(b);
            ASSERT_EQ(f.PTMVT, step);
        }
        EXPECT_EQ(b.HAUTEUR[3], n);
        // Level 1 is the bottom: for n = 3 the levels hold 3, 2, 1.
        for (int level = 1; level <= n; ++level)
            EXPECT_EQ(b.PLANCHE[3][level], n + 1 - level);

        const Board end = b;
        f.AVANCEFILM(b);  // nothing left to play
        EXPECT_EQ(f.PTMVT, f.NBMVT);
        expectSameBoard(b, end);

        while (f.PTMVT > 0)
            f.RECULEFILM(b);
        expectSameBoard(b, start);
    }
}

TEST(Film, StepForwardThenBackIsANoOp)
{
    Film f;
    f.record(5);
    Board b = stackOf(5);
    for (int i = 0; i < 11; ++i)
        f.AVANCEFILM(b);
    const Board before = b;
    f.AVANCEFILM(b);
    f.RECULEFILM(b);
    EXPECT_EQ(f.PTMVT, 11u);
    expectSameBoard(b, before);
}

TEST(Film, StepBackAtTheStartDoesNothing)
{
    Film f;
    f.record(3);
    Board b = stackOf(3);
    f.RECULEFILM(b);
    EXPECT_EQ(f.PTMVT, 0u);
    expectSameBoard(b, stackOf(3));
}

TEST(Film, RefillForFewerDiscsStopsAtItsOwnLength)
{
    Film f;
    f.record(9);
    EXPECT_EQ(f.NBMVT, 511u);
    // A position in mid-film, so the zero expected below has to come from record().
    f.PTMVT = 200;

    f.record(3);
    EXPECT_EQ(f.NBMVT, 7u);
    EXPECT_EQ(f.PTMVT, 0u);
    EXPECT_EQ(movesOf(f), "13 12 32 13 21 23 13");
    Board b = stackOf(3);
    // 20 steps overrun the 7 moves, so a leftover length of 511 would show.
    for (int i = 0; i < 20; ++i)
        f.AVANCEFILM(b);
    EXPECT_EQ(f.PTMVT, 7u);
    EXPECT_EQ(b.HAUTEUR[3], 3);
}
