/*
 * Builds the French wording for calls, moves and the stages of playing. Each function makes its
 * text from its arguments alone and keeps nothing between calls, so they can be called in any
 * order. The calls are written as in code, with no-break spaces where a row must not end.
 */
#include "replay/replay_texts.h"

#include "replay/text_pieces.h"

#include <initializer_list>

namespace {

const QChar kNbsp = kNoBreakSpace;

}  // namespace

QString callText(const hanoi::HanoiCall &call)
{
    // Ordinary spaces here, unlike in callChainText, so this text may wrap inside the call.
    return QString("hanoi(%1, %2, %3, %4)").arg(call.n).arg(call.source).arg(call.transit).arg(call.but);
}

QString callChainText(hanoi::DISQUE n, std::uint32_t k)
{
    // Built by appending, digit by digit: the replay redraws it at every step.
    const hanoi::CallChain chain = hanoi::callChainOf(n, k);
    const QChar arrow(0x2192);
    QString text;
    // A call of one-digit values takes 20 characters with its arrow and spaces, and the closing
    // deplace takes 13. A depth of 3 reserves 80 for the 73 needed.
    text.reserve(20 * (chain.depth + 1));
    const auto arguments = [&](std::initializer_list<int> values) {
        bool first = true;
        for (int v : values) {
            if (!first) {
                text += QChar(',');
                text += kNbsp;
            }
            // Holds for the values 0 to 9, each written as one character.
            text += QChar('0' + v);
            first = false;
        }
        text += QChar(')');
    };
    for (int i = 0; i < chain.depth; ++i) {
        const hanoi::HanoiCall &c = chain.calls[i];
        text += QLatin1String("hanoi(");
        arguments({c.n, c.source, c.transit, c.but});
        // No-break before the arrow, ordinary after it: a row can end after an arrow, but not
        // inside a call or just before its arrow.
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
    // "what : discs, Tour a --> Tour b, en count"; undone, "Annulé : what,
    // discs, ...".
    QString what, discs, count;
    hanoi::MVT carried = move;
    if (!jump.wholeCall) {
        what = QString("deplace(%1, %2)").arg(move.T1).arg(move.T2);
        discs = QString("disque %1").arg(disc);
        count = QStringLiteral("1 mouvement");
    } else {
        const hanoi::HanoiCall &c = jump.range.call;
        what = callText(c);
        // A whole call carries its tower from source to but, whichever single move was passed in.
        carried = {c.source, c.but};
        // The smaller tower moves twice, around the one move of the largest disc. For 3 discs half
        // is 3, which gives "3 + 1 + 3 = 7 mouvements".
        const std::uint32_t half = hanoi::solutionLength(c.n - 1);
        discs = c.n == 1 ? QStringLiteral("disque 1")
              : c.n == 2 ? QStringLiteral("disques 1 et 2")
                         : QString("disques 1 \u00e0 %1").arg(c.n);
        count = c.n == 1 ? QStringLiteral("1 mouvement")
                         : QString("%1 + 1 + %1 = %2 mouvements").arg(half).arg(2 * half + 1);
    }
    QString text;
    if (undone)
        text = QString("Annul\u00e9") + colon() + ' ' + what + ',';
    else
        text = what + colon();
    text += ' ' + discs + ", " + moveText(carried.T1, carried.T2) + ", en " + count;
    return text;
}

QString moveItemText(std::uint32_t j, hanoi::MVT move, hanoi::DISQUE disc)
{
    return QString("Mouvement %1%2: deplace(%3, %4), disque %5")
        .arg(QString::number(j), QString(kNbsp), QString::number(move.T1), QString::number(move.T2),
             QString::number(disc));
}

QString playedMoveText(std::uint32_t k, hanoi::MVT move, hanoi::DISQUE disc)
{
    return QString("%1%2 disque %3, %4 vers %5.")
        .arg(QString::number(k), colon(), QString::number(disc), QString::number(move.T1), QString::number(move.T2));
}

QString stepsNotSaidText(bool instructions)
{
    // The whole clause is chosen, not just the noun, because the participle agrees with it:
    // "dites" or "dits".
    return QString(instructions ? "Les instructions ne sont pas dites" : "Les mouvements ne sont pas dits")
           + " pendant la lecture" + semicolon() + " P met en pause.";
}

QString replayEndText(bool end, std::uint32_t total)
{
    // At the end the position equals the total, so one number fills both places: "mouvement 511
    // sur 511".
    return end ? QString("Fin%1 mouvement %2 sur %2.").arg(colon()).arg(total)
               : QString("D\u00e9but%1 aucun mouvement jou\u00e9 sur %2.").arg(colon()).arg(total);
}

QString guessAskedText(std::uint32_t k)
{
    // k is the move to be guessed, one more than those already played.
    return QString("\u00c0 toi%1 devine le mouvement %2.").arg(colon()).arg(k);
}

QString callGuessAskedText()
{
    return QString("\u00c0 toi%1 devine l'appel.").arg(colon());
}

QString restartedText(std::uint32_t total)
{
    // French keeps the singular for 0 and 1, so the "s" begins at 2.
    return QString("Mode automatique%1 la solution recommence au d\u00e9but, %2 mouvement%3.")
        .arg(colon(), QString::number(total), total > 1 ? "s" : "");
}
