/*
 * Builds the manual mode's page and later refits it to its font. Both steps read places and
 * captions from `kMoveButtonLayouts`, and buttons are stored by source and target tower, so a
 * layout index leads to its button. Creation must come first, since fitting uses the buttons and
 * the coach it made.
 */
#include "window/manual_page.h"

#include "coaching/manual_coach.h"
#include "widgets/layout_fit.h"
#include "window/window_layout.h"

#include <QPushButton>

#include <algorithm>

namespace {

constexpr QSize kMoveButtonSize{120, 25};

}  // namespace

ManualPage createManualPage(QWidget *page, const hanoi::Board &board)
{
    ManualPage manual;
    for (const MoveButtonLayout &b : kMoveButtonLayouts) {
        auto *button = new QPushButton(b.caption, page);
        button->setObjectName(b.name);
        // Widened, never narrowed, when the font needs more room for the caption.
        const int width = std::max(kMoveButtonSize.width(), button->sizeHint().width());
        button->setGeometry(b.left, b.top, width, kMoveButtonSize.height());
        manual.ButtonMvt[b.T1][b.T2] = button;
        // Said "Tour 1 vers Tour 2": a screen reader spells "-->" out.
        button->setAccessibleName(QString("Tour %1 vers Tour %2").arg(b.T1).arg(b.T2));
        button->setToolTip(QString("Touches %1 puis %2").arg(b.T1).arg(b.T2));
    }

    manual.coach = new ManualCoach(page, board);

    // Tab goes through the page in reading order.
    QWidget *previous = nullptr;
    for (int i : kMoveButtonReadingOrder) {
        QWidget *button = manual.ButtonMvt[kMoveButtonLayouts[i].T1][kMoveButtonLayouts[i].T2];
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }
    // The coach's controls follow the last move button; `previous` is null here if the reading
    // order is empty.
    QWidget::setTabOrder(previous, manual.coach->firstControl());
    return manual;
}

void fitManualPage(const ManualPage &page)
{
    const auto moveButton = [&page](int i) {
        const MoveButtonLayout &b = kMoveButtonLayouts[i];
        QPushButton *button = page.ButtonMvt[b.T1][b.T2];
        // Starts from the designed place, not the button's present geometry, so repeated fittings
        // do not add up.
        return Placed{button, QRect(QPoint(b.left, b.top), kMoveButtonSize), sizeForCaption(button, b.caption)};
    };
    // Tries the coach's rows beside the move buttons first, then below them.
    for (bool beside : {true, false}) {
        PlacedRows manual{{moveButton(0), moveButton(2), moveButton(4)},
                          {moveButton(1), moveButton(3), moveButton(5)}};
        const PlacedRows coach = page.coach->rows(beside);
        // Beside, the coach must give at least three rows: two extend the buttons' rows and the
        // third stands under them.
        if (beside) {
            manual[0].insert(manual[0].end(), coach[0].begin(), coach[0].end());
            manual[1].insert(manual[1].end(), coach[1].begin(), coach[1].end());
            manual.push_back(coach[2]);
        } else {
            manual.insert(manual.end(), coach.begin(), coach.end());
        }
        flowRows(manual);
        // The first arrangement that fits ends the loop; after the stacked one nothing else is
        // tried.
        if (fitRowsInWidth(manual, kPageWidth - kPageBottomMargin, kSideGap))
            break;
    }
}
