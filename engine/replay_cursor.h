// Where the replay stands: the recorded film, the run of the procedure that
// records it, and the one position both are read at.
#pragma once

#include "board.h"
#include "execution_trace.h"
#include "film.h"
#include "types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hanoi {

// The instruction the replay stands at decides the film's cursor: exactly
// the moves made up to that instruction are applied to the board. Moving
// by instructions, by moves or by whole calls is one and the same: going to
// an instruction.
class ReplayCursor {
public:
    // Records the solution for n discs and the run that records it, and
    // stands before the first call. The board is the caller's to restack.
    void record(DISQUE n);

    // Records the moves of a pupil's program (legal from n discs on tower
    // 1, at most FILM_CAPACITY), each a position of its own, and stands at
    // the start. The board is the caller's to restack.
    void recordMoves(DISQUE n, const std::vector<MVT> &moves);

    // Records a pupil's program run step by step (ExecutionTrace::
    // recordProgram), its moves the film, and stands at the start.
    void recordProgram(DISQUE n, const std::vector<MVT> &moves, std::vector<ProgramStep> steps,
                       std::vector<std::string> lines);

    // Back to position 0 without touching the board, which the caller has
    // restacked (a new game by hand). Says whether it moved.
    bool rewind();

    // Goes to instruction p (0 .. trace().count()), playing or taking back
    // the film's moves on `board` until the moves made there are applied.
    // Says whether it moved; a position out of range changes nothing.
    bool goToInstruction(std::uint32_t p, Board &board);

    // Goes to move k's instruction (position 0 for k = 0).
    bool goToMove(std::uint32_t k, Board &board);

    std::uint32_t instruction() const { return instruction_; }
    const Film &film() const { return film_; }
    const ExecutionTrace &trace() const { return trace_; }

private:
    Film film_;
    ExecutionTrace trace_;
    std::uint32_t instruction_ = 0;
};

}  // namespace hanoi
