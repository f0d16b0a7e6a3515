#include "graph/graph_texts.h"

#include "board_description.h"
#include "replay/text_pieces.h"
#include "state_graph.h"

QString frenchNumber(std::uint32_t value)
{
    QString digits = QString::number(value);
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, kNoBreakSpace);
    return digits;
}

QString graphSizeText(hanoi::DISQUE n)
{
    return QString("%1 %2%3 %4 positions, %5 mouvements possibles entre elles.")
        .arg(n)
        .arg(n == 1 ? "disque" : "disques")
        .arg(colon())
        .arg(frenchNumber(hanoi::pointCount(n)))
        .arg(frenchNumber(hanoi::segmentCount(n)));
}

QString distanceText(std::uint32_t moves)
{
    if (moves == 0)
        return QStringLiteral("Le but est atteint.");
    if (moves == 1)
        return QStringLiteral("Au moins 1 mouvement jusqu'au but.");
    return QString("Au moins %1 mouvements jusqu'au but.").arg(moves);
}

QString positionText(const hanoi::Board &board, std::uint32_t moves, QChar between)
{
    return QString::fromStdString(hanoi::boardDescription(board)) + between + distanceText(moves);
}

QString largestDiscText(hanoi::DISQUE n, hanoi::TOUR t)
{
    return QString("disque %1 sur Tour %2").arg(n).arg(t);
}
