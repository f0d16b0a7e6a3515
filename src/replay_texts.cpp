#include "replay_texts.h"

#include <QStringList>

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
    const hanoi::CallChain chain = hanoi::callChainOf(n, k);
    QStringList calls;
    for (int i = 0; i < chain.depth; ++i)
        calls << callText(chain.calls[i]);
    calls << QString("deplace(%1, %2)").arg(chain.move.T1).arg(chain.move.T2);
    for (QString &call : calls)
        call.replace(QLatin1String(", "), QString(',') + kNbsp);
    return calls.join(QString(kNbsp) + QChar(0x2192) + ' ');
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
            text = QString("%1%2: disque 1 de %3, 1 mouvement")
                       .arg(callText(c), QString(kNbsp), towers(c.source, c.but));
        } else {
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
