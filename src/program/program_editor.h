// The pupil's editor (EditeurProgramme): Python in the fixed-pitch font,
// its lines numbered in a margin, coloured, indented by 4 spaces (Tab and
// Shift+Tab, Enter keeps the indentation and adds a step after ":"), the
// line at fault marked. A QPlainTextEdit, which a screen reader reads line
// by line; undo and redo are its own.
#pragma once

#include <QPlainTextEdit>

class PythonHighlighter;
class QKeyEvent;
class QPaintEvent;
class QResizeEvent;

class ProgramEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ProgramEditor(QWidget *parent);

    // Marks line `line` (from 1) as the one at fault, Python pointing at
    // `column` (from 1; 0 for none); line 0 clears the mark.
    void markFaultLine(int line, int column = 0);
    int faultLine() const { return faultLine_; }
    // Puts the cursor where Python points on the faulty line, else at the
    // start of its code; false when no line is marked.
    bool goToFaultLine();

    // The margin's width for the lines there are.
    int lineNumberWidth() const;
    void paintLineNumbers(QPaintEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A new size of font: the indent and the line numbers' margin follow.
    void changeEvent(QEvent *event) override;

private:
    void indentSelection(bool back);
    void newLineKeepingIndent();
    void showMarks();

    QWidget *lineNumbers_ = nullptr;
    PythonHighlighter *highlighter_ = nullptr;
    int faultLine_ = 0;
    int faultColumn_ = 0;
};
