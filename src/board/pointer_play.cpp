#include "board/pointer_play.h"

#include "board/board_view.h"
#include "board/disc_panel.h"
#include "typography/french_typography.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>

using hanoi::BoardPoint;
using hanoi::DISQUE;
using hanoi::PointerGesture;
using hanoi::PointerShape;
using hanoi::TOUR;
using Kind = PointerGesture::Kind;

// The disc being carried, drawn over the whole client area (over the
// notebook too) where the pointer has it, and the towers it may go to: their
// labels outlined, and the place where it would land on each marked, filled
// in while the pointer is over that tower. It takes no pointer events.
class DragPicture : public QWidget {
public:
    explicit DragPicture(QWidget *client) : QWidget(client)
    {
        setObjectName("DisqueEnMain");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    // `landing[t]` and `labels[t]` are empty for a tower it may not go to.
    void start(const QPixmap &disc, const QRect &home, const std::array<QRect, 4> &landing,
               const std::array<QRect, 4> &labels)
    {
        disc_ = disc;
        home_ = home;
        landing_ = landing;
        labels_ = labels;
        offset_ = {};
        over_ = 0;
        setGeometry(parentWidget()->rect());
        raise();
        show();
        update();
    }

    void moveTo(QPoint offset, TOUR over)
    {
        if (over != over_) {
            update(marked(landing_[over_]));
            update(marked(landing_[over]));
            over_ = over;
        }
        update(discRect());
        offset_ = offset;
        update(discRect());
    }

    void stop()
    {
        hide();
        disc_ = {};
    }

    // Where the disc is drawn now.
    QRect discRect() const { return home_.translated(offset_); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor highlight = palette().color(QPalette::Highlight);
        QColor faint = highlight;
        faint.setAlpha(70);
        for (TOUR t = 1; t <= 3; ++t) {
            if (landing_[t].isEmpty())
                continue;
            painter.setPen(QPen(highlight, 2));
            painter.setBrush(faint);
            painter.drawRoundedRect(QRectF(labels_[t]).adjusted(-3, -1, 3, 1), 3, 3);
            painter.setPen(QPen(highlight, 2, Qt::DashLine));
            painter.setBrush(t == over_ ? QBrush(faint) : QBrush(Qt::NoBrush));
            painter.drawRect(QRectF(landing_[t]).adjusted(1, 1, -1, -1));
        }
        painter.drawPixmap(discRect().topLeft(), disc_);
    }

private:
    // A landing place with its pen's width around it.
    static QRect marked(const QRect &r) { return r.isEmpty() ? r : r.adjusted(-2, -2, 2, 2); }

    QPixmap disc_;
    QRect home_;
    QPoint offset_;
    std::array<QRect, 4> landing_{};
    std::array<QRect, 4> labels_{};
    TOUR over_ = 0;
};

// "Tour 1 : disque 1 pris.", a no-break space before the colon as everywhere.
static QString pickUpText(TOUR tower, DISQUE disc)
{
    QString text = QStringLiteral("Tour ");
    text += QString::number(tower);
    text += colon();
    text += QLatin1String(" disque ");
    text += QString::number(disc);
    text += QLatin1String(" pris.");
    return text;
}

PointerPlay::PointerPlay(QWidget *client, const hanoi::Board &board, const std::array<DiscPanel *, 10> &discs,
                         const std::array<QLabel *, 4> &towerLabels, const std::array<std::uint16_t, 4> &axes,
                         const double &scale)
    : QWidget(client),
      board_(board),
      discs_(discs),
      towerLabels_(towerLabels),
      AXE(axes),
      scale_(scale),
      gesture_(hanoi::BOARD_TOP, QGuiApplication::styleHints()->startDragDistance())
{
    setObjectName("PlateauPointeur");
    // Hover moves too, for the pointer's shape.
    setMouseTracking(true);
    picture_ = new DragPicture(client);
    // The columns reach down to the labels, which a larger font makes taller.
    for (TOUR t = 1; t <= 3; ++t)
        towerLabels_[t]->installEventFilter(this);
    hide();
}

PointerPlay::~PointerPlay()
{
    watchApplication(false);
}

// In the board's pixels: the last row of the lowest label, drawn at the
// client area's scale.
double PointerPlay::labelBottom() const
{
    int bottom = 0;
    for (TOUR t = 1; t <= 3; ++t)
        bottom = std::max(bottom, towerLabels_[t]->geometry().bottom());
    return (bottom + 1) / scale_ - 1;
}

// Over the three columns, from the top of the board down to the labels'
// bottom edge, above the discs and the labels.
void PointerPlay::place()
{
    const double bottom = labelBottom();
    gesture_.setLabelBottom(bottom);
    const int top = qRound(hanoi::BOARD_TOP * scale_);
    int labels = 0;
    for (TOUR t = 1; t <= 3; ++t)
        labels = std::max(labels, towerLabels_[t]->geometry().bottom());
    setGeometry(0, top, qRound(hanoi::BOARD_WIDTH * scale_), labels - top + 1);
    raise();
}

// The pointer moves as far on screen before a disc follows it, whatever
// the scale.
void PointerPlay::scaleChanged()
{
    gesture_.setDragDistance(QGuiApplication::styleHints()->startDragDistance() / scale_);
    if (isVisible())
        place();
}

void PointerPlay::setActive(bool active)
{
    if (!active) {
        cancel();
        hide();
        return;
    }
    place();
    show();
    showShape(last_);
}

void PointerPlay::cancel()
{
    if (gesture_.cancel())
        endDrag();
    watchApplication(false);
    showShape(last_);
}

void PointerPlay::boardChanged()
{
    if (gesture_.underWay())
        cancel();
    else if (underMouse())
        showShape(last_);
}

BoardPoint PointerPlay::boardPoint(const QMouseEvent *event) const
{
    // The client area's pixels are the board's times its scale.
    const QPointF p = (event->position() + QPointF(pos())) / scale_;
    return {p.x(), p.y()};
}

void PointerPlay::mousePressEvent(QMouseEvent *event)
{
    press(event);
}

// A quick second click comes as a double click: it is a click all the same.
void PointerPlay::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!gesture_.underWay())
        press(event);
}

void PointerPlay::press(const QMouseEvent *event)
{
    const BoardPoint p = boardPoint(event);
    last_ = p;
    // A second button during a gesture ends it. Only the left button (or a
    // finger) starts one.
    if (!gesture_.underWay() && (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton))
        return;
    apply(gesture_.press(p, board_), p);
    watchApplication(gesture_.underWay());
}

void PointerPlay::mouseMoveEvent(QMouseEvent *event)
{
    const BoardPoint p = boardPoint(event);
    last_ = p;
    if (gesture_.underWay() && !(event->buttons() & Qt::LeftButton)) {
        // The button was let go where this widget could not see it.
        cancel();
        return;
    }
    if (gesture_.underWay())
        apply(gesture_.move(p, board_), p);
    showShape(p);
}

void PointerPlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const BoardPoint p = boardPoint(event);
    last_ = p;
    const PointerGesture::Result result = gesture_.release(p, board_);
    watchApplication(false);
    apply(result, p);
    showShape(p);
}

void PointerPlay::hideEvent(QHideEvent *event)
{
    cancel();
    QWidget::hideEvent(event);
}

void PointerPlay::apply(const PointerGesture::Result &result, BoardPoint p)
{
    switch (result.kind) {
    case Kind::Nothing:
    case Kind::PickedUp:  // nothing shows until the pointer moves away
        break;
    case Kind::DragStarted:
        startDrag(result, p);
        break;
    case Kind::DragMoved:
        offset_ = QPoint(qRound(result.offset.x * scale_), qRound(result.offset.y * scale_));
        picture_->moveTo(offset_, hanoi::columnAt(p, labelBottom()));
        break;
    case Kind::Move:
    case Kind::Refused:
    case Kind::SentBack: {
        // The disc is back in its widget before the window moves it or says
        // why not; where it was let go, it glides from.
        const QRect at = carried_ ? discs_[carried_]->geometry().translated(offset_) : QRect();
        endDrag();
        emit dropped(result.kind == Kind::SentBack ? result.tower : result.mvt.T1,
                     result.kind == Kind::SentBack ? TOUR(0) : result.mvt.T2, at);
        break;
    }
    case Kind::Click:
        emit towerClicked(result.tower);
        break;
    case Kind::Cancelled:
        if (result.dragCancelled)
            endDrag();
        break;
    }
}

// The disc leaves its widget, which keeps its place, hidden, and is drawn
// where the pointer has it.
void PointerPlay::startDrag(const PointerGesture::Result &result, BoardPoint p)
{
    DiscPanel *panel = discs_[result.disc];
    std::array<QRect, 4> landing{}, labels{};
    for (TOUR t = 1; t <= 3; ++t)
        if (result.allowed[t]) {
            const int level = board_.HAUTEUR[t] + 1;
            const int halfWidth = hanoi::discHalfWidth(result.disc);
            landing[t] = scaledRect(
                QRect(AXE[t] - halfWidth, BASE - level * DISCEPAISSEUR, 2 * halfWidth, DISCEPAISSEUR), scale_);
            labels[t] = towerLabels_[t]->geometry();
        }
    picture_->start(panel->grab(), panel->geometry(), landing, labels);
    offset_ = QPoint(qRound(result.offset.x * scale_), qRound(result.offset.y * scale_));
    picture_->moveTo(offset_, hanoi::columnAt(p, labelBottom()));
    carried_ = result.disc;
    panel->hide();
    emit said(pickUpText(result.tower, result.disc));
}

void PointerPlay::endDrag()
{
    picture_->stop();
    if (carried_ != 0)
        discs_[carried_]->setVisible(carried_ <= board_.N);
    carried_ = 0;
}

// While a gesture is under way, what happens elsewhere in the program:
// Escape, the window losing the focus, a pop-up list opening, the button let
// go over another widget.
void PointerPlay::watchApplication(bool watch)
{
    if (watch == watching_)
        return;
    watching_ = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool PointerPlay::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // A tower label moved or changed size.
        if (isVisible() && !gesture_.underWay() && watched->isWidgetType()
            && std::find(towerLabels_.begin() + 1, towerLabels_.end(), watched) != towerLabels_.end())
            place();
        break;
    case QEvent::KeyPress:
        // Escape drops nothing, and goes on to do what it does anyway.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && gesture_.underWay())
            cancel();
        break;
    case QEvent::WindowDeactivate:
        if (watched == window())
            cancel();
        break;
    case QEvent::Show:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->windowType() == Qt::Popup)
            cancel();
        break;
    case QEvent::MouseButtonRelease:
        // (The platform's window sees every release first: only widgets count.)
        if (watched != this && watched->isWidgetType()
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            cancel();
        break;
    default:
        break;
    }
    return false;
}

void PointerPlay::showShape(BoardPoint p)
{
    const PointerShape shape = isVisible() ? gesture_.shapeAt(p, board_) : PointerShape::Arrow;
    if (shape == shape_)
        return;
    shape_ = shape;
    switch (shape) {
    case PointerShape::Arrow:
        unsetCursor();
        break;
    case PointerShape::OpenHand:
        setCursor(Qt::OpenHandCursor);
        break;
    case PointerShape::ClosedHand:
        setCursor(Qt::ClosedHandCursor);
        break;
    }
}
