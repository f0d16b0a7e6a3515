// Where the execution window opens and how it is laid out there: beside
// the main window, in a strip beside it, or where it covers the least.
#include "execution/execution_window.h"

#include "execution/listing_delegate.h"
#include "widgets/second_window_place.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

// Wide, the tree beside the procedure and the steps in one row; narrow (a
// strip beside the main window), the tree above and the steps in two rows.
void ExecutionWindow::setNarrow(bool narrow)
{
    layout_->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QWidget *const buttons[] = {ReculeUneInstruction, AvanceUneInstruction, BoutonRetour, BoutonLectureInstructions};
    for (QWidget *b : buttons)
        steps_->removeWidget(b);
    for (int i = 0; i < 4; ++i)
        steps_->addWidget(buttons[i], narrow ? i / 2 : 0, narrow ? i % 2 : i);
    layout_->activate();
}

// Room for the listing's longest line and the tree's rows at the font.
QSize ExecutionWindow::wantedSize() const
{
    const QFontMetrics metrics = fontMetrics();
    int listing = 0;
    for (const QString &line : listingLines(Listing::PseudoCode, lessonListing()))
        listing = std::max(listing, metrics.horizontalAdvance(line));
    listing += codeRows_->marginWidth(metrics) + 6 * metrics.averageCharWidth();
    const int width = std::max(kInitialSize.width(), 2 * listing + 18);
    const int height = std::max(kInitialSize.height(), 36 * metrics.lineSpacing());
    return {width, height};
}

// Beside the main window where the screen has room, else where it covers
// the least of the towers, their labels and the notebook's page; its frame,
// title bar included, inside the screen. Then it keeps the place and size
// the pupil gives it.
void ExecutionWindow::place()
{
    placed_ = true;
    const QRect main = mainWindow_->frameGeometry();
    const QRect inside = mainWindow_->geometry();
    const QMargins margins(inside.left() - main.left(), inside.top() - main.top(), main.right() - inside.right(),
                           main.bottom() - inside.bottom());
    const QRect available = mainWindow_->screen()->availableGeometry();
    const std::vector<QRect> keepClear = keepClear_ ? keepClear_() : std::vector<QRect>{};
    // Wide beside the main window; else a narrow strip beside it; else wide
    // where it covers the least.
    setNarrow(false);
    // Side by side, the tree and the procedure each need most of their room.
    const QSize wanted = wantedSize().expandedTo(layout_->totalMinimumSize());
    const QSize least = QSize(wanted.width() * 3 / 4, std::min(wanted.height(), 400)).expandedTo(layout_->totalMinimumSize());
    SecondWindowPlace at = secondWindowPlace(available, main, margins, wanted, least, keepClear);
    if (!at.beside) {
        setNarrow(true);
        const QSize narrowLeast = layout_->totalMinimumSize().expandedTo({0, std::min(wanted.height(), 400)});
        // As tall as the screen: the tree takes the upper half.
        const SecondWindowPlace strip = secondWindowPlace(
            available, main, margins, {narrowLeast.width(), available.height()}, narrowLeast, keepClear);
        if (strip.beside)
            at = strip;
        else
            setNarrow(false);
    }
    // A window its controls make larger than asked is kept inside the
    // screen all the same.
    QRect contents = at.contents;
    contents.setSize(contents.size().expandedTo(minimumSizeHint()).boundedTo(available.size() - QSize(
        margins.left() + margins.right(), margins.top() + margins.bottom())));
    contents.moveRight(std::min(contents.right(), available.right() - margins.right()));
    contents.moveBottom(std::min(contents.bottom(), available.bottom() - margins.bottom()));
    setGeometry(contents);
}
