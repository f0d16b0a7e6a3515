// The recorded solution (the film) and the cursor that replays it.
#pragma once

#include "board.h"
#include "types.h"

#include <array>
#include <cstdint>

namespace hanoi {

// 2^NMAX - 1: the length of the solution for a full tower.
constexpr std::uint32_t FILM_CAPACITY = solutionLength(NMAX);

class Film {
public:
    // FILM[1..NBMVT] are the recorded moves in playing order; index 0 unused.
    // Entries above NBMVT may hold moves of an earlier, longer film.
    std::array<MVT, FILM_CAPACITY + 1> FILM{};
    std::uint32_t NBMVT = 0;
    // How many recorded moves are applied to the board; FILM[PTMVT] is the
    // last one when PTMVT >= 1.
    std::uint32_t PTMVT = 0;

    // Records the solution for n discs from tower 1 to tower 3, from scratch,
    // and rewinds the cursor.
    void record(DISQUE n);

    // Appends one move to the film.
    void MVTDEPLACE(TOUR T1, TOUR T2);

    // Appends the moves that carry n discs from SOURCE to BUT through TRANSIT.
    void HANOI(DISQUE n, TOUR SOURCE, TOUR TRANSIT, TOUR BUT);

    // Plays the next move on the board, if there is one.
    void AVANCEFILM(Board &board);

    // Takes the last applied move back, if there is one.
    void RECULEFILM(Board &board);
};

}  // namespace hanoi
