// Why a move breaks the rule, in the board's own words.
#pragma once

#include "board.h"
#include "types.h"

#include <string>

namespace hanoi {

// Why the top disc of `from` may not go onto `to`, for towers 1..3 that
// differ: "Tour 2 est vide" or "le disque 2 ne peut pas être posé sur le
// disque 1" (UTF-8, no capital, no full stop); "" when the move is legal.
std::string moveRefusal(const Board &board, TOUR from, TOUR to);

}  // namespace hanoi
