// Pieces shared by the texts the window writes: a move, in one piece, so
// that no move breaks across rows.
#pragma once

#include "types.h"
#include "typography/french_typography.h"

#include <QString>

// "Tour a --> Tour b", in one piece (no-break spaces, and a word joiner
// inside the arrow).
QString moveText(hanoi::TOUR from, hanoi::TOUR to);
