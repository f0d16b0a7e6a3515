// A pupil's run as the execution window replays it, position by position
// (ExecutionTrace::recordProgram): the calls in progress with their lines,
// what each position did, and the steps over and out of their calls.
#pragma once

#include "execution_trace.h"
#include "program_run.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hanoi {

// A call in progress: its Call step and the line where it stands, the
// current line for the innermost call, the line of the call it waits on
// for the others.
struct ProgramFrame {
    int call = -1;
    int line = 0;
};

// The calls in progress at step i, outermost first; at a return, the call
// returning is still the innermost one.
std::vector<ProgramFrame> programFrames(const std::vector<ProgramStep> &steps, std::size_t i);

// "hanoi(n = 2, source = 1, transit = 3, but = 2)".
std::string programCallSignature(const ProgramStep &call);

// What position p of a pupil's run did, in UTF-8 (a no-break space before
// each colon): "Ligne 6 : deplace(1, 3) : disque 2, Tour 1 --> Tour 3." for
// a move, "Ligne 5 : hanoi(n - 1, source, but, transit)" for a line,
// "Ligne 1 : appel de hanoi(n = 2, ...)." and "Ligne 7 : retour de hanoi(n
// = 2, ...)." for a call and a return; "" at position 0.
std::string programPositionText(const ExecutionTrace &trace, std::uint32_t p);

// The position to go to from p, over the next call or out of the call at
// work, forward or back; nothing when there is none. Forward from position
// 0 goes to the first step; back from the first step, to position 0.
std::optional<std::uint32_t> programPositionOver(const ExecutionTrace &trace, std::uint32_t p, bool forward);
std::optional<std::uint32_t> programPositionOut(const ExecutionTrace &trace, std::uint32_t p, bool forward);

}  // namespace hanoi
