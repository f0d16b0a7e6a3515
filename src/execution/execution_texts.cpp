#include "execution/execution_texts.h"

#include "replay/replay_texts.h"
#include "replay/text_pieces.h"

namespace {

const char *const kPython[] = {
    "def hanoi(n, source, transit, but):",
    "    if n == 1:",
    "        deplace(source, but)",
    "    else:",
    "        hanoi(n - 1, source, but, transit)",
    "        deplace(source, but)",
    "        hanoi(n - 1, transit, source, but)",
};

QString expandTabs(const QString &line)
{
    QString out;
    for (const QChar c : line) {
        if (c == QLatin1Char('\t'))
            out += QString(8 - out.size() % 8, QLatin1Char(' '));
        else
            out += c;
    }
    return out;
}

}  // namespace

QStringList listingLines(Listing listing, const QStringList &lessonListing)
{
    QStringList lines;
    if (listing == Listing::Python) {
        for (const char *line : kPython)
            lines << QString::fromLatin1(line);
    } else {
        for (const QString &line : lessonListing)
            lines << expandTabs(line);
    }
    return lines;
}

int lineOf(const hanoi::CodeLines &lines, Listing listing)
{
    return listing == Listing::Python ? lines.python : lines.pseudoCode;
}

QString instructionText(const hanoi::ExecutionTrace &trace, std::uint32_t p)
{
    using hanoi::Instruction;
    const hanoi::TraceStep &step = trace.at(p);
    const QString call = callText(step.call);
    switch (step.kind) {
    case Instruction::None:
        return QString("Avant l'appel %1.").arg(callText({trace.discs(), 1, 2, 3}));
    case Instruction::Entry:
        return QString("Appel de %1.").arg(call);
    case Instruction::Test:
        return QString("n = %1%2 la condition n = 1 est %3.")
            .arg(QString::number(step.call.n), colon(), step.call.n == 1 ? QString("vraie") : QString("fausse"));
    case Instruction::FirstCall:
    case Instruction::SecondCall:
        return QString("%1 appelle %2.").arg(call, callText(hanoi::calleeOf(step)));
    case Instruction::Move: {
        const hanoi::MVT move = hanoi::moveOf(step);
        return QString("deplace(%1, %2)%3 disque %4, %5 (mouvement %6 / %7).")
            .arg(QString::number(move.T1), QString::number(move.T2), colon(), QString::number(step.call.n),
                 moveText(move.T1, move.T2), QString::number(step.movesMade),
                 QString::number((1u << trace.discs()) - 1));
    }
    case Instruction::End:
        if (step.depth == 0) {
            const QString where = step.call.n == 1 ? QString("le disque est")
                                                   : QString("les %1 disques sont").arg(step.call.n);
            return QString("Fin de %1%2 %3 sur Tour %4.").arg(call, colon(), where, QString::number(step.call.but));
        }
        return QString("Fin de %1%2 retour dans %3.")
            .arg(call, colon(), callText(trace.callsInProgress(p).calls[step.depth - 1].call));
    }
    return {};
}

QString frameText(const hanoi::CallInProgress &frame, Listing listing)
{
    const hanoi::HanoiCall &c = frame.call;
    return QString("hanoi(n = %1, source = %2, transit = %3, but = %4), ligne %5")
        .arg(c.n)
        .arg(c.source)
        .arg(c.transit)
        .arg(c.but)
        .arg(lineOf(frame.line, listing));
}
