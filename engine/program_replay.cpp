/*
 * Rebuilds the calls in progress and the wording for a point in a pupil's run, and moves between
 * points by whole calls. Two scales are at work: steps, indexed from 0, and trace positions, where
 * 0 comes before the first step and a step that moves several discs fills several positions. The
 * position functions convert to a step, let the program_navigation functions choose the target,
 * and convert back.
 */
#include "program_replay.h"

#include "program_navigation.h"

namespace hanoi {

namespace {

using Kind = ProgramStep::Kind;

// The line where `caller` (-1: module level) stood when it made the call
// at step `callee`: its last line before it, the calls it made before
// skipped whole.
int lineOfCaller(const std::vector<ProgramStep> &steps, int caller, int callee)
{
    for (int j = callee - 1; j >= 0;) {
        const ProgramStep &s = steps[static_cast<std::size_t>(j)];
        // A return of another call jumps to the step before that call, so its inner lines are not
        // taken for the caller's. Matching by call index rather than by name keeps recursive calls
        // of one function apart.
        if (s.kind == Kind::Return && s.call != caller) {
            j = s.call - 1;
            continue;
        }
        if (s.call == caller)
            return s.line;
        --j;
    }
    // No step of the caller comes before the call, so there is no line to give.
    return 0;
}

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<ProgramFrame> programFrames(const std::vector<ProgramStep> &steps, std::size_t i)
{
    std::vector<ProgramFrame> frames;
    if (i >= steps.size())
        return frames;
    int line = steps[i].line;
    for (int call = steps[i].call; call >= 0;) {
        frames.insert(frames.begin(), {call, line});
        const int caller = steps[static_cast<std::size_t>(call)].caller;
        line = lineOfCaller(steps, caller, call);
        call = caller;
    }
    return frames;
}

std::string programCallSignature(const ProgramStep &call)
{
    std::string text = call.function + '(';
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        text += (i ? ", " : "") + call.arguments[i].name + " = " + call.arguments[i].value;
    return text + ')';
}

std::string programPositionText(const ExecutionTrace &trace, std::uint32_t p)
{
    const int i = trace.programStepAt(p);
    if (i < 0)
        return {};
    const ProgramStep &step = trace.programSteps()[static_cast<std::size_t>(i)];
    const std::string where = "Ligne " + std::to_string(step.line) + "\u00a0: ";
    const TraceStep &at = trace.at(p);
    // Tested before the step's kind, because a move belongs to the step of the line that made it.
    if (at.kind == Instruction::Move)
        return programMoveText(step.line, moveOf(at), at.call.n);
    if (step.kind == Kind::Call)
        return where + "appel de " + programCallSignature(step) + '.';
    if (step.kind == Kind::Return) {
        const ProgramStep &call = trace.programSteps()[static_cast<std::size_t>(step.call)];
        return where + "retour de " + programCallSignature(call) + '.';
    }
    const std::vector<std::string> &lines = trace.programLines();
    // A line number outside the stored text gives empty code instead of an out-of-range read.
    const std::string code =
        step.line >= 1 && std::size_t(step.line) <= lines.size() ? trimmed(lines[std::size_t(step.line) - 1]) : "";
    return where + code;
}

std::optional<std::uint32_t> programPositionOver(const ExecutionTrace &trace, std::uint32_t p, bool forward)
{
    const std::vector<ProgramStep> &steps = trace.programSteps();
    if (steps.empty() || p > trace.count())
        return std::nullopt;
    // Position 0 belongs to no step, so it is settled before a step index is needed.
    if (p == 0)
        return forward ? std::optional<std::uint32_t>(1) : std::nullopt;
    const int at = trace.programStepAt(p);
    // A line that moved several discs: one of its moves after the other.
    const std::uint32_t next = forward ? p + 1 : p - 1;
    // If one step fills positions 4 to 6, forward from 4 gives 5, while forward from 6 leaves the
    // step.
    if (next <= trace.count() && trace.programStepAt(next) == at)
        return next;
    const auto i = static_cast<std::size_t>(at);
    const std::optional<std::size_t> to = forward ? programStepOver(steps, i) : programStepOverBack(steps, i);
    if (to)
        return trace.positionOfProgramStep(*to);
    return forward ? std::nullopt : std::optional<std::uint32_t>(0);
}

std::optional<std::uint32_t> programPositionOut(const ExecutionTrace &trace, std::uint32_t p, bool forward)
{
    const std::vector<ProgramStep> &steps = trace.programSteps();
    if (steps.empty() || p > trace.count())
        return std::nullopt;
    if (p == 0)
        return forward ? std::optional<std::uint32_t>(trace.count()) : std::nullopt;
    const auto i = static_cast<std::size_t>(trace.programStepAt(p));
    if (forward) {
        const std::optional<std::size_t> to = programStepOut(steps, i);
        if (!to)
            return std::nullopt;
        // The last step: its last position, the board after all its moves.
        return *to + 1 == steps.size() ? trace.count() : trace.positionOfProgramStep(*to);
    }
    const std::optional<std::size_t> to = programStepOutBack(steps, i);
    if (!to || trace.positionOfProgramStep(*to) == p)
        return p == trace.positionOfProgramStep(0) ? std::optional<std::uint32_t>(0) : std::nullopt;
    return trace.positionOfProgramStep(*to);
}

}  // namespace hanoi
