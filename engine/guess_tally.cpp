/*
 * Scores each item once, by means of a set of those already judged, and checks a guessed call
 * against the one a trace step makes.
 */
#include "guess_tally.h"

namespace hanoi {

bool GuessTally::judge(std::uint32_t item, bool right)
{
    if (judged_.insert(item).second) {
        ++total_;
        right_ += right;
    }
    return right;
}

void GuessTally::restart()
{
    judged_.clear();
    right_ = 0;
    total_ = 0;
}

CallGuess judgeCallGuess(const TraceStep &step, TOUR source, TOUR transit)
{
    const HanoiCall actual = calleeOf(step);
    // A callee with n = 0 makes the guess wrong whatever the towers.
    return {actual.n != 0 && actual.source == source && actual.transit == transit, actual};
}

}  // namespace hanoi
