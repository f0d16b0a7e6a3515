/*
 * Builds each French text from the values it is given and keeps no state between calls. callText
 * and towers supply the pieces that blockText joins into a sentence, while callChainText appends
 * its characters directly to one reserved string.
 */
#include "replay_texts.h"

#include <initializer_list>

namespace {

const QChar kNbsp(0x00A0);

QString towers(hanoi::TOUR from, hanoi::TOUR to)
{
    return QString("Tour %1 --> Tour %2").arg(from).arg(to);
}

}  // namespace

QString callText(const hanoi::HanoiCall &call)
{
    return QString("hanoi(%1, %2, %3, %4)").arg(call.n).arg(call.source).arg(call.transit).arg(call.but);
}

QString callChainText(hanoi::DISQUE n, std::uint32_t k)
{
    // Built by appending, digit by digit: the replay redraws it at every step.
    const hanoi::CallChain chain = hanoi::callChainOf(n, k);
    const QChar arrow(0x2192);
    QString text;
    // Twenty characters fit one call with its arrow: "hanoi(4, 1, 3, 2)" takes 17, then a no-break
    // space, the arrow and a space. The one extra share covers the closing move, 13 characters.
    text.reserve(20 * (chain.depth + 1));
    const auto arguments = [&](std::initializer_list<int> values) {
        bool first = true;
        for (int v : values) {
            if (!first) {
                text += QChar(',');
                text += kNbsp;
            }
            // Only values from 0 to 9 come out as a digit here.
            text += QChar('0' + v);
            first = false;
        }
        text += QChar(')');
    };
    for (int i = 0; i < chain.depth; ++i) {
        const hanoi::HanoiCall &c = chain.calls[i];
        text += QLatin1String("hanoi(");
        arguments({c.n, c.source, c.transit, c.but});
        text += kNbsp;
        text += arrow;
        text += QChar(' ');
    }
    text += QLatin1String("deplace(");
    arguments({chain.move.T1, chain.move.T2});
    return text;
}

QString blockText(const hanoi::CallJump &jump, hanoi::MVT move, hanoi::DISQUE disc, bool undone)
{
    QString text;
    if (!jump.wholeCall) {
        text = QString("deplace(%1, %2)%3: disque %4 de %5, 1 mouvement")
                   .arg(move.T1)
                   .arg(move.T2)
                   .arg(kNbsp)
                   .arg(disc)
                   .arg(towers(move.T1, move.T2));
    } else {
        const hanoi::HanoiCall &c = jump.range.call;
        if (c.n == 1) {
            // One arg() call fills all the places together, so inserted text is not searched again
            // for markers.
            text = QString("%1%2: disque 1 de %3, 1 mouvement")
                       .arg(callText(c), QString(kNbsp), towers(c.source, c.but));
        } else {
            // Moves made by each of the two inner calls, 2^(n-1) - 1. For n = 3, half is 3 and the
            // text ends "3 + 1 + 3 = 7 mouvements".
            const std::uint32_t half = (1u << (c.n - 1)) - 1;
            text = QString("%1%2: disques 1 à %3 de %4, %5 + 1 + %5 = %6 mouvements")
                       .arg(callText(c), QString(kNbsp), QString::number(c.n), towers(c.source, c.but),
                            QString::number(half), QString::number(2 * half + 1));
        }
    }
    return undone ? QString("Annulé") + kNbsp + ": " + text : text;
}

QString moveItemText(std::uint32_t j, hanoi::MVT move, hanoi::DISQUE disc)
{
    return QString("Mouvement %1%2: deplace(%3, %4), disque %5")
        .arg(QString::number(j), QString(kNbsp), QString::number(move.T1), QString::number(move.T2),
             QString::number(disc));
}
