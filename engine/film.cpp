/*
 * Fills the film from index 1, either by recursion or from a given list, then replays it on a
 * board with a cursor that steps both ways.
 */
#include "film.h"

namespace hanoi {

void Film::record(DISQUE n)
{
    NBMVT = 0;
    HANOI(n, 1, 2, 3);
    PTMVT = 0;
}

void Film::recordMoves(const std::vector<MVT> &moves)
{
    NBMVT = 0;
    for (const MVT &m : moves) {
        // MVTDEPLACE does not check the capacity itself, so the loop has to stop here.
        if (NBMVT == FILM_CAPACITY)
            break;
        MVTDEPLACE(m.T1, m.T2);
    }
    PTMVT = 0;
}

void Film::MVTDEPLACE(TOUR T1, TOUR T2)
{
    ++NBMVT;
    FILM[NBMVT] = {T1, T2};
}

// The argument order fixes the order of the moves.
void Film::HANOI(DISQUE n, TOUR SOURCE, TOUR TRANSIT, TOUR BUT)
{
    // The recursion ends only at 1, so n must be at least 1. For n = 2 from 1 to 3 the moves are
    // 1-2, 1-3, 2-3.
    if (n == 1) {
        MVTDEPLACE(SOURCE, BUT);
        return;
    }
    HANOI(n - 1, SOURCE, BUT, TRANSIT);
    MVTDEPLACE(SOURCE, BUT);
    HANOI(n - 1, TRANSIT, SOURCE, BUT);
}

void Film::AVANCEFILM(Board &board)
{
    if (PTMVT < NBMVT) {
        ++PTMVT;
        board.FIGDEPLACE(FILM[PTMVT].T1, FILM[PTMVT].T2);
    }
}

void Film::RECULEFILM(Board &board)
{
    if (PTMVT == 0)
        return;
    // The swapped towers undo FILM[PTMVT], which must be read before the cursor drops.
    board.FIGDEPLACE(FILM[PTMVT].T2, FILM[PTMVT].T1);
    --PTMVT;
}

}  // namespace hanoi
