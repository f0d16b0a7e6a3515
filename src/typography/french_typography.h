// French typography for the texts the program writes: a no-break space
// before the double punctuation, so that no colon or semicolon starts a row.
#pragma once

#include <QChar>
#include <QString>

inline const QChar kNoBreakSpace(0x00A0);
// Invisible; no line breaks on either side of it.
inline const QChar kWordJoiner(0x2060);

// " :" and " ;" with their no-break space.
QString colon();
QString semicolon();
