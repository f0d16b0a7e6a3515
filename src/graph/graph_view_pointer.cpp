// The graph under the pointer: a position's words in a tool tip, the wheel
// zooming, a drag panning, a click moving to a neighbouring position.
#include "graph/graph_view.h"

#include "graph/graph_texts.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

// The hit radius is in pixels while the points are in the graph's own units, hence the division by
// the scale: 8 pixels at a scale of 400 search within 0.02. An answer also tells the callers that
// graph_ is set.
std::optional<std::uint32_t> GraphView::positionNear(QPointF p) const
{
    if (!graph_)
        return std::nullopt;
    return hanoi::nearestPoint(graph_->points(), viewport_.toGraph({p.x(), p.y()}), hitRadius() / viewport_.scale());
}

bool GraphView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        showPositionTip(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

// The position under the pointer, in words, with its distance to the goal.
void GraphView::showPositionTip(QPoint p, QPoint global)
{
    const std::optional<std::uint32_t> near = positionNear(p);
    if (!near) {
        QToolTip::hideText();
        return;
    }
    const hanoi::Board board = hanoi::boardAt(graph_->discs(), *near);
    const QPointF c = pointAt(*near);
    const int r = int(std::ceil(hitRadius()));
    // The square, 2r wide around the position, is the tip's area: Qt hides the tip once the
    // pointer leaves it.
    QToolTip::showText(global, positionText(board, graph_->distances()[*near], QLatin1Char('\n')), this,
                       QRect(c.toPoint() - QPoint(r, r), QSize(2 * r, 2 * r)));
}

void GraphView::wheelEvent(QWheelEvent *event)
{
    // A purely sideways turn zooms too.
    const int notches = event->angleDelta().y() ? event->angleDelta().y() : event->angleDelta().x();
    if (!graph_ || notches == 0) {
        event->ignore();
        return;
    }
    const QPointF p = event->position();
    // The delta counts 120 for one notch of an ordinary wheel: 120 multiplies the zoom by
    // ZOOM_STEP, -120 divides by it, and a fine wheel's 60 gives its square root.
    viewport_.zoomAt({p.x(), p.y()}, std::pow(hanoi::ZOOM_STEP, notches / 120.0));
    zoomChanged();
    event->accept();
}

void GraphView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    dragging_ = false;
    pressAt_ = lastAt_ = event->position().toPoint();
}

void GraphView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (pressed_ && (event->buttons() & Qt::LeftButton)) {
        // Measured from the press, so that a slight tremble still counts as a click; once begun,
        // the drag lasts until the release, even back at its start.
        if (!dragging_ && (p - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            setCursor(Qt::ClosedHandCursor);
        }
        if (dragging_) {
            // lastAt_ is still the press point at the first pan, so the distance covered before
            // the threshold is not lost.
            panBy(p.x() - lastAt_.x(), p.y() - lastAt_.y());
            lastAt_ = p;
        }
        return;
    }
    // A hand over a position that a click moves to.
    bool reachable = false;
    if (graph_ && marks_.manual) {
        const hanoi::Neighbours next = hanoi::neighboursOf(graph_->discs(), marks_.current);
        const double r = hitRadius();
        for (std::uint8_t k = 0; k < next.count && !reachable; ++k) {
            const QPointF c = pointAt(next.list[k].index);
            // Hit circles may overlap when points are close: the neighbour must also be the
            // nearest position, the one a click would pick. The cheap distance test spares most
            // searches.
            reachable = std::hypot(c.x() - p.x(), c.y() - p.y()) <= r && positionNear(p) == next.list[k].index;
        }
    }
    if (reachable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void GraphView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressed_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    // The release that ends a drag asks for no move.
    if (dragging_) {
        dragging_ = false;
        unsetCursor();
        return;
    }
    const std::optional<std::uint32_t> near = positionNear(event->position());
    if (!near || !marks_.manual)
        return;
    // Only the signal goes out; marks_ stays as it is until setMarks brings the new position.
    if (const std::optional<hanoi::MVT> move = hanoi::moveBetween(graph_->discs(), marks_.current, *near))
        emit moveAsked(*move);
}
