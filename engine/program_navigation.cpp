/*
 * Finds where a whole-call step lands by following the indexes stored in each ProgramStep: call,
 * caller and returned, where a negative value means none. With steps 0 line, 1 call, 2 line, 3
 * return, 4 line, going over from 0 gives 3, and going back over from 3 gives 0.
 */
#include "program_navigation.h"

namespace hanoi {

namespace {

using Kind = ProgramStep::Kind;

std::size_t returnOf(const std::vector<ProgramStep> &steps, int call)
{
    const int returned = steps[static_cast<std::size_t>(call)].returned;
    return returned >= 0 ? static_cast<std::size_t>(returned) : steps.size() - 1;
}

}  // namespace

std::optional<std::size_t> programStepOver(const std::vector<ProgramStep> &steps, std::size_t i)
{
    if (i + 1 >= steps.size())
        return std::nullopt;
    if (steps[i + 1].kind == Kind::Call)
        return returnOf(steps, static_cast<int>(i + 1));
    return i + 1;
}

std::optional<std::size_t> programStepOut(const std::vector<ProgramStep> &steps, std::size_t i)
{
    if (i + 1 >= steps.size())
        return std::nullopt;
    int call = steps[i].call;
    // A return still carries the call it ends, so the way out is through that call's caller.
    if (steps[i].kind == Kind::Return && call >= 0)
        call = steps[static_cast<std::size_t>(call)].caller;
    if (call < 0)
        return steps.size() - 1;
    return returnOf(steps, call);
}

std::optional<std::size_t> programStepOverBack(const std::vector<ProgramStep> &steps, std::size_t i)
{
    if (i == 0 || i >= steps.size())
        return std::nullopt;
    if (steps[i].kind == Kind::Return && steps[i].call > 0)
        return static_cast<std::size_t>(steps[i].call - 1);
    return i - 1;
}

std::optional<std::size_t> programStepOutBack(const std::vector<ProgramStep> &steps, std::size_t i)
{
    if (i == 0 || i >= steps.size())
        return std::nullopt;
    int call = steps[i].call;
    // A Call step's call is its own index; without the caller this would give i back.
    if (steps[i].kind == Kind::Call)
        call = steps[i].caller;
    if (call < 0)
        return std::size_t{0};
    return static_cast<std::size_t>(call);
}

}  // namespace hanoi
