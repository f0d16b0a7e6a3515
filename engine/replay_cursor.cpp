/*
 * Keeps the film and the trace at one common position. Each recording fills both and returns to
 * instruction 0; goToMove only translates a move into an instruction, and goToInstruction does the
 * moving. The board passed in must already stand where the film's cursor is, since moves are
 * applied to it or taken back one by one.
 */
#include "replay_cursor.h"

#include <algorithm>

namespace hanoi {

void ReplayCursor::record(DISQUE n)
{
    film_.record(n);
    trace_.record(n);
    instruction_ = 0;
}

void ReplayCursor::recordMoves(DISQUE n, const std::vector<MVT> &moves)
{
    // Cut once, before both recordings, so that the film and the trace hold the same moves.
    const std::vector<MVT> kept(moves.begin(), moves.begin() + std::min<std::size_t>(moves.size(), FILM_CAPACITY));
    film_.recordMoves(kept);
    trace_.recordMoves(n, kept);
    instruction_ = 0;
}

void ReplayCursor::recordProgram(DISQUE n, const std::vector<MVT> &moves, std::vector<ProgramStep> steps,
                                 std::vector<std::string> lines)
{
    const std::vector<MVT> kept(moves.begin(), moves.begin() + std::min<std::size_t>(moves.size(), FILM_CAPACITY));
    film_.recordMoves(kept);
    trace_.recordProgram(n, kept, std::move(steps), std::move(lines));
    instruction_ = 0;
}

bool ReplayCursor::rewind()
{
    const bool moved = instruction_ != 0 || film_.PTMVT != 0;
    instruction_ = 0;
    film_.PTMVT = 0;
    return moved;
}

bool ReplayCursor::goToInstruction(std::uint32_t p, Board &board)
{
    if (p > trace_.count() || p == instruction_)
        return false;
    // At most one of the two loops runs: from 5 moves applied to an instruction with 3 made, two
    // are taken back. Between instructions with the same count, the board stays as it is.
    const std::uint32_t moves = trace_.at(p).movesMade;
    while (film_.PTMVT < moves)
        film_.AVANCEFILM(board);
    while (film_.PTMVT > moves)
        film_.RECULEFILM(board);
    instruction_ = p;
    return true;
}

bool ReplayCursor::goToMove(std::uint32_t k, Board &board)
{
    if (k > film_.NBMVT)
        return false;
    return goToInstruction(trace_.positionOfMove(k), board);
}

}  // namespace hanoi
