/*
 * Joins a no-break space to each mark, ready to append.
 */
#include "typography/french_typography.h"

QString colon()
{
    return QString(kNoBreakSpace) + QLatin1Char(':');
}

QString semicolon()
{
    return QString(kNoBreakSpace) + QLatin1Char(';');
}
