// The views' text size, apart from the board's: steps of a table, the
// docked views as wide as their text asks, never larger than the screen
// holds.

#include "window/view_docks.h"

#include "widgets/docked_view.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFont>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>
#include <array>

namespace {

// The views' text sizes, in percent of the window's font; 100 % at step 0.
constexpr std::array<int, 9> kPercents{70, 85, 100, 120, 140, 170, 200, 250, 300};
constexpr int kStepOf100 = 2;

}  // namespace

static_assert(ViewDocks::kLargestStep - ViewDocks::kSmallestStep + 1 == int(kPercents.size()));
static_assert(kPercents[std::size_t(kStepOf100)] == 100 && kStepOf100 == -ViewDocks::kSmallestStep);

int ViewDocks::textPercent() const
{
    return kPercents[std::size_t(textStep_ - kSmallestStep)];
}

bool ViewDocks::setTextStep(int step)
{
    step = std::clamp(step, int(kSmallestStep), int(kLargestStep));
    if (step == textStep_)
        return false;
    const int before = textStep_;
    textStep_ = step;
    applyTextSize();
    fitTextToScreen();
    // A docked view as wide as its text asks, the window growing for it
    // where the screen has room.
    QList<QDockWidget *> docked;
    QList<int> widths;
    for (const Docked &d : docks_)
        if (d.open && !d.dock->isFloating()) {
            docked.push_back(d.dock);
            widths.push_back(d.dock->sizeHint().width());
        }
    if (!docked.isEmpty()) {
        window_->resizeDocks(docked, widths, Qt::Horizontal);
        fitRoom();
    }
    return textStep_ != before;
}

// Text so large that the open views' least size leaves the screen is made
// smaller until they fit.
void ViewDocks::fitTextToScreen()
{
    const QRect available = window_->screen()->availableGeometry();
    const QSize most = available.size() - (window_->frameGeometry().size() - window_->size());
    // Measured with the window's least size left alone: laid out, a window
    // smaller than its least size grows at once, off the screen.
    QLayout *layout = window_->layout();
    const QLayout::SizeConstraint constraint = layout->sizeConstraint();
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    const auto fits = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout->invalidate();
        layout->activate();
        const QSize least = layout->totalMinimumSize();
        if (least.width() > most.width() || least.height() > most.height())
            return false;
        for (const Docked &d : docks_)
            if (d.open && d.dock->isFloating()
                && (d.dock->minimumSizeHint().width() > most.width() || d.dock->minimumSizeHint().height() > most.height()))
                return false;
        return true;
    };
    while (textStep_ > 0 && !fits()) {
        --textStep_;
        applyTextSize();
    }
    layout->setSizeConstraint(constraint);
}

void ViewDocks::applyTextSize()
{
    for (const Docked &d : docks_) {
        if (textStep_ == 0) {
            d.view->setFont(QFont());  // the window's, as it changes
            continue;
        }
        QFont font = window_->font();
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * textPercent() / 100.0);
        else
            font.setPixelSize(std::max(1, font.pixelSize() * textPercent() / 100));
        d.view->setFont(font);
    }
}
