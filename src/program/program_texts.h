// What the pupil's program view says: its first text, and the sentences of
// its file commands and of a missing Python.
#pragma once

#include <QString>

// The frame the pupil completes, the first time the view opens.
QString firstProgramText();

// "Python 3 est nécessaire…": the caption of "Exécuter" without Python, and
// the sentence under it.
QString pythonMissingCaption();
QString pythonMissingText();

// While a program runs.
QString runningText();

// The file commands' sentences, naming the file as « name ».
QString fileUnreadableText(const QString &name, const QString &reason);
QString fileNotUtf8Text(const QString &name);
QString fileTooLargeText(const QString &name);
QString fileOpenedText(const QString &name);
QString fileSavedText(const QString &name);
QString fileNotSavedText(const QString &name, const QString &reason);

// F8 with a line marked: "Ligne 6 : deplace(1, 3)" (the line's code, its
// indentation left out); with none marked, what F8 would do.
QString faultLineText(int line, const QString &code);
QString noFaultLineText();
