// The recursive procedure run instruction by instruction, as the program
// shows it in pseudo-code and in Python.
#pragma once

#include "call_chain.h"
#include "call_ranges.h"
#include "program_run.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hanoi {

// What a call hanoi(m, s, t, b) executes, in order: Entry, Test, then Move
// when m = 1; else FirstCall (and the callee's instructions), Move,
// SecondCall (and the callee's instructions); then End. None is position 0,
// before the outermost call starts.
enum class Instruction : std::uint8_t { None, Entry, Test, FirstCall, Move, SecondCall, End };

// A line of the procedure in each of the two listings (0: no line).
struct CodeLines {
    std::uint8_t pseudoCode = 0;  // 1..11
    std::uint8_t python = 0;      // 1..7
};

// The line of `kind` executed by a call hanoi(m, ...). In Python the end of a
// call has no line of its own: it shows the last line the call executed.
CodeLines linesOf(Instruction kind, DISQUE m);

// One position of the run.
struct TraceStep {
    Instruction kind = Instruction::None;
    HanoiCall call;               // the call executing the instruction
    std::uint8_t depth = 0;       // of that call, 0 for the outermost
    std::uint32_t movesMade = 0;  // a Move counts its own move as made
    std::uint32_t entry = 0;      // position of the call's Entry
};

// The call a FirstCall or SecondCall step makes.
HanoiCall calleeOf(const TraceStep &step);

// The move of a Move step: source -> but of its call, carrying disc call.n;
// its number is step.movesMade.
MVT moveOf(const TraceStep &step);

// A call in progress and the line where it stands: the current line for the
// innermost call, the recursive call it waits on for the others.
struct CallInProgress {
    HanoiCall call;
    CodeLines line;
};

// The calls in progress, outermost first.
struct CallsInProgress {
    std::array<CallInProgress, NMAX> calls{};
    std::uint8_t count = 0;  // calls[0 .. count-1] are meaningful
};

class ExecutionTrace {
public:
    // Only position 0, for no discs.
    ExecutionTrace() { record(0); }

    // The run of hanoi(n, 1, 2, 3), for 0 <= n <= NMAX, from scratch.
    void record(DISQUE n);

    // A run known only by its moves (a pupil's program), from n discs on
    // tower 1: position k is move k, a Move step whose call carries that
    // move's disc from its source to its but (so moveOf() gives the move
    // and call.n the disc). It has no calls: depth 0, no Entry nor End.
    // The moves must be legal from the full tower on tower 1.
    void recordMoves(DISQUE n, const std::vector<MVT> &moves);
    // Whether this run was recorded by recordMoves() or recordProgram().
    bool movesOnly() const { return movesOnly_; }

    // A pupil's program run step by step (ProgramRun::steps() and moves()),
    // with its source lines. Position 0 stands before its first step; then
    // each step is a position, and a step whose line moved discs is one
    // position per move, a Move step as recordMoves() makes it, showing the
    // board after that move. Steps after the last move kept (at most
    // FILM_CAPACITY) are dropped.
    void recordProgram(DISQUE n, const std::vector<MVT> &moves, std::vector<ProgramStep> steps,
                       std::vector<std::string> lines);
    // Whether this run was recorded by recordProgram(): its steps and lines.
    bool hasProgram() const { return !programSteps_.empty(); }
    const std::vector<ProgramStep> &programSteps() const { return programSteps_; }
    const std::vector<std::string> &programLines() const { return programLines_; }
    // The step position p shows, -1 at position 0 or without a program.
    int programStepAt(std::uint32_t p) const { return p < stepAt_.size() ? stepAt_[p] : -1; }
    // The first position of step i.
    std::uint32_t positionOfProgramStep(std::size_t i) const { return stepPositions_[i]; }

    DISQUE discs() const { return n_; }

    // The last position: 5 * 2^n - 6 instructions for n >= 1.
    std::uint32_t count() const { return std::uint32_t(steps_.size() - 1); }

    // Position p, 0 <= p <= count().
    const TraceStep &at(std::uint32_t p) const { return steps_[p]; }

    // The calls in progress at position p: none at 0; at an End its call is
    // still the innermost one.
    CallsInProgress callsInProgress(std::uint32_t p) const;

    // Position of move k's instruction, 0 <= k <= 2^n - 1 (0 for k = 0).
    std::uint32_t positionOfMove(std::uint32_t k) const { return movePositions_[k]; }

    // Position of the Entry of a call of this solution, as callRanges(discs())
    // gives it.
    std::uint32_t entryOf(const CallRange &range) const
    {
        return steps_[positionOfMove(range.own)].entry;
    }

private:
    void run(HanoiCall call, std::uint8_t depth);
    void add(Instruction kind, const HanoiCall &call, std::uint8_t depth, std::uint32_t entry);

    DISQUE n_ = 0;
    bool movesOnly_ = false;
    std::vector<TraceStep> steps_;
    std::vector<std::uint32_t> movePositions_;
    std::vector<ProgramStep> programSteps_;
    std::vector<std::string> programLines_;
    std::vector<int> stepAt_;                    // per position
    std::vector<std::uint32_t> stepPositions_;  // per step
};

}  // namespace hanoi
