/*
 * Fills a list of positions that can be indexed directly, by walking the recursion, from a list of
 * moves, or from a program's steps. Each way of recording passes through record(), which empties
 * the lists and puts position 0 back, so nothing of an earlier run survives. movePositions_ grows
 * along with steps_, entry k holding the position of move k. No call stack is saved:
 * callsInProgress() rebuilds it from the depth and entry stored in the steps.
 */
#include "execution_trace.h"

#include "board.h"
#include "film.h"

#include <algorithm>
#include <cstddef>

namespace hanoi {

CodeLines linesOf(Instruction kind, DISQUE m)
{
    const bool last = m == 1;  // the branch without recursive calls
    switch (kind) {
    case Instruction::None: return {0, 0};
    case Instruction::Entry: return {1, 1};
    case Instruction::Test: return {3, 2};
    case Instruction::FirstCall: return {7, 5};
    case Instruction::Move: return last ? CodeLines{4, 3} : CodeLines{8, 6};
    case Instruction::SecondCall: return {9, 7};
    // A one-disc call ends on the Python line of its move, a larger one on that of its second
    // recursive call.
    case Instruction::End: return last ? CodeLines{11, 3} : CodeLines{11, 7};
    }
    return {0, 0};
}

HanoiCall calleeOf(const TraceStep &step)
{
    const HanoiCall &c = step.call;
    if (step.kind == Instruction::FirstCall)
        return {DISQUE(c.n - 1), c.source, c.but, c.transit};
    if (step.kind == Instruction::SecondCall)
        return {DISQUE(c.n - 1), c.transit, c.source, c.but};
    return {};
}

MVT moveOf(const TraceStep &step)
{
    if (step.kind != Instruction::Move)
        return {};
    return {step.call.source, step.call.but};
}

void ExecutionTrace::record(DISQUE n)
{
    n_ = n;
    movesOnly_ = false;
    steps_.clear();
    movePositions_.clear();
    programSteps_.clear();
    programLines_.clear();
    stepAt_.clear();
    stepPositions_.clear();
    if (n > 0) {
        // One slot more than the last position: for n = 3, 5 * 8 - 5 = 35 entries, for positions 0
        // to 34.
        steps_.reserve(5u * (1u << n) - 5);
        movePositions_.reserve(solutionLength(n) + 1);
    }
    // Position 0 has to exist before run(), because add() reads the move count of the last step.
    steps_.push_back({});
    movePositions_.push_back(0);
    if (n > 0)
        run({n, 1, 2, 3}, 0);
}

void ExecutionTrace::recordMoves(DISQUE n, const std::vector<MVT> &moves)
{
    // This resets n_ and movesOnly_ as well, so both are set after it.
    record(0);
    n_ = n;
    movesOnly_ = true;
    steps_.reserve(moves.size() + 1);
    movePositions_.reserve(moves.size() + 1);
    Board board;
    board.N = n;
    board.EMPILE();
    for (const MVT &m : moves) {
        // The disc is read before the move, while it is still on top of its source tower.
        const DISQUE disc = board.top(m.T1);
        board.FIGDEPLACE(m.T1, m.T2);
        // The tower numbers add up to 6, so a move from 1 to 3 leaves 6 - 1 - 3 = 2.
        const auto other = TOUR(6 - m.T1 - m.T2);
        add(Instruction::Move, {disc, m.T1, other, m.T2}, 0, std::uint32_t(steps_.size()));
    }
}

void ExecutionTrace::recordProgram(DISQUE n, const std::vector<MVT> &moves, std::vector<ProgramStep> steps,
                                   std::vector<std::string> lines)
{
    const std::size_t kept = std::min<std::size_t>(moves.size(), FILM_CAPACITY);
    recordMoves(n, std::vector<MVT>(moves.begin(), moves.begin() + std::ptrdiff_t(kept)));
    std::vector<TraceStep> movePositions;
    // The swap leaves steps_ empty for the rebuild, with move k's step at index k of the local
    // list.
    movePositions.swap(steps_);  // position 0, then one per move
    steps_.reserve(steps.size() + kept + 1);
    movePositions_.assign(1, 0);
    steps_.push_back(movePositions[0]);
    stepAt_.assign(1, -1);
    // The film ends with its last move kept, inside the step that made it.
    const auto cut = std::find_if(steps.begin(), steps.end(), [kept](const ProgramStep &s) { return s.movesAfter > kept; });
    if (cut != steps.end()) {
        // With kept = 10, a step going from 8 moves to 12 is shortened to end at 10, while one
        // starting at 10 is dropped whole. The steps after it go too.
        const bool partly = cut->movesBefore < kept;
        if (partly)
            cut->movesAfter = kept;
        steps.erase(partly ? cut + 1 : cut, steps.end());
    }
    stepPositions_.reserve(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        stepPositions_.push_back(std::uint32_t(steps_.size()));
        const std::size_t before = steps[i].movesBefore;
        if (steps[i].movesAfter <= before) {
            TraceStep position;
            // The kind stays None, and the count still tells how many moves have been made by this
            // position.
            position.movesMade = std::uint32_t(before);
            steps_.push_back(position);
            stepAt_.push_back(int(i));
        }
        for (std::size_t k = before + 1; k <= steps[i].movesAfter; ++k) {
            movePositions_.push_back(std::uint32_t(steps_.size()));
            steps_.push_back(movePositions[k]);
            stepAt_.push_back(int(i));
        }
    }
    programSteps_ = std::move(steps);
    programLines_ = std::move(lines);
}

void ExecutionTrace::add(Instruction kind, const HanoiCall &call, std::uint8_t depth,
                         std::uint32_t entry)
{
    std::uint32_t moves = steps_.back().movesMade;
    if (kind == Instruction::Move) {
        ++moves;
        // The size before the push is the index the new step is about to take.
        movePositions_.push_back(std::uint32_t(steps_.size()));
    }
    steps_.push_back({kind, call, depth, moves, entry});
}

// The procedure itself, noting each instruction instead of moving discs.
void ExecutionTrace::run(HanoiCall call, std::uint8_t depth)
{
    const auto entry = std::uint32_t(steps_.size());
    add(Instruction::Entry, call, depth, entry);
    add(Instruction::Test, call, depth, entry);
    if (call.n > 1) {
        add(Instruction::FirstCall, call, depth, entry);
        // calleeOf() returns a new call by value, so the argument stays valid while the recursion
        // makes steps_ grow.
        run(calleeOf(steps_.back()), depth + 1);
    }
    add(Instruction::Move, call, depth, entry);
    if (call.n > 1) {
        add(Instruction::SecondCall, call, depth, entry);
        run(calleeOf(steps_.back()), depth + 1);
    }
    add(Instruction::End, call, depth, entry);
}

CallsInProgress ExecutionTrace::callsInProgress(std::uint32_t p) const
{
    CallsInProgress result;
    if (p == 0)
        return result;
    // A callee's Entry comes right after its caller's FirstCall or
    // SecondCall, so the step before each entry is where the caller waits.
    const TraceStep *step = &steps_[p];
    // Depth starts at 0: a step at depth 2 has three calls open, filled in from calls[2] back to
    // calls[0].
    result.count = std::uint8_t(step->depth + 1);
    for (int d = step->depth; d >= 0; --d) {
        result.calls[d] = {step->call, linesOf(step->kind, step->call.n)};
        step = &steps_[step->entry - 1];
    }
    return result;
}

}  // namespace hanoi
