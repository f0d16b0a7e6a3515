#include "window/view_docks.h"

#include "widgets/docked_view.h"
#include "widgets/scaled_room.h"
#include "window/window_layout.h"
#include "window_room.h"

#include <QApplication>
#include <QDataStream>
#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <array>
#include <optional>

namespace {

// The version of the views' places kept between runs.
constexpr int kStateVersion = 1;

hanoi::Area area(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

bool onAScreen(const QRect &frame)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen *s) { return s->availableGeometry().contains(frame); });
}

// The frame a kept geometry had, as QWidget::saveGeometry() writes it
// (a mark, the format's version, then the frame); none if it is not one.
std::optional<QRect> keptFrame(const QByteArray &geometry)
{
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 mark = 0;
    quint16 major = 0, minor = 0;
    QRect frame;
    stream >> mark >> major >> minor >> frame;
    if (stream.status() != QDataStream::Ok || mark != 0x1D9D0CB || !frame.isValid())
        return std::nullopt;
    return frame;
}

}  // namespace

ViewDocks::ViewDocks(QMainWindow *window, Areas keepClear, PageFocus pageFocus)
    : QObject(window), window_(window), keepClear_(std::move(keepClear)), pageFocus_(std::move(pageFocus))
{
    // The views open from their buttons and keys: no menu of docks to
    // show one empty or out of turn.
    window_->setContextMenuPolicy(Qt::NoContextMenu);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now)
            return;
        const QWidget *central = window_->centralWidget();
        if (central && central->isAncestorOf(now)) {
            lastOnPage_ = now;
            return;
        }
        for (Docked &d : docks_)
            if (d.view->isAncestorOf(now))
                d.lastFocus = now;
    });
}

ViewDocks::Docked *ViewDocks::find(const QObject *dockOrView)
{
    for (Docked &d : docks_)
        if (d.dock == dockOrView || d.view == dockOrView)
            return &d;
    return nullptr;
}

const ViewDocks::Docked *ViewDocks::find(const QObject *dockOrView) const
{
    return const_cast<ViewDocks *>(this)->find(dockOrView);
}

QDockWidget *ViewDocks::add(DockedView *view, const char *dockName)
{
    auto *dock = new QDockWidget(view->windowTitle(), window_);
    dock->setObjectName(dockName);
    // A view that changes its title (a pupil's program shown) retitles its dock.
    connect(view, &QWidget::windowTitleChanged, dock, &QWidget::setWindowTitle);
    dock->setAllowedAreas(Qt::RightDockWidgetArea);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                      | QDockWidget::DockWidgetFloatable);
    // Floating, it keeps the window's font.
    dock->setAttribute(Qt::WA_WindowPropagation);
    dock->hide();
    view->putIn(dock);
    window_->addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
    dock->hide();
    dock->installEventFilter(this);
    docks_.push_back({dock, view, false, false, {}});
    // Floated by its title's button or a double click, not dragged: where
    // it covers nothing. Docked again: room for it.
    connect(dock, &QDockWidget::topLevelChanged, this, [this, dock](bool floating) {
        // Not the places kept, laid out before the window shows.
        if (!window_->isVisible())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, dock, floating] {
                // The window back to its size first: the board where it stays.
                fitRoom();
                if (floating && QApplication::mouseButtons() == Qt::NoButton)
                    placeFloating(dock, true);
                if (Docked *d = find(dock))
                    d->placed = floating;
            },
            Qt::QueuedConnection);
    });
    applyTextSize();
    return dock;
}

bool ViewDocks::isOpen(const DockedView *view) const
{
    const Docked *d = find(view);
    return d && d->open;
}

void ViewDocks::open(DockedView *view)
{
    Docked *d = find(view);
    if (!d)
        return;
    d->open = true;
    view->show();  // its contents, then its dock
    arrange(d->dock);
    fitTextToScreen();
    fitRoom();
    // Once its texts are laid out at their width, the view may need more.
    QMetaObject::invokeMethod(this, &ViewDocks::fitRoom, Qt::QueuedConnection);
    if (d->dock->isFloating()) {
        // Where the pupil put it in this run it stays, if on the screen.
        placeFloating(d->dock, !d->placed);
        d->placed = true;
    }
    focusView(*d);
}

void ViewDocks::focusView(Docked &d)
{
    d.dock->raise();  // its tab in front
    if (d.dock->isFloating())
        d.dock->activateWindow();
    QWidget *target = d.lastFocus && d.lastFocus->isVisibleTo(d.view) && d.lastFocus->isEnabled()
                          ? d.lastFocus.data()
                          : d.view->firstFocus();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

DockedView *ViewDocks::focusNext(bool forward)
{
    std::vector<Docked *> stops;
    for (Docked &d : docks_)
        if (d.open)
            stops.push_back(&d);
    const QWidget *focus = QApplication::focusWidget();
    int at = 0;  // 0 the page, then the open views in order
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (focus && (stops[i]->dock == focus || stops[i]->dock->isAncestorOf(focus)))
            at = int(i) + 1;
    const int count = int(stops.size()) + 1;
    const int next = (at + (forward ? 1 : count - 1)) % count;
    if (next == 0) {
        focusPage();
        return nullptr;
    }
    focusView(*stops[std::size_t(next - 1)]);
    return stops[std::size_t(next - 1)]->view;
}

void ViewDocks::focusPage()
{
    window_->activateWindow();
    QWidget *target = lastOnPage_ && lastOnPage_->isVisible() && lastOnPage_->isEnabled()
                              && lastOnPage_->focusPolicy() != Qt::NoFocus
                          ? lastOnPage_.data()
                          : pageFocus_();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

// Opening a view, the dock takes its room from the board; here the window
// grows by that room, as far as the screen allows, and taller if the views
// need it, moving left or up to stay on the screen. With none docked, it has
// its size and place from before they opened.
void ViewDocks::fitRoom()
{
    if (fitting_ || !window_->isVisible())
        return;
    if (window_->isMaximized() || window_->isFullScreen()) {
        // The window cannot grow: the views make do with what it has.
        leaveTheBoardItsLeastWidth();
        return;
    }
    fitting_ = true;
    const bool docked = std::any_of(docks_.begin(), docks_.end(),
                                    [](const Docked &d) { return d.open && !d.dock->isFloating(); });
    if (!docked) {
        if (!before_.isNull()) {
            // Its least size without them, first.
            window_->layout()->invalidate();
            window_->layout()->activate();
            window_->resize(before_.size());
            window_->move(before_.topLeft());
            before_ = {};
        }
        fitting_ = false;
        return;
    }
    if (before_.isNull())
        before_ = QRect(window_->pos(), window_->size());
    QLayout *layout = window_->layout();
    layout->invalidate();
    layout->activate();
    const int beside = window_->width() - window_->centralWidget()->width();
    const QRect available = window_->screen()->availableGeometry();
    const QSize frame = window_->frameGeometry().size() - window_->size();
    const QSize most = available.size() - frame;
    // One above the other, the views get the height they ask for, as far as
    // the screen allows.
    int stacked = 0, count = 0;
    for (const Docked &d : docks_)
        if (d.open && !d.dock->isFloating() && !d.dock->visibleRegion().isEmpty()) {
            stacked += d.dock->sizeHint().height();
            ++count;
        }
    const int menu = window_->height() - window_->centralWidget()->height();
    const int separator = window_->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window_);
    const int tall = count > 1 ? menu + stacked + (count - 1) * separator : 0;
    const QSize wanted(before_.width() + beside,
                       std::max({before_.height(), window_->minimumSizeHint().height(), tall}));
    const QSize size = wanted.boundedTo(most).expandedTo(before_.size().boundedTo(most));
    const QPoint at(std::clamp(before_.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width() - frame.width())),
                    std::clamp(before_.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height() - frame.height())));
    if (size != window_->size())
        window_->resize(size);
    if (at != window_->pos())
        window_->move(at);
    leaveTheBoardItsLeastWidth();
    fitting_ = false;
}

// Where the screen is too narrow for the board at its least scale beside
// the views, they narrow down to their own least width for it, so that the
// towers stay in sight.
void ViewDocks::leaveTheBoardItsLeastWidth()
{
    window_->layout()->activate();
    const int least = int(std::ceil(kClientWidth * ScaledRoom::kLeastScale));
    const int lacking = least - window_->centralWidget()->width();
    if (lacking <= 0)
        return;
    QList<QDockWidget *> docked;
    QList<int> widths;
    for (const Docked &d : docks_)
        if (d.open && !d.dock->isFloating()) {
            docked.push_back(d.dock);
            widths.push_back(std::max(d.dock->minimumSizeHint().width(), d.dock->width() - lacking));
        }
    if (!docked.isEmpty())
        window_->resizeDocks(docked, widths, Qt::Horizontal);
}

// A view closed: the views left docked as wide as they ask again (the
// dock area kept the widest's width), and the window as it was with them.
void ViewDocks::giveRoomBack()
{
    QList<QDockWidget *> docked;
    QList<int> widths;
    for (const Docked &d : docks_)
        if (d.open && !d.dock->isFloating()) {
            docked.push_back(d.dock);
            widths.push_back(d.dock->sizeHint().width());
        }
    if (!docked.isEmpty())
        window_->resizeDocks(docked, widths, Qt::Horizontal);
    fitRoom();
}

QSize ViewDocks::grown() const
{
    return before_.isNull() ? QSize() : window_->size() - before_.size();
}

void ViewDocks::arrange(QDockWidget *opening)
{
    if (opening->isFloating())
        return;
    std::vector<QDockWidget *> others;
    for (const Docked &d : docks_)
        if (d.dock != opening && d.open && !d.dock->isFloating())
            others.push_back(d.dock);
    if (others.empty())
        return;
    QDockWidget *other = others.back();
    const QRect available = window_->screen()->availableGeometry();
    const int frame = window_->frameGeometry().height() - window_->height();
    const int menu = window_->menuWidget() ? window_->menuWidget()->sizeHint().height() : 0;
    const int separator = window_->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window_);
    int all = opening->minimumSizeHint().height();
    for (const QDockWidget *d : others)
        all += d->minimumSizeHint().height() + separator;
    const bool fits = all <= available.height() - frame - menu;
    const QList<QDockWidget *> tabs = window_->tabifiedDockWidgets(opening);
    const bool tabbed = std::any_of(others.begin(), others.end(), [&](QDockWidget *d) { return tabs.contains(d); });
    if (!fits && !tabbed) {
        window_->tabifyDockWidget(other, opening);
    } else if (fits) {
        if (tabbed)
            window_->splitDockWidget(other, opening, Qt::Vertical);
        // Each its share of the height, as they ask.
        QList<QDockWidget *> column;
        QList<int> heights;
        for (QDockWidget *d : others) {
            column.push_back(d);
            heights.push_back(d->sizeHint().height());
        }
        column.push_back(opening);
        heights.push_back(opening->sizeHint().height());
        window_->resizeDocks(column, heights, Qt::Vertical);
    }
}

void ViewDocks::placeFloating(QDockWidget *dock, bool clearOfBoard)
{
    if (!dock->isFloating() || !dock->isVisible())
        return;
    std::vector<QRect> keepClear = keepClear_();
    for (const Docked &d : docks_)
        if (d.dock != dock && d.open && d.dock->isFloating() && d.dock->isVisible())
            keepClear.push_back(d.dock->frameGeometry());
    const QRect frame = dock->frameGeometry();
    const bool covers = clearOfBoard && std::any_of(keepClear.begin(), keepClear.end(),
                                                    [&](const QRect &r) { return r.intersects(frame); });
    if (!covers && onAScreen(frame))
        return;
    const QRect available = window_->screen()->availableGeometry();
    const QSize border = frame.size() - dock->size();
    const QSize preferred = dock->sizeHint() + border, least = dock->minimumSizeHint() + border;
    std::vector<hanoi::Area> areas;
    for (const QRect &r : keepClear)
        areas.push_back(area(r));
    const QPoint near = window_->frameGeometry().center();
    const hanoi::Area placed = hanoi::placeWindow(area(available), areas, {preferred.width(), preferred.height()},
                                                  {least.width(), least.height()}, near.x(), near.y());
    dock->resize(placed.width - border.width(), placed.height - border.height());
    dock->move(placed.x, placed.y);
}

QByteArray ViewDocks::saveGeometry()
{
    for (Docked &d : docks_)
        if (d.open)
            d.view->hide();
    fitRoom();
    return window_->saveGeometry();
}

QByteArray ViewDocks::saveState() const
{
    return window_->saveState(kStateVersion);
}

void ViewDocks::restore(const QByteArray &geometry, const QByteArray &state)
{
    const QPoint designedAt = window_->pos();
    const QSize designedSize = window_->size();
    // Kept off every screen (another screen's, or another program's), it
    // would come back somewhere the toolkit chooses: the designed place.
    const std::optional<QRect> frame = keptFrame(geometry);
    const QList<QScreen *> screens = QGuiApplication::screens();
    const bool seen = frame && std::any_of(screens.begin(), screens.end(), [&](const QScreen *s) {
                          return s->availableGeometry().intersects(*frame);
                      });
    if (!geometry.isEmpty() && (!seen || !window_->restoreGeometry(geometry) || !onAScreen(window_->geometry()))) {
        window_->setWindowState(Qt::WindowNoState);
        window_->resize(designedSize);
        window_->move(designedAt);
    }
    if (!state.isEmpty())
        window_->restoreState(state, kStateVersion);
    // The views open when asked for, each where it was.
    for (Docked &d : docks_) {
        d.open = false;
        d.dock->hide();
    }
}

bool ViewDocks::eventFilter(QObject *watched, QEvent *event)
{
    Docked *d = find(watched);
    if (!d || d->dock != watched)
        return false;
    if (event->type() == QEvent::Show && !d->open && window_->isVisible()) {
        // Shown by other means than open() (not while the places kept are
        // laid out, before the window shows).
        d->open = true;
        d->view->show();
        QMetaObject::invokeMethod(this, &ViewDocks::fitRoom, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Close && d->open) {
        // Its title's button, Escape, or the view hidden: the focus in it
        // goes back to the page, not to the next control along.
        d->open = false;
        const QWidget *focus = QApplication::focusWidget();
        if (focus && d->dock->isAncestorOf(focus))
            focusPage();
        QMetaObject::invokeMethod(this, &ViewDocks::giveRoomBack, Qt::QueuedConnection);
    }
    return false;
}
