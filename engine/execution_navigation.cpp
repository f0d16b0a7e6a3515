#include "execution_navigation.h"

namespace hanoi {

namespace {

bool makesACall(Instruction kind)
{
    return kind == Instruction::FirstCall || kind == Instruction::SecondCall;
}

// A callee's Entry comes right after the caller's FirstCall or SecondCall:
// the instruction before an Entry is the one that made the call (0 for the
// outermost call).
std::uint32_t callingPosition(std::uint32_t entry) { return entry - 1; }

}  // namespace

std::uint32_t endOfCall(const ExecutionTrace &trace, std::uint32_t entry)
{
    return entry + instructionsOfCall(trace.at(entry).call.n) - 1;
}

CallState callStateAt(const ExecutionTrace &trace, std::uint32_t entry, std::uint32_t p)
{
    if (p < entry)
        return CallState::NotStarted;
    return p <= endOfCall(trace, entry) ? CallState::InProgress : CallState::Done;
}

CallState callStateAt(const ExecutionTrace &trace, const CallRange &range, std::uint32_t p)
{
    return callStateAt(trace, trace.entryOf(range), p);
}

bool moveDoneAt(const ExecutionTrace &trace, std::uint32_t k, std::uint32_t p)
{
    return p >= trace.positionOfMove(k);
}

bool argumentsKnownAt(std::uint32_t entry, std::uint32_t p) { return p >= entry; }

std::uint32_t callIndexOf(const ExecutionTrace &trace, std::uint32_t entry)
{
    // Calls are listed as the recursion enters them: a call of m discs is
    // followed by its first half's 2^(m-1) - 1 calls, then by its second
    // half's. Climb to the outermost call, adding each step down's offset.
    std::uint32_t index = 0;
    while (entry > 1) {
        const TraceStep &caller = trace.at(callingPosition(entry));
        index += caller.kind == Instruction::FirstCall ? 1u : 1u << (caller.call.n - 1);
        entry = caller.entry;
    }
    return index;
}

CurrentRow currentRowAt(const ExecutionTrace &trace, std::uint32_t p)
{
    if (trace.discs() == 0)
        return {};
    const TraceStep &step = trace.at(p);
    if (step.kind == Instruction::Move)
        return {CurrentRow::Kind::Move, step.movesMade};
    if (p == 0)
        return {CurrentRow::Kind::Call, 0};
    return {CurrentRow::Kind::Call, callIndexOf(trace, step.entry)};
}

std::optional<std::uint32_t> stepOver(const ExecutionTrace &trace, std::uint32_t p)
{
    if (p >= trace.count())
        return std::nullopt;
    if (p == 0 || makesACall(trace.at(p).kind))
        return endOfCall(trace, p + 1);
    return p + 1;
}

std::optional<std::uint32_t> stepOut(const ExecutionTrace &trace, std::uint32_t p)
{
    if (p == 0 || p >= trace.count())
        return std::nullopt;
    const TraceStep &step = trace.at(p);
    if (step.kind == Instruction::End)  // not the outermost one: p < count()
        return endOfCall(trace, trace.at(callingPosition(step.entry)).entry);
    return endOfCall(trace, step.entry);
}

std::optional<std::uint32_t> stepOverBack(const ExecutionTrace &trace, std::uint32_t p)
{
    if (p == 0 || p > trace.count())
        return std::nullopt;
    const TraceStep &step = trace.at(p);
    if (step.kind == Instruction::End)
        return callingPosition(step.entry);
    return p - 1;
}

std::optional<std::uint32_t> stepOutBack(const ExecutionTrace &trace, std::uint32_t p)
{
    if (p <= 1 || p > trace.count())
        return std::nullopt;
    const TraceStep &step = trace.at(p);
    if (step.kind == Instruction::Entry)  // not the outermost one: p > 1
        return trace.at(callingPosition(p)).entry;
    return step.entry;
}

CallOutcome outcomeOf(const HanoiCall &call) { return {1, call.n, call.but}; }

}  // namespace hanoi
