/*
 * Turns counts, distances, neighbours, zooms and pans into short French sentences for the graph
 * view. The functions keep no state: each returns a new string made from its arguments. Sentences
 * about a position take the towers from `boardDescription` and put the distance after them, and
 * the big counts pass through `frenchNumber`. Special cases, such as a distance of 0 or a fitted
 * view, are settled before the general sentence is built.
 */
#include "graph/graph_texts.h"

#include "board_description.h"
#include "state_graph.h"
#include "typography/french_typography.h"

#include <cmath>

// Works from the right, so an insertion never shifts the places still to come: 1234567 is cut at
// 4, then at 1. Up to three digits, the loop does not run.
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
    // Zero and one have wordings of their own because the general sentence is plural.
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

QString neighbourText(int rank, int count, hanoi::DISQUE n, const hanoi::NeighbourMove &neighbour)
{
    // Built first because it closes the sentence. At distance 0, `toward` is not read.
    QString distance;
    if (neighbour.distance == 0) {
        distance = QStringLiteral("C'est le but.");
    } else {
        distance = QString("%1 %2 jusqu'au but, %3.")
                       .arg(neighbour.distance)
                       .arg(neighbour.distance == 1 ? "mouvement" : "mouvements")
                       .arg(neighbour.toward == hanoi::TowardGoal::Closer    ? QString::fromUtf8("plus pr\u00e8s du but")
                            : neighbour.toward == hanoi::TowardGoal::Further ? QStringLiteral("plus loin du but")
                                                                              : QString::fromUtf8("ni plus pr\u00e8s ni plus loin"));
    }
    // Each `arg` fills the lowest marker left, so the calls must keep the order of the numbers.
    // The towers described are those of the neighbour's own index, after the move.
    return QString("Voisin %1 sur %2%3 disque %4, Tour %5 vers Tour %6%7 %8 %9")
        .arg(rank)
        .arg(count)
        .arg(colon())
        .arg(neighbour.disc)
        .arg(neighbour.move.T1)
        .arg(neighbour.move.T2)
        .arg(semicolon())
        .arg(QString::fromStdString(hanoi::boardDescription(hanoi::boardAt(n, neighbour.index))))
        .arg(distance);
}

QString noAutomaticMoveText()
{
    return "Mode automatique" + colon() + QString::fromUtf8(" Entr\u00e9e ne joue qu'en mode manuel.");
}

QString noGameMoveText()
{
    return "Aucune partie en cours" + colon() + QString::fromUtf8(" Entr\u00e9e ne joue qu'en mode manuel.");
}

QString noNeighbourText()
{
    return QStringLiteral("Choisissez d'abord un voisin avec Haut ou Bas.");
}

QString zoomText(double zoom, bool atMost)
{
    if (zoom <= 1)
        return QString::fromUtf8("Vue enti\u00e8re.");
    // One decimal is enough to hear how far in the view is: "1,6", "2".
    const double shown = std::round(zoom * 10) / 10;
    // A whole value loses its decimal: 2.04 is rounded to 2 and gives "2", while 1.62 gives "1,6".
    const QString factor = QString::number(shown, 'f', shown == std::floor(shown) ? 0 : 1).replace('.', ',');
    if (atMost)
        return "Zoom au plus fort" + colon() + ' ' + factor + " fois.";
    return "Zoom " + factor + " fois.";
}

QString panText(PanDirection direction, bool moved, bool zoomed)
{
    // Tested first: in a fitted view `moved` has no say.
    if (!zoomed)
        return QString::fromUtf8("Vue enti\u00e8re") + colon() + QString::fromUtf8(" rien \u00e0 d\u00e9placer.");
    // Both tables follow the order of `PanDirection`, whose value is the index; reorder one and
    // the others must follow.
    static const char *const towards[] = {"vers la gauche", "vers la droite", "vers le haut", "vers le bas"};
    static const char *const edges[] = {"au bord gauche", "au bord droit", "en haut", "en bas"};
    const int d = int(direction);
    if (moved)
        return QString::fromUtf8("Vue d\u00e9plac\u00e9e ") + towards[d] + '.';
    return QString::fromUtf8("D\u00e9j\u00e0 ") + edges[d] + " du graphe.";
}
