// The board in words, for a pupil who cannot see it.
#pragma once

#include "board.h"
#include "types.h"

#include <string>

namespace hanoi {

// What stands on tower t, bottom to top: "disques 4, 3, 2", "disque 1" or
// "vide" (UTF-8).
std::string towerContents(const Board &board, TOUR t);

// The three towers: "Tour 1 : disques 4, 3, 2. Tour 2 : disque 1. Tour 3 :
// vide." with a no-break space before each colon (UTF-8).
std::string boardDescription(const Board &board);

}  // namespace hanoi
