// Pieces shared by the texts the window writes, in French typography: a
// no-break space before the double punctuation and inside a move, so that
// no colon starts a row and no move breaks across rows.
#pragma once

#include "types.h"

#include <QChar>
#include <QString>

inline const QChar kNoBreakSpace(0x00A0);
// Invisible; no line breaks on either side of it.
inline const QChar kWordJoiner(0x2060);

// " :" and " ;" with their no-break space.
QString colon();
QString semicolon();

// "Tour a --> Tour b", in one piece (no-break spaces, and a word joiner
// inside the arrow).
QString moveText(hanoi::TOUR from, hanoi::TOUR to);
