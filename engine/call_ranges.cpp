#include "call_ranges.h"

namespace hanoi {

namespace {

// The calls a call makes, as CallRange, first half then second half.
CallRange firstHalf(const CallRange &r)
{
    const HanoiCall &c = r.call;
    return rangeOf({DISQUE(c.n - 1), c.source, c.but, c.transit}, r.first, r.depth + 1);
}

CallRange secondHalf(const CallRange &r)
{
    const HanoiCall &c = r.call;
    return rangeOf({DISQUE(c.n - 1), c.transit, c.source, c.but}, r.own + 1, r.depth + 1);
}

void collect(const CallRange &r, std::vector<CallRange> &out)
{
    out.push_back(r);
    if (r.call.n > 1) {
        collect(firstHalf(r), out);
        collect(secondHalf(r), out);
    }
}

// Follows the recursion down to the call whose own move is `move`, and
// returns the largest call below the outermost one for which `stopsHere`
// holds, if any.
template <typename Predicate>
bool largestCallOnTheWay(DISQUE n, std::uint32_t move, Predicate stopsHere, CallRange &found)
{
    CallRange r = rangeOf({n, 1, 2, 3}, 1);
    while (move != r.own) {
        r = move < r.own ? firstHalf(r) : secondHalf(r);
        if (stopsHere(r)) {
            found = r;
            return true;
        }
    }
    return false;
}

}  // namespace

CallRange rangeOf(HanoiCall call, std::uint32_t first, int depth)
{
    const std::uint32_t half = solutionLength(call.n - 1);  // moves in each half
    return {call, first, first + half, first + 2 * half, depth};
}

std::vector<CallRange> callRanges(DISQUE n)
{
    std::vector<CallRange> ranges;
    ranges.reserve(solutionLength(n));
    collect(rangeOf({n, 1, 2, 3}, 1), ranges);
    return ranges;
}

CallJump jumpForward(DISQUE n, std::uint32_t k)
{
    CallJump jump;
    const std::uint32_t next = k + 1;
    if (largestCallOnTheWay(n, next, [next](const CallRange &r) { return r.first == next; }, jump.range)) {
        jump.wholeCall = true;
        jump.target = jump.range.last;
    } else {
        jump.target = next;
    }
    return jump;
}

CallJump jumpBackward(DISQUE n, std::uint32_t k)
{
    CallJump jump;
    if (largestCallOnTheWay(n, k, [k](const CallRange &r) { return r.last == k; }, jump.range)) {
        jump.wholeCall = true;
        jump.target = jump.range.first - 1;
    } else {
        jump.target = k - 1;
    }
    return jump;
}

}  // namespace hanoi
