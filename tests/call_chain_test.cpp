/*
 * Checks callChainOf, which gives the open recursive calls behind move k, against a plain run of
 * the recursion. recordChains writes one string per move in playing order, and describe turns a
 * CallChain into the same format, so the two wordings must change together. The recorded film
 * separately confirms the number of moves and their towers.
 */
#include "call_chain.h"
#include "film.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using hanoi::CallChain;
using hanoi::callChainOf;
using hanoi::DISQUE;
using hanoi::TOUR;

namespace {

std::string describe(const hanoi::HanoiCall &c)
{
    return "hanoi(" + std::to_string(c.n) + ", " + std::to_string(c.source) + ", "
           + std::to_string(c.transit) + ", " + std::to_string(c.but) + ")";
}

std::string describe(const CallChain &chain)
{
    std::string s;
    // Calls run from the outermost inwards, and only the first depth entries are read.
    for (int i = 0; i < chain.depth; ++i)
        s += describe(chain.calls[i]) + " > ";
    return s + "deplace(" + std::to_string(chain.move.T1) + ", " + std::to_string(chain.move.T2)
           + ") disc " + std::to_string(chain.disc);
}

// The recursion itself, keeping the stack of open calls, noting the chain at
// each recorded move.
void recordChains(DISQUE n, TOUR s, TOUR t, TOUR b, std::vector<hanoi::HanoiCall> &open,
                  std::vector<std::string> &chains)
{
    // The vector is shared by the whole recursion, so this push must be matched by the pop at the
    // end, or later chains would list calls that have returned.
    open.push_back({n, s, t, b});
    if (n > 1)
        recordChains(n - 1, s, b, t, open, chains);
    std::string chain;
    for (const auto &c : open)
        chain += describe(c) + " > ";
    // A call's own move carries its largest disc, hence n as the disc number.
    chains.push_back(chain + "deplace(" + std::to_string(s) + ", " + std::to_string(b)
                     + ") disc " + std::to_string(n));
    if (n > 1)
        recordChains(n - 1, t, s, b, open, chains);
    open.pop_back();
}

}  // namespace

TEST(CallChain, MatchesTheRecursionForEveryMoveOfEveryCount)
{
    for (DISQUE n = 1; n <= hanoi::NMAX; ++n) {
        std::vector<hanoi::HanoiCall> open;
        std::vector<std::string> expected;
        recordChains(n, 1, 2, 3, open, expected);
        hanoi::Film film;
        film.record(n);
        // Must hold before the loop, which indexes expected by the film's count.
        ASSERT_EQ(expected.size(), film.NBMVT);
        for (std::uint32_t k = 1; k <= film.NBMVT; ++k) {
            const CallChain chain = callChainOf(n, k);
            // Moves count from 1 but the vector from 0, so move 1 is expected[0].
            ASSERT_EQ(describe(chain), expected[k - 1]) << "n=" << int(n) << " k=" << k;
            ASSERT_EQ(chain.move.T1, film.FILM[k].T1);
            ASSERT_EQ(chain.move.T2, film.FILM[k].T2);
        }
    }
}

TEST(CallChain, FourDiscExamples)
{
    EXPECT_EQ(describe(callChainOf(4, 1)),
              "hanoi(4, 1, 2, 3) > hanoi(3, 1, 3, 2) > hanoi(2, 1, 2, 3) > hanoi(1, 1, 3, 2) > "
              "deplace(1, 2) disc 1");
    // The first half takes 7 moves, so move 8 of 15 belongs to the outermost call itself.
    EXPECT_EQ(describe(callChainOf(4, 8)), "hanoi(4, 1, 2, 3) > deplace(1, 3) disc 4");
    EXPECT_EQ(describe(callChainOf(1, 1)), "hanoi(1, 1, 2, 3) > deplace(1, 3) disc 1");
}
