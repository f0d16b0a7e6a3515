#include "coaching_texts.h"

namespace {

const QChar kNbsp(0x00A0);

QString colon() { return QString(kNbsp) + ':'; }

QString move(hanoi::TOUR from, hanoi::TOUR to)
{
    return QString("Tour %1 --> Tour %2").arg(from).arg(to);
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
    if (s.remaining == 0)
        return "La tour est sur Tour 3" + colon() + " il ne reste aucun mouvement.";
    QString text = QString("Indice%1 %2 (disque %3).").arg(colon(), move(s.from, s.to)).arg(s.disc);
    if (s.largest != s.disc) {
        const QString smaller = s.largest == 2 ? QString("le disque 1")
                                               : QString("les disques 1 \u00e0 %1").arg(s.largest - 1);
        text += QString(" Pour amener le disque %1 sur Tour %2, il faut d'abord d\u00e9gager %3 sur Tour %4.")
                    .arg(QString::number(s.largest), QString::number(s.largestTo), smaller,
                         QString::number(s.spare));
    }
    text += s.remaining == 1 ? QString(" Il reste 1 mouvement au minimum.")
                             : QString(" Il reste %1 mouvements au minimum.").arg(s.remaining);
    return text;
}

QString pendingSourceText(hanoi::TOUR source)
{
    return QString("Tour %1 --> ?").arg(source);
}

QString guessText(bool right, hanoi::DISQUE disc, hanoi::MVT played, const hanoi::GuessScore &score)
{
    return QString("%1%2 disque %3, %4. Score%2 %5 / %6")
        .arg(right ? QString("Bien vu") : QString("Non, c'\u00e9tait"), colon(), QString::number(disc),
             move(played.T1, played.T2), QString::number(score.right), QString::number(score.total));
}
