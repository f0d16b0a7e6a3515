#include "call_ranges.h"
#include "film.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using hanoi::CallRange;
using hanoi::DISQUE;

namespace {

std::uint32_t movesFor(DISQUE n) { return (1u << n) - 1; }

}  // namespace

// Four discs: where each jump lands from every cursor, and whether it played a
// whole call ("c") or a single move ("m").
TEST(CallJumps, FourDiscsFromEveryCursor)
{
    std::ostringstream forward, backward;
    for (std::uint32_t k = 0; k < 15; ++k) {
        const hanoi::CallJump j = hanoi::jumpForward(4, k);
        forward << (k ? " " : "") << j.target << (j.wholeCall ? "c" : "m");
    }
    for (std::uint32_t k = 1; k <= 15; ++k) {
        const hanoi::CallJump j = hanoi::jumpBackward(4, k);
        backward << (k > 1 ? " " : "") << j.target << (j.wholeCall ? "c" : "m");
    }
    EXPECT_EQ(forward.str(), "7c 2m 3c 4m 7c 6m 7c 8m 15c 10m 11c 12m 15c 14m 15c");
    EXPECT_EQ(backward.str(), "0c 1m 0c 3m 4c 5m 0c 7m 8c 9m 8c 11m 12c 13m 8c");

    const hanoi::CallJump first = hanoi::jumpForward(4, 0);
    EXPECT_EQ(first.range.call.n, 3);
    EXPECT_EQ(first.range.call.source, 1);
    EXPECT_EQ(first.range.call.transit, 3);
    EXPECT_EQ(first.range.call.but, 2);
}

// For every size, each jump picks the largest call (below the outermost)
// starting or ending where it should, found here by brute force over all the
// calls; jumping all the way covers the film in both directions.
TEST(CallJumps, LargestCallAndWholeFilmForEverySize)
{
    for (DISQUE n = 1; n <= 9; ++n) {
        const std::vector<CallRange> calls = hanoi::callRanges(n);
        const auto largest = [&](auto matches) {
            int best = 0;
            for (const CallRange &r : calls)
                if (r.call.n < n && matches(r) && r.call.n > best)
                    best = r.call.n;
            return best;
        };
        for (std::uint32_t k = 0; k < movesFor(n); ++k) {
            const hanoi::CallJump j = hanoi::jumpForward(n, k);
            const int expected = largest([k](const CallRange &r) { return r.first == k + 1; });
            ASSERT_EQ(j.wholeCall ? j.range.call.n : 0, expected) << "n=" << int(n) << " k=" << k;
            ASSERT_EQ(j.target, j.wholeCall ? j.range.last : k + 1);
            if (j.wholeCall) {
                ASSERT_EQ(j.range.first, k + 1);
            }
        }
        for (std::uint32_t k = 1; k <= movesFor(n); ++k) {
            const hanoi::CallJump j = hanoi::jumpBackward(n, k);
            const int expected = largest([k](const CallRange &r) { return r.last == k; });
            ASSERT_EQ(j.wholeCall ? j.range.call.n : 0, expected) << "n=" << int(n) << " k=" << k;
            ASSERT_EQ(j.target, j.wholeCall ? j.range.first - 1 : k - 1);
        }

        int jumps = 0;
        for (std::uint32_t k = 0; k < movesFor(n); ++jumps)
            k = hanoi::jumpForward(n, k).target;
        EXPECT_LE(jumps, 2 * n);
        jumps = 0;
        for (std::uint32_t k = movesFor(n); k > 0; ++jumps)
            k = hanoi::jumpBackward(n, k).target;
        EXPECT_LE(jumps, 2 * n);
    }
}

// The calls' own moves are the film, each move once, and every call's range
// is its first half, its own move and its second half, back to back.
TEST(CallRanges, PartitionTheFilm)
{
    for (DISQUE n = 1; n <= 9; ++n) {
        hanoi::Film film;
        film.record(n);
        const std::vector<CallRange> calls = hanoi::callRanges(n);
        ASSERT_EQ(calls.size(), movesFor(n));
        std::vector<int> owned(movesFor(n) + 1, 0);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const CallRange &r = calls[i];
            const std::uint32_t half = (1u << (r.call.n - 1)) - 1;
            ASSERT_EQ(r.own, r.first + half);
            ASSERT_EQ(r.last, r.own + half);
            ++owned[r.own];
            EXPECT_EQ(film.FILM[r.own].T1, r.call.source);
            EXPECT_EQ(film.FILM[r.own].T2, r.call.but);
            EXPECT_EQ(hanoi::callChainOf(n, r.own).disc, r.call.n);
            if (r.call.n > 1) {
                // Next in order: its first half, then (after that subtree) its
                // second half, one level deeper.
                ASSERT_LT(i + 1, calls.size());
                EXPECT_EQ(calls[i + 1].first, r.first);
                EXPECT_EQ(calls[i + 1].last, r.own - 1);
                EXPECT_EQ(calls[i + 1].depth, r.depth + 1);
                const CallRange &second = calls[i + 1 + half];
                EXPECT_EQ(second.first, r.own + 1);
                EXPECT_EQ(second.last, r.last);
            }
        }
        for (std::uint32_t k = 1; k <= movesFor(n); ++k)
            EXPECT_EQ(owned[k], 1) << "move " << k;
        EXPECT_EQ(calls.front().first, 1u);
        EXPECT_EQ(calls.front().last, movesFor(n));
    }
}
