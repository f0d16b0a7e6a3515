// Where the execution view stands in the run of the procedure, and how it
// moves like a debugger: the state of each row of the call tree, the current
// row, and stepping over or out of calls, forward and back.
#pragma once

#include "call_chain.h"
#include "call_ranges.h"
#include "execution_trace.h"
#include "types.h"

#include <cstdint>
#include <optional>

namespace hanoi {

// Instructions of a call of m discs (m >= 1), from its Entry to its End.
constexpr std::uint32_t instructionsOfCall(DISQUE m) { return 5u * (1u << m) - 6; }

// Position of the End of the call whose Entry is at `entry`.
std::uint32_t endOfCall(const ExecutionTrace &trace, std::uint32_t entry);

// A call's row at a position: to come before its Entry, under way from its
// Entry to its End included, done after its End.
enum class CallState : std::uint8_t { NotStarted, InProgress, Done };

CallState callStateAt(const ExecutionTrace &trace, std::uint32_t entry, std::uint32_t p);
// `range` is one of callRanges(trace.discs()).
CallState callStateAt(const ExecutionTrace &trace, const CallRange &range, std::uint32_t p);

// Move k (1 <= k <= 2^n - 1) is done once its Move instruction is reached.
bool moveDoneAt(const ExecutionTrace &trace, std::uint32_t k, std::uint32_t p);

// A call's arguments are shown from its Entry on; before, the pupil may be
// guessing them.
bool argumentsKnownAt(std::uint32_t entry, std::uint32_t p);

// Index in callRanges(trace.discs()) of the call whose Entry is at `entry`.
// O(depth).
std::uint32_t callIndexOf(const ExecutionTrace &trace, std::uint32_t entry);

// The row of the tree that position p stands on.
struct CurrentRow {
    enum class Kind : std::uint8_t { None, Call, Move };
    Kind kind = Kind::None;  // None only for a run of no discs
    // Kind::Move: the move's number (1..); Kind::Call: the call's index in
    // callRanges(trace.discs()).
    std::uint32_t index = 0;
};

// The move whose Move instruction is at p; else the call executing p; at 0,
// the outermost call. O(depth).
CurrentRow currentRowAt(const ExecutionTrace &trace, std::uint32_t p);

// Steps by whole calls. Each gives the position to go to from p, or nothing
// when there is none (p beyond count() included).

// At a FirstCall or SecondCall, and at 0, to the End of the call it makes;
// elsewhere to p + 1.
std::optional<std::uint32_t> stepOver(const ExecutionTrace &trace, std::uint32_t p);

// To the End of the call executing p; from an End, to its caller's End.
std::optional<std::uint32_t> stepOut(const ExecutionTrace &trace, std::uint32_t p);

// From an End, back to the instruction that made the call (0 for the
// outermost call); elsewhere to p - 1. Undoes stepOver.
std::optional<std::uint32_t> stepOverBack(const ExecutionTrace &trace, std::uint32_t p);

// Back to the Entry of the call executing p; from an Entry, to its caller's
// Entry.
std::optional<std::uint32_t> stepOutBack(const ExecutionTrace &trace, std::uint32_t p);

// What a call hanoi(m, s, t, b), m >= 1, has done when it returns: discs
// firstDisc..lastDisc stand on `tower`.
struct CallOutcome {
    DISQUE firstDisc = 0;
    DISQUE lastDisc = 0;
    TOUR tower = 0;
};

CallOutcome outcomeOf(const HanoiCall &call);

}  // namespace hanoi
