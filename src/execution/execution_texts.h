// What the execution window says of the procedure's run.
#pragma once

#include "execution_trace.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The two listings of the procedure.
enum class Listing { PseudoCode, Python };

// The procedure's lines in a listing: the lesson's, its tabs shown as spaces
// up to the next multiple of eight columns, or the Python version.
QStringList listingLines(Listing listing, const QStringList &lessonListing);

// A call in one piece: no-break spaces after its commas.
QString unbrokenCallText(const hanoi::HanoiCall &call);
// A call whose arguments the pupil is to guess: "hanoi(2, ?, ?, ?)", or with
// the source typed, "hanoi(2, 1, ?, ?)".
QString hiddenCallText(hanoi::DISQUE n, hanoi::TOUR source = 0);

// What the instruction at position p does, in the listing's notation, e.g.
// "Appel de hanoi(3, 1, 3, 2).", "n = 3 : la condition n = 1 est fausse."; a
// return says what the call achieved, then where it goes back: "Fin de
// hanoi(2, 1, 3, 2) : les disques 1 et 2 sont sur Tour 2 ; retour dans
// hanoi(3, 1, 2, 3)."
QString instructionText(const hanoi::ExecutionTrace &trace, std::uint32_t p, Listing listing = Listing::PseudoCode);

// The same step for the ear: the line first, then what it does, e.g.
// "Ligne 3, si n = 1 alors : n = 4, la condition est fausse." `what`
// replaces what the step does (a guessing game's prompt).
QString spokenInstruction(const hanoi::ExecutionTrace &trace, std::uint32_t p, Listing listing,
                          const QStringList &lines, const QString &what = {});

// A call in progress and the line where it stands, e.g.
// "hanoi(n = 3, source = 1, transit = 3, but = 2), ligne 7".
QString frameText(const hanoi::CallInProgress &frame, Listing listing);

// The line of a listing, 1-based, that instruction p executes (0: none).
int lineOf(const hanoi::CodeLines &lines, Listing listing);

// What a screen reader is told of the listing's row at 0-based `row`, which
// shows `text`: "ligne 8, en cours : deplace(source, but) ;", or ", retour"
// for the row at work at a call's end.
QString listingRowText(int row, const QString &text, bool running, bool returning);
// ... of the row of the calls in progress at 0-based `row` of `count`:
// "appel 2 sur 3 : hanoi(n = 3, ...), ligne 9".
QString callRowText(int row, int count, const QString &text);

// "n-1" as the listing writes it: "n - 1" in Python.
QString nMinusOne(Listing listing);
