// The three reading pages' controls: the rules with their illustration, the
// lesson and the about text.
#pragma once

#include <array>

class QPlainTextEdit;
class QTabWidget;
class QWidget;

using ReadingMemos = std::array<QPlainTextEdit *, 3>;  // rules, lesson, about

// The rules show at start; the lesson and the about text get their text
// when their page is first opened, so that the start does not lay them out
// for nothing.
ReadingMemos createReadingPages(QTabWidget *notebook, QWidget *regles, QWidget *recursivite, QWidget *aPropos);

// Tabs every eight characters in the font, and the pages without a scroll bar
// tall enough for all their text.
void fitReadingPages(const ReadingMemos &memos);
