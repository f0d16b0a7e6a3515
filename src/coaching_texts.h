// What the manual page and the guessing game say to the pupil.
#pragma once

#include "shortest_solution.h"
#include "tower_keys.h"
#include "types.h"

#include <QString>

#include <cstdint>

// "Coups joués : c (minimum : T)".
QString moveCountText(int made, std::uint32_t minimum);

// The hint for a position: its first move, why (the largest disc out of
// place and the smaller ones to clear out of its way), and how many moves
// are left at the least.
QString hintText(const hanoi::ShortestSolution &s);

// "Tour a --> ?" while a typed source waits for its target.
QString pendingSourceText(hanoi::TOUR source);

// "Bien vu : ..." or "Non, c'était : ...", the move played, and the score.
QString guessText(bool right, hanoi::DISQUE disc, hanoi::MVT played, const hanoi::GuessScore &score);
