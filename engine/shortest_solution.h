// The shortest way from any legal position to the whole tower on tower 3,
// and why its first move is the one to make.
#pragma once

#include "board.h"
#include "types.h"

#include <array>
#include <cstdint>

namespace hanoi {

// towerOf[d] is the tower disc d stands on, for d = 1..n; any assignment of
// discs to towers is a legal position, each tower stacked largest first.
using Position = std::array<TOUR, NMAX + 1>;

Position positionOf(const Board &board);

// A disc not yet where the shortest solution needs it: it must reach tower
// `to`, and first every smaller disc must go to tower `spare`.
struct Misplaced {
    DISQUE disc = 0;
    TOUR to = 0, spare = 0;
};

struct ShortestSolution {
    std::uint32_t remaining = 0;  // the least number of moves left
    // The first move of the shortest solution, when remaining > 0: disc
    // `disc` from tower `from` to tower `to`.
    DISQUE disc = 0;
    TOUR from = 0, to = 0;
    // Why that move: the misplaced discs from the largest down, each one's
    // target being the tower the one before must clear its smaller discs
    // to. The last is the disc that moves (misplaced[steps - 1].disc == disc).
    std::array<Misplaced, NMAX> misplaced{};
    std::uint8_t steps = 0;
};

// For n discs. The largest disc must end on tower 3; a disc that is not
// where it must be moves once, after every smaller disc has gone to the
// third tower; a disc already there stays. So the discs are decided from the
// largest down, each one's target following from the larger ones.
ShortestSolution shortestSolution(DISQUE n, const Position &towerOf);

}  // namespace hanoi
