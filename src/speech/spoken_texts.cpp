#include "speech/spoken_texts.h"

#include <QRegularExpression>

QString spokenText(QString shown)
{
    shown.replace(QChar(0x00A0), QLatin1Char(' '));
    shown.remove(QChar(0x2060));  // the word joiner inside "-->"
    // Punctuation French speech would read out or stumble on: a call is
    // "hanoi de 3, 1, 3, 2", an argument still to guess "inconnu", "n-1"
    // "n moins 1", "==" "égale".
    if (shown.contains(QLatin1String("hanoi("))) {
        static const QRegularExpression call(QStringLiteral("hanoi\\(([^()]*)\\)"));
        QString out;
        qsizetype from = 0;
        for (auto it = call.globalMatch(shown); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString arguments = m.captured(1);
            arguments.replace(QLatin1Char('?'), QLatin1String("inconnu"));
            out += QStringView(shown).mid(from, m.capturedStart() - from);
            out += QLatin1String("hanoi de ") + arguments;
            from = m.capturedEnd();
        }
        out += QStringView(shown).mid(from);
        shown = out;
    }
    shown.replace(QLatin1String("n-1"), QLatin1String("n moins 1"));
    shown.replace(QLatin1String("n - 1"), QLatin1String("n moins 1"));
    shown.replace(QLatin1String(" == "), QString::fromUtf8(" \u00e9gale "));
    // A typed source waiting for its target: "Tour 2 --> ?" reads as a
    // question, "Tour 2, puis ?".
    shown.replace(QLatin1String(" --> ?"), QLatin1String(", puis ?"));
    shown.replace(QLatin1String(" --> "), QLatin1String(" vers "));
    shown.replace(QLatin1String(" \u2192 "), QLatin1String(" appelle "));
    shown.replace(QLatin1String(" / "), QLatin1String(" sur "));
    return shown;
}

QString spokenMove(hanoi::DISQUE disc, hanoi::MVT move, int made, std::uint32_t minimum,
                   hanoi::PlayedPath::Step step)
{
    const char *how = step == hanoi::PlayedPath::Step::TakenBack     ? "Mouvement annul\u00e9 : disque"
                      : step == hanoi::PlayedPath::Step::PlayedAgain ? "Mouvement rejou\u00e9 : disque"
                                                                      : "Disque";
    return QString("%1 %2, Tour %3 vers Tour %4. Coups jou\u00e9s : %5, minimum : %6.")
        .arg(QString::fromUtf8(how))
        .arg(disc)
        .arg(move.T1)
        .arg(move.T2)
        .arg(made)
        .arg(minimum);
}
