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

// What the instruction at position p does, e.g. "Appel de hanoi(3, 1, 3, 2)."
QString instructionText(const hanoi::ExecutionTrace &trace, std::uint32_t p);

// A call in progress and the line where it stands, e.g.
// "hanoi(n = 3, source = 1, transit = 3, but = 2), ligne 7".
QString frameText(const hanoi::CallInProgress &frame, Listing listing);

// The line of a listing, 1-based, that instruction p executes (0: none).
int lineOf(const hanoi::CodeLines &lines, Listing listing);
