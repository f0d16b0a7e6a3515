/*
 * Puts the illustration and the three text memos on their pages, then fits the memos to their
 * font. The array's order, rules, lesson, about, is what ties each memo to its layout in both
 * functions.
 */
#include "window/reading_page_controls.h"

#include "lesson/reading_pages.h"
#include "typography/french_typography.h"
#include "widgets/layout_fit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>

ReadingMemos createReadingPages(QTabWidget *notebook, QWidget *regles, QWidget *recursivite, QWidget *aPropos)
{
    auto *image = new QLabel(regles);
    image->setObjectName("Image1");
    image->setGeometry(kImage1Geometry);
    image->setPixmap(QPixmap(kImage1));
    image->setAccessibleName("Illustration" + colon() + " une tour de disques sur le premier emplacement");

    const ReadingMemos memos = {createMemo(kRegles, regles), createMemo(kRecursivite, recursivite),
                                createMemo(kAPropos, aPropos)};
    fillMemo(memos[0], kRegles);
    // Captured by value, because the lambda outlives this call; the lesson's memo is the context,
    // so the connection ends with it. An index of -1 gives a null page, which matches neither.
    QObject::connect(notebook, &QTabWidget::currentChanged, memos[1], [=](int index) {
        QWidget *page = notebook->widget(index);
        if (page == recursivite)
            fillMemo(memos[1], kRecursivite);
        else if (page == aPropos)
            fillMemo(memos[2], kAPropos);
    });
    return memos;
}

void fitReadingPages(const ReadingMemos &memos)
{
    for (QPlainTextEdit *memo : memos) {
        // Tabs every eight characters, as the lesson's layout and listing expect.
        memo->setTabStopDistance(8 * QFontMetricsF(memo->font()).horizontalAdvance(' '));
    }
    // These two have no scroll bar: all their text must show.
    for (QPlainTextEdit *memo : {memos[0], memos[2]}) {
        // Measured from the source text, not the memo's contents: the about memo is still empty
        // until its page is first opened.
        const MemoLayout &m = memo == memos[0] ? kRegles : kAPropos;
        setGeometryAtLeast(memo, m.geometry, {0, memoHeightForText(memo, m.geometry.width(), readText(m.text))});
    }
}
