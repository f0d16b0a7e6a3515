#include "shortest_solution.h"

namespace hanoi {

Position positionOf(const Board &board)
{
    Position towerOf{};
    for (TOUR t = 1; t <= 3; ++t)
        for (int level = 1; level <= board.HAUTEUR[t]; ++level)
            towerOf[board.PLANCHE[t][level]] = t;
    return towerOf;
}

ShortestSolution shortestSolution(DISQUE n, const Position &towerOf)
{
    ShortestSolution s;
    TOUR target = 3;  // where the disc being decided must end
    for (int d = n; d >= 1; --d) {
        if (towerOf[d] == target)
            continue;
        const TOUR spare = TOUR(6 - towerOf[d] - target);
        s.misplaced[s.steps++] = {DISQUE(d), target, spare};
        // Disc d moves once, after discs 1..d-1 have gone to the spare tower;
        // then those 2^(d-1) - 1 moves bring them back onto it. The last disc
        // decided this way moves first.
        s.remaining += 1u << (d - 1);
        s.disc = DISQUE(d);
        s.from = towerOf[d];
        s.to = target;
        target = spare;
    }
    return s;
}

}  // namespace hanoi
