// The reading pages' texts: the rules, the lesson and the about text,
// read-only text boxes filled from the program's resources.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

// One text box per reading page, at its designed place.
struct MemoLayout {
    const char *name;
    QRect geometry;
    const char *text;  // resource holding the text
    bool scrolls;      // a vertical scroll bar, for the long lesson
};

constexpr MemoLayout kRegles{"MemoRegles", {196, 2, 872, 208}, ":/texts/regles.txt", false};
constexpr MemoLayout kRecursivite{"MemoRecursivite", {4, 8, 1070, 208}, ":/texts/recursivite.txt", true};
constexpr MemoLayout kAPropos{"MemoAPropos", {172, 2, 904, 214}, ":/texts/apropos.txt", false};

// The rules page's illustration.
constexpr QRect kImage1Geometry{20, 34, 139, 61};
const char *const kImage1 = ":/images/hanoi.jpg";

// A text file of the resources, one line per line; its last newline only
// ends the last line.
QString readText(const char *resource);

// The procedure's listing in the lesson: its lines from the one that opens
// it, "procédure hanoi", to the first "fin ;" after it. Empty when the
// lesson has no whole listing.
QStringList procedureListing(const QString &lesson);

// Read-only, selectable, word-wrapped text in the window's font, named as
// its page, empty until fillMemo() gives it its text.
QPlainTextEdit *createMemo(const MemoLayout &m, QWidget *page);
void fillMemo(QPlainTextEdit *memo, const MemoLayout &m);

// The height a read-only text needs to show all its rows at its width.
int memoHeightForText(const QPlainTextEdit *memo, int width, const QString &text);
