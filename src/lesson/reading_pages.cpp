#include "lesson/reading_pages.h"

#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>

QStringList procedureListing(const QString &lesson)
{
    const QStringList lines = lesson.split('\n');
    for (qsizetype first = 0; first < lines.size(); ++first) {
        if (!lines[first].trimmed().startsWith(QString::fromUtf8("proc\u00e9dure hanoi")))
            continue;
        for (qsizetype last = first + 1; last < lines.size(); ++last)
            if (lines[last].trimmed() == QLatin1String("fin ;"))
                return lines.mid(first, last - first + 1);
        break;
    }
    return {};
}

// A text file of the resources, one line per line; its last newline only
// ends the last line.
QString readText(const char *resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace("\r\n", "\n");
    if (text.endsWith('\n'))
        text.chop(1);
    return text;
}

// Read-only, selectable, word-wrapped text in the window's font, empty until
// fillMemo() gives it its text.
QPlainTextEdit *createMemo(const MemoLayout &m, QWidget *page)
{
    auto *memo = new QPlainTextEdit(page);
    memo->setObjectName(m.name);
    memo->setAccessibleName(page->accessibleName());  // the page's caption
    memo->setGeometry(m.geometry);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(m.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

void fillMemo(QPlainTextEdit *memo, const MemoLayout &m)
{
    if (memo->document()->isEmpty())
        memo->setPlainText(readText(m.text));
}

// The height a read-only text needs to show all its rows at its width.
int memoHeightForText(const QPlainTextEdit *memo, int width, const QString &text)
{
    const int margins = 2 * memo->frameWidth() + 2 * int(memo->document()->documentMargin());
    const QFontMetrics fm(memo->font());
    const int tabStop = int(memo->tabStopDistance());
    const QRect rows = fm.boundingRect(QRect(0, 0, width - margins, 1 << 20),
                                       Qt::TextWordWrap | Qt::TextExpandTabs, text, tabStop);
    // One row of slack for rounding in the text box's own layout.
    return rows.height() + margins + fm.lineSpacing();
}

