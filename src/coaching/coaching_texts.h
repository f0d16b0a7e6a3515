// What the manual page and the guessing game say to the pupil.
#pragma once

#include "board.h"
#include "shortest_solution.h"
#include "tower_keys.h"
#include "types.h"

#include <QString>

#include <cstdint>

// "Coups joués : c (minimum : T)".
QString moveCountText(int made, std::uint32_t minimum);

// The hint for a position: its first move, why (each disc out of place,
// from the largest down, and the smaller ones to clear out of its way), and
// how many moves are left at the least.
QString hintText(const hanoi::ShortestSolution &s);

// The hint's line once the whole tower is on Tour 3: "Bravo : la tour est
// sur Tour 3 en 15 coups, le minimum." or "... en 19 coups ; le minimum est
// 15."
QString wonText(int made, std::uint32_t minimum);

// What Ctrl+Z and Ctrl+Shift+Z say when there is no move to take back or to
// play again.
QString nothingToUndoText();
QString nothingToRedoText();

// Why a typed move is refused: its source tower is empty, or its disc is
// larger than the one it would be put on.
QString forbiddenMoveText(hanoi::TOUR from, hanoi::TOUR to, const hanoi::Board &board);

// "Tour a --> ?" while a typed source waits for its target.
QString pendingSourceText(hanoi::TOUR source);

// "Bien vu : disque d, ..." or "Non : c'était le disque d, ...", the move
// played, and the score.
QString guessText(bool right, hanoi::DISQUE disc, hanoi::MVT played, int scoreRight, int scoreTotal);
