// Stepping through a pupil's run by whole calls, as through the procedure:
// over a call, out of the call at work, and back.
#pragma once

#include "program_run.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace hanoi {

// Each gives the step to go to from step i of `steps` (ProgramRun::steps()),
// or nothing when there is none (i beyond the last step included). A call
// that never returned (the run ended inside it) ends at the last step.

// Where the next step is a call, to that call's return; elsewhere to i + 1.
std::optional<std::size_t> programStepOver(const std::vector<ProgramStep> &steps, std::size_t i);

// To the return of the call at work; from a return, to its caller's; at
// module level, to the last step.
std::optional<std::size_t> programStepOut(const std::vector<ProgramStep> &steps, std::size_t i);

// From a return, back to the step before its call (the line that made it);
// elsewhere to i - 1. Undoes programStepOver.
std::optional<std::size_t> programStepOverBack(const std::vector<ProgramStep> &steps, std::size_t i);

// Back to the call at work; from a call, to its caller's call; at module
// level, to the first step.
std::optional<std::size_t> programStepOutBack(const std::vector<ProgramStep> &steps, std::size_t i);

}  // namespace hanoi
