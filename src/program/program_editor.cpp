#include "program/program_editor.h"

#include "code_indent.h"
#include "program/python_highlighter.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>

#include <algorithm>

namespace {

// Holds no line data: the editor paints it, since the block positions needed are protected members
// of QPlainTextEdit.
class LineNumberMargin : public QWidget {
public:
    explicit LineNumberMargin(ProgramEditor *editor) : QWidget(editor), editor_(editor) {}
    QSize sizeHint() const override { return {editor_->lineNumberWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent *event) override { editor_->paintLineNumbers(event); }

private:
    ProgramEditor *editor_;
};

constexpr int kMarginPadding = 6;

}  // namespace

ProgramEditor::ProgramEditor(QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName("EditeurProgramme");
    setAccessibleName("Mon programme en Python");
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(std::max(font.pointSize(), 10));
    setFont(font);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    setTabStopDistance(fontMetrics().horizontalAdvance(QString(hanoi::INDENT_WIDTH, ' ')));
    highlighter_ = new PythonHighlighter(document());
    lineNumbers_ = new LineNumberMargin(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { setViewportMargins(lineNumberWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        // A scroll by dy moves the numbers already drawn and repaints only the strip uncovered;
        // otherwise the changed rows are redrawn.
        if (dy)
            lineNumbers_->scroll(0, dy);
        else
            lineNumbers_->update(0, rect.y(), lineNumbers_->width(), rect.height());
    });
    // The fault is where the pupil left it: once they change the text, the
    // mark no longer says anything.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (faultLine_)
            markFaultLine(0);
    });
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
}

int ProgramEditor::lineNumberWidth() const
{
    int digits = 1;
    // For 100 lines, the steps 100, 10, 1 give 3 digits. Up to 99 lines the width stays at 2
    // digits, so the text does not shift at the tenth line.
    for (int count = std::max(1, blockCount()); count >= 10; count /= 10)
        ++digits;
    return kMarginPadding * 2 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 2);
}

void ProgramEditor::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange || !lineNumbers_)
        return;  // (the first font is set before the margin is made)
    // Tab stops, margin and geometry are all measured from the font, so each is set again.
    setTabStopDistance(fontMetrics().horizontalAdvance(QString(hanoi::INDENT_WIDTH, ' ')));
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
    const QRect r = contentsRect();
    lineNumbers_->setGeometry(r.left(), r.top(), lineNumberWidth(), r.height());
}

void ProgramEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect r = contentsRect();
    lineNumbers_->setGeometry(r.left(), r.top(), lineNumberWidth(), r.height());
}

void ProgramEditor::paintLineNumbers(QPaintEvent *event)
{
    QPainter painter(lineNumbers_);
    const QPalette &pal = palette();
    painter.fillRect(event->rect(), pal.color(QPalette::AlternateBase));
    QTextBlock block = firstVisibleBlock();
    // Blocks count from 0, shown numbers from 1; faultLine_ uses the shown numbers, so its 0 never
    // matches one.
    int number = block.blockNumber() + 1;
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= event->rect().bottom()) {
        const qreal height = blockBoundingRect(block).height();
        // Hidden blocks and those above the area are not drawn but still counted.
        if (block.isVisible() && top + height >= event->rect().top()) {
            const bool fault = number == faultLine_;
            if (fault)
                painter.fillRect(QRectF(0, top, lineNumbers_->width(), height), QColor(0xd0, 0x20, 0x20));
            painter.setPen(fault ? QColor(Qt::white) : pal.color(QPalette::PlaceholderText));
            painter.drawText(QRectF(0, top, lineNumbers_->width() - kMarginPadding, height),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(number));
        }
        block = block.next();
        top += height;
        ++number;
    }
}

void ProgramEditor::markFaultLine(int line, int column)
{
    faultLine_ = line >= 1 && line <= blockCount() ? line : 0;
    faultColumn_ = faultLine_ ? column : 0;
    showMarks();
}

void ProgramEditor::showMarks()
{
    QList<QTextEdit::ExtraSelection> marks;
    if (faultLine_) {
        QTextEdit::ExtraSelection mark;
        mark.format.setBackground(QColor(0xff, 0xd8, 0xd8));
        // The cursor has no selection; this property makes the colour fill the whole row.
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        mark.cursor = QTextCursor(document()->findBlockByNumber(faultLine_ - 1));
        marks.push_back(mark);
    }
    setExtraSelections(marks);
    // The margin is a separate widget, so setting the extra selections does not repaint it.
    lineNumbers_->update();
}

bool ProgramEditor::goToFaultLine()
{
    if (!faultLine_)
        return false;
    const QTextBlock block = document()->findBlockByNumber(faultLine_ - 1);
    QTextCursor cursor(block);
    // Python counts columns in characters of the line, from 1.
    const int column = faultColumn_ >= 1 ? std::min(faultColumn_ - 1, int(block.text().size()))
                                         : int(hanoi::leadingSpaces(block.text().toStdString()).size());
    // Column 5 moves 4 characters right; column 40 on a 10-character line stops at 10, where more
    // steps would run into the next line. With no column, the cursor goes just past the leading
    // spaces.
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
    setTextCursor(cursor);
    centerCursor();
    return true;
}

// Tab and Shift+Tab move the lines of the selection (or the cursor's line,
// for Shift+Tab) by one step; Tab without a selection inserts spaces up to
// the next step. Each is one step of undo.
void ProgramEditor::indentSelection(bool back)
{
    QTextCursor cursor = textCursor();
    if (!back && !cursor.hasSelection()) {
        cursor.insertText(QString(hanoi::indentWidthAt(cursor.positionInBlock()), ' '));
        return;
    }
    const QTextBlock first = document()->findBlock(std::min(cursor.selectionStart(), cursor.selectionEnd()));
    QTextBlock last = document()->findBlock(std::max(cursor.selectionStart(), cursor.selectionEnd()));
    // A selection that ends at a line's start leaves that line alone.
    if (last != first && cursor.selectionEnd() == last.position())
        last = last.previous();
    // A cursor of its own, so the pupil's selection stays on its lines for another Tab.
    QTextCursor edit(document());
    edit.beginEditBlock();
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        edit.setPosition(b.position());
        if (back) {
            // A width of 0 selects nothing, and the line is left as it is.
            const int width = hanoi::unindentWidth(b.text().toStdString());
            edit.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, width);
            edit.removeSelectedText();
        } else if (!b.text().isEmpty()) {
            // Only lines with text, so an empty one does not gain trailing spaces.
            edit.insertText(QString(hanoi::INDENT_WIDTH, ' '));
        }
        if (b == last)
            break;
    }
    edit.endEditBlock();
}

void ProgramEditor::newLineKeepingIndent()
{
    QTextCursor cursor = textCursor();
    // Only the text left of the cursor decides the indent, so Enter inside a line ignores what
    // moves down.
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    cursor.beginEditBlock();
    cursor.insertText(QChar('\n') + QString::fromStdString(hanoi::indentAfter(before.toStdString())));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void ProgramEditor::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter carries KeypadModifier; if it stayed in, the test for no modifier would
    // fail.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Tab indents here: Ctrl+Tab and Ctrl+Shift+Tab leave the editor.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (mods & Qt::ControlModifier)) {
        // Shift+Tab usually arrives as Backtab, so either sign of it moves the focus backwards.
        focusNextPrevChild(!(mods & Qt::ShiftModifier) && event->key() == Qt::Key_Tab);
        return;
    }
    if (event->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
        indentSelection(false);
        return;
    }
    if (event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
        indentSelection(true);
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        newLineKeepingIndent();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
