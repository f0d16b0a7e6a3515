/*
 * Builds the French sentences that describe the recursive procedure's run, for the eye and for the
 * ear. A trace step supplies the kind of instruction, the call and the depth; instructionText
 * words it for display, and spokenInstruction puts the line number and its code before a wording
 * of its own or instructionText's. Both listings go through lineOf, so a line number is meaningful
 * only with the listing it was taken for. The row texts at the end take plain strings and need no
 * trace.
 */
#include "execution/execution_texts.h"

#include "execution_navigation.h"
#include "replay/replay_texts.h"
#include "replay/text_pieces.h"

namespace {

// The Python numbers that lineOf returns count these entries from 1, so adding, removing or
// reordering a line here puts them out of step.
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
        // A tab fills up to the next multiple of eight: after 3 characters it adds 5 spaces, after
        // 8 it adds 8. The count uses the expanded text, so earlier tabs are included.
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

QString nMinusOne(Listing listing)
{
    return listing == Listing::Python ? QStringLiteral("n - 1") : QStringLiteral("n-1");
}

QString unbrokenCallText(const hanoi::HanoiCall &call)
{
    // Matches the comma and plain space that callText writes; with another separator there, the
    // call could break across lines again.
    return callText(call).replace(QLatin1String(", "), QString(',') + kNoBreakSpace);
}

QString hiddenCallText(hanoi::DISQUE n, hanoi::TOUR source)
{
    // A source of 0 means none typed yet, so its place shows a question mark too.
    const QString text = source ? QString("hanoi(%1, %2, ?, ?)").arg(n).arg(source) : QString("hanoi(%1, ?, ?, ?)").arg(n);
    return QString(text).replace(QLatin1String(", "), QString(',') + kNoBreakSpace);
}

namespace {

// "les disques 1 et 2 sont sur Tour 2": where a call of m discs leaves them.
QString achieved(const hanoi::HanoiCall &call)
{
    // French needs three forms: one disc is singular, two are joined by "et", and from three on a
    // range is given, as in "les disques 1 à 3 sont".
    const hanoi::CallOutcome outcome = hanoi::outcomeOf(call);
    const QString discs = outcome.lastDisc == 1 ? QString("le disque 1 est")
                          : outcome.lastDisc == 2
                              ? QString("les disques 1 et 2 sont")
                              : QString("les disques 1 \u00e0 %1 sont").arg(outcome.lastDisc);
    return QString("%1 sur Tour%2%3").arg(discs, QString(kNoBreakSpace), QString::number(outcome.tower));
}

}  // namespace

QString instructionText(const hanoi::ExecutionTrace &trace, std::uint32_t p, Listing listing)
{
    using hanoi::Instruction;
    const hanoi::TraceStep &step = trace.at(p);
    const QString call = unbrokenCallText(step.call);
    switch (step.kind) {
    case Instruction::None:
        // Before the first instruction the outermost call is rebuilt from the number of discs and
        // towers 1, 2, 3, instead of being read from the step.
        return QString("Avant l'appel %1.").arg(unbrokenCallText({trace.discs(), 1, 2, 3}));
    case Instruction::Entry:
        return QString("Appel de %1.").arg(call);
    case Instruction::Test:
        return QString("n = %1%2 la condition %3 est %4.")
            .arg(QString::number(step.call.n), colon(),
                 listing == Listing::Python ? QString("n == 1") : QString("n = 1"),
                 step.call.n == 1 ? QString("vraie") : QString("fausse"));
    case Instruction::FirstCall:
    case Instruction::SecondCall:
        return QString("%1 appelle %2.").arg(call, unbrokenCallText(hanoi::calleeOf(step)));
    case Instruction::Move: {
        const hanoi::MVT move = hanoi::moveOf(step);
        // One arg() call fills all the markers in a single pass, which lets %2, the no-break
        // space, serve several places.
        return QString("deplace(%1,%2%3)%4 disque %5, %6 (mouvement %7%2/%2%8).")
            .arg(QString::number(move.T1), QString(kNoBreakSpace), QString::number(move.T2), colon(),
                 QString::number(step.call.n), moveText(move.T1, move.T2), QString::number(step.movesMade),
                 QString::number(hanoi::solutionLength(trace.discs())));
    }
    case Instruction::End: {
        const QString done = QString("Fin de %1%2 %3%4 ").arg(call, colon(), achieved(step.call), semicolon());
        // The outermost call has no caller. Returning here also keeps the index depth - 1 below
        // from becoming -1.
        if (step.depth == 0)
            return done + QStringLiteral("fin de la solution.");
        // Calls are listed outermost first, so the caller of a call at depth 2 is calls[1].
        return done + QString("retour dans %1.").arg(unbrokenCallText(trace.callsInProgress(p).calls[step.depth - 1].call));
    }
    }
    return {};
}

QString spokenInstruction(const hanoi::ExecutionTrace &trace, std::uint32_t p, Listing listing,
                          const QStringList &lines, const QString &what)
{
    using hanoi::Instruction;
    const hanoi::TraceStep &step = trace.at(p);
    QString does = what;
    // A given `what` skips the switch entirely, so a guessing prompt is not followed by the
    // answer.
    if (does.isEmpty()) {
        switch (step.kind) {
        case Instruction::Test:
            does = QString("n = %1, la condition est %2.").arg(step.call.n).arg(step.call.n == 1 ? "vraie" : "fausse");
            break;
        case Instruction::Move: {
            const hanoi::MVT move = hanoi::moveOf(step);
            does = QString("disque %1, %2, mouvement %3 / %4.")
                       .arg(QString::number(step.call.n), moveText(move.T1, move.T2),
                            QString::number(step.movesMade), QString::number(hanoi::solutionLength(trace.discs())));
            break;
        }
        // The other kinds keep the displayed sentence; Test and Move are shorter because the
        // line's code is read just before them.
        default:
            does = instructionText(trace, p, listing);
        }
    }
    const int line = lineOf(hanoi::linesOf(step.kind, step.call.n), listing);
    if (line == 0 || line > lines.size())
        return does;
    // The line as it reads, without its layout and its closing semicolon;
    // the heading only by its name.
    QString code = lines[line - 1].simplified();
    if (step.kind == Instruction::Entry)
        code = listing == Listing::Python ? QStringLiteral("def hanoi") : QStringLiteral("proc\u00e9dure hanoi");
    // simplified() has already reduced the spacing, so the ending is exactly a space and a
    // semicolon, two characters.
    if (code.endsWith(QLatin1String(" ;")))
        code.chop(2);
    // colon() is added after the code below, so "if n == 1:" would otherwise be given two colons.
    if (code.endsWith(QLatin1Char(':')))
        code.chop(1);
    // A return says "retour" in place of the line's code, which is not being executed again.
    const QString where = step.kind == Instruction::End ? QString("Ligne %1, retour").arg(line)
                                                        : QString("Ligne %1, %2").arg(line).arg(code);
    return where + colon() + QLatin1Char(' ') + does;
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

QString listingRowText(int row, const QString &text, bool running, bool returning)
{
    // Rows count from 0 and lines from 1: row 2 of the Python listing, at work, gives "ligne 3, en
    // cours : deplace(source, but)", its indentation dropped by simplified(). `returning` counts
    // only when `running` is true.
    QString where = QString("ligne %1").arg(row + 1);
    if (running)
        where += returning ? QStringLiteral(", retour") : QStringLiteral(", en cours");
    return where + QStringLiteral(" : ") + text.simplified();
}

QString callRowText(int row, int count, const QString &text)
{
    return QString("appel %1 sur %2 : %3").arg(row + 1).arg(count).arg(text.simplified());
}
