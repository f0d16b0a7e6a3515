// The guessing games' score: each move or call of a replay counted once.
#pragma once

#include "execution_trace.h"
#include "types.h"

#include <cstdint>
#include <unordered_set>

namespace hanoi {

// Guesses of what the replay does next. A guess of something already judged
// in this replay (the pupil stepped back and guessed it again) is judged but
// changes neither number.
class GuessTally {
public:
    // Judges the guess of `item` (a move's number, a call's position in the
    // run); says whether it was right.
    bool judge(std::uint32_t item, bool right);
    // A new replay: nothing judged yet.
    void restart();

    int right() const { return right_; }
    int total() const { return total_; }

private:
    std::unordered_set<std::uint32_t> judged_;
    int right_ = 0;
    int total_ = 0;
};

// A guess of the call a recursive-call instruction makes: its source and
// transit towers (its target is the third). Right when they are the call's.
struct CallGuess {
    bool right = false;
    HanoiCall actual;  // the call made
};
CallGuess judgeCallGuess(const TraceStep &step, TOUR source, TOUR transit);

// The (source, transit, but) of the pick, from its two first towers.
inline TOUR thirdTower(TOUR a, TOUR b) { return TOUR(6 - a - b); }

}  // namespace hanoi
