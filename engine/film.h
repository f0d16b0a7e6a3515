// The recorded solution (the film) and the cursor that replays it.
#pragma once

#include "board.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hanoi {

// The longest film: a pupil's program is stopped at its 10,000th move (the
// solution for a full tower, 2^NMAX - 1, has 511).
constexpr std::uint32_t PUPIL_FILM_CAPACITY = 10000;
constexpr std::uint32_t FILM_CAPACITY = PUPIL_FILM_CAPACITY;
static_assert(solutionLength(NMAX) <= FILM_CAPACITY);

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

    // Records the moves a pupil's program made (the first FILM_CAPACITY of
    // them), from scratch, and rewinds the cursor.
    void recordMoves(const std::vector<MVT> &moves);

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
