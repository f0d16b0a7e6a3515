/*
 * Builds the French sentences shown and said during play by hand and the guessing game. Each
 * function makes its text from its arguments alone and keeps nothing between calls. The
 * punctuation before which French spacing matters comes from colon() and semicolon(), and the
 * moves from moveText, so that the sentences agree with one another.
 */
#include "coaching/coaching_texts.h"

#include "replay/text_pieces.h"

#include "move_refusal.h"

namespace {

// The discs smaller than `disc`: "le disque 1", "les disques 1 et 2",
// "les disques 1 à k".
QString smallerDiscs(hanoi::DISQUE disc)
{
    // Needs a disc of 2 or more, as nothing is smaller than disc 1. Discs 2 and 3 have wordings of
    // their own; from 4 on a range is named, as "1 à 3" for disc 4.
    if (disc == 2)
        return QStringLiteral("le disque 1");
    if (disc == 3)
        return QStringLiteral("les disques 1 et 2");
    return QStringLiteral("les disques 1 \u00e0 ") + QString::number(disc - 1);
}

}  // namespace

QString moveCountText(int made, std::uint32_t minimum)
{
    // Appended rather than formatted: every move rewrites it.
    QString text = QStringLiteral("Coups jou\u00e9s");
    text += colon();
    text += QChar(' ');
    text += QString::number(made);
    text += QLatin1String(" (minimum");
    text += colon();
    text += QChar(' ');
    text += QString::number(minimum);
    text += QChar(')');
    return text;
}

QString hintText(const hanoi::ShortestSolution &s)
{
    // Tested first: with no move left there is no first move to name.
    if (s.remaining == 0)
        return "Le but est atteint" + colon() + " il ne reste aucun mouvement.";
    QString text = QString("Indice%1 %2 (disque %3).").arg(colon(), moveText(s.from, s.to)).arg(s.disc);
    // Why, from the largest misplaced disc down to the one that moves: each
    // must wait until the smaller discs have cleared the way.
    for (int i = 0; i + 1 < s.steps; ++i) {
        // The last step is the disc that moves, already named in the opening sentence, so the loop
        // stops one short of it. With 3 steps, entry 0 opens the explanation and entry 1 continues
        // it after a semicolon.
        const hanoi::Misplaced &m = s.misplaced[i];
        if (i == 0)
            text += QString(" Pour amener le disque %1 sur Tour %2, il faut d'abord mettre %3 sur Tour %4")
                        .arg(QString::number(m.disc), QString::number(m.to), smallerDiscs(m.disc),
                             QString::number(m.spare));
        else
            text += QString("%1 pour le disque %2 sur Tour %3, d'abord %4 sur Tour %5")
                        .arg(semicolon(), QString::number(m.disc), QString::number(m.to), smallerDiscs(m.disc),
                             QString::number(m.spare));
    }
    // With a single step the loop wrote nothing, and a full stop here would stand alone after the
    // one that ends the opening sentence.
    if (s.steps > 1)
        text += QChar('.');
    text += s.remaining == 1 ? QString(" Il reste 1 mouvement au minimum.")
                             : QString(" Il reste %1 mouvements au minimum.").arg(s.remaining);
    return text;
}

QString wonText(int made, std::uint32_t minimum)
{
    // Only a count of exactly 1 takes the singular.
    QString text = "Bravo" + colon() + QString(" la tour est sur Tour 3 en %1 %2").arg(made).arg(made == 1 ? "coup" : "coups");
    if (std::uint32_t(made) == minimum)
        return text + ", le minimum.";
    return text + semicolon() + QString(" le minimum est %1.").arg(minimum);
}

QString nothingToUndoText()
{
    return QStringLiteral("Rien \u00e0 annuler.");
}

QString nothingToRedoText()
{
    return QStringLiteral("Rien \u00e0 rejouer.");
}

QString forbiddenMoveText(hanoi::TOUR from, hanoi::TOUR to, const hanoi::Board &board)
{
    // The board's own words, which a pupil's program is refused with too.
    return QString("Impossible%1 %2.").arg(colon(), QString::fromStdString(hanoi::moveRefusal(board, from, to)));
}

QString pendingSourceText(hanoi::TOUR source)
{
    return QString("Tour %1 --> ?").arg(source);
}

QString guessText(bool right, hanoi::DISQUE disc, hanoi::MVT played, int scoreRight, int scoreTotal)
{
    // %2 stands twice and both places receive the colon. The words before the disc are left empty
    // for a right guess, so one pattern serves both verdicts. All seven values go in through one
    // call, so none is searched for place markers in its turn.
    return QString("%1%2 %3disque %4, %5. Score%2 %6 / %7")
        .arg(right ? QString("Bien vu") : QString("Non"), colon(), right ? QString() : QString("c'\u00e9tait le "),
             QString::number(disc), moveText(played.T1, played.T2), QString::number(scoreRight),
             QString::number(scoreTotal));
}
