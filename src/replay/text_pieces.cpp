#include "replay/text_pieces.h"

QString moveText(hanoi::TOUR from, hanoi::TOUR to)
{
    // Appended digit by digit: the replay writes one at every step. A line
    // may break after a hyphen: the word joiner keeps "-->" whole.
    QString text = QStringLiteral("Tour\u00a00\u00a0--\u2060>\u00a0Tour\u00a00");
    text[5] = QChar('0' + from);
    text[17] = QChar('0' + to);
    return text;
}
