#include "speech/spoken_texts.h"

QString spokenText(QString shown)
{
    shown.replace(QChar(0x00A0), QLatin1Char(' '));
    // A typed source waiting for its target: "Tour 2 --> ?" reads as a
    // question, "Tour 2, puis ?".
    shown.replace(QLatin1String(" --> ?"), QLatin1String(", puis ?"));
    shown.replace(QLatin1String(" --> "), QLatin1String(" vers "));
    shown.replace(QLatin1String(" \u2192 "), QLatin1String(" appelle "));
    shown.replace(QLatin1String(" / "), QLatin1String(" sur "));
    return shown;
}

QString spokenMove(hanoi::DISQUE disc, hanoi::MVT move, int made, std::uint32_t minimum)
{
    return QString("Disque %1, Tour %2 vers Tour %3. Coups jou\u00e9s : %4, minimum : %5.")
        .arg(disc)
        .arg(move.T1)
        .arg(move.T2)
        .arg(made)
        .arg(minimum);
}
