// The calls of the recursive solution as blocks of the film, and the replay's
// jumps by whole calls.
#pragma once

#include "call_chain.h"
#include "types.h"

#include <cstdint>
#include <vector>

namespace hanoi {

// A call hanoi(m, s, t, b) of the solution records the contiguous moves
// first..last, 2^m - 1 of them: those of hanoi(m-1, s, b, t), then its own
// move s -> b of disc m at `own`, then those of hanoi(m-1, t, s, b).
struct CallRange {
    HanoiCall call;
    std::uint32_t first = 0, own = 0, last = 0;
    int depth = 0;  // 0 for the outermost call
};

// The range of a call starting at move `first`.
CallRange rangeOf(HanoiCall call, std::uint32_t first, int depth = 0);

// Every call of the solution for n discs from tower 1 to tower 3, in the
// order the recursion enters them: a call, then the calls inside its first
// half, then those inside its second half.
std::vector<CallRange> callRanges(DISQUE n);

// What a jump by whole calls does: from the cursor to `target`, by playing or
// undoing one whole call (wholeCall) or else a single move.
struct CallJump {
    std::uint32_t target = 0;
    bool wholeCall = false;
    CallRange range;  // when wholeCall
};

// Forward from cursor k (k < 2^n - 1): of the calls hanoi(m, ...) with m < n
// whose range starts at move k + 1, the largest, played to its end; if there
// is none, the one move k + 1.
CallJump jumpForward(DISQUE n, std::uint32_t k);

// Backward from cursor k (k > 0): of the calls with m < n whose range ends at
// move k, the largest, undone to just before its first move; if there is
// none, the one move k.
CallJump jumpBackward(DISQUE n, std::uint32_t k);

}  // namespace hanoi
