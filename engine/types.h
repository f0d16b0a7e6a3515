// Shared vocabulary of the puzzle: towers, discs and moves.
#pragma once

#include <cstdint>

namespace hanoi {

// A tower number, 1 (left) to 3 (right).
using TOUR = std::uint8_t;

// A disc number, 1 to NMAX; the number is also the disc's size.
using DISQUE = std::uint8_t;

// The largest number of discs, and so the height of a full tower.
constexpr DISQUE NMAX = 9;

// The number of moves of the shortest solution for n discs: 2^n - 1.
constexpr std::uint32_t solutionLength(unsigned n) { return (1u << n) - 1; }

// One move: the disc on top of T1 goes onto T2.
struct MVT {
    TOUR T1 = 0;
    TOUR T2 = 0;
};

}  // namespace hanoi
