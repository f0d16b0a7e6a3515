// The paths drawn on the graph (the solution, the hint's, the pupil's own
// trail): only their segments near what is repainted.
#include "graph/graph_view.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// The segments of a path that never comes back on itself (the solution, the
// hint's) that reach the region, in runs of consecutive segments: a repaint
// of part of the view draws there exactly what a repaint of all of it would.
void GraphView::drawSegments(QPainter &painter, const QRegion &region, const std::vector<std::uint32_t> &path,
                             std::size_t first, std::size_t last, const QColor &colour, double width) const
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double reach = width / 2 + 1;
    const QRect bounds = region.boundingRect();
    QPolygonF run;
    const auto flush = [&] {
        if (run.size() > 1)
            painter.drawPolyline(run);
        run.clear();
    };
    for (std::size_t i = first; i < last && i + 1 < path.size(); ++i) {
        const QPointF a = pointAt(path[i]), b = pointAt(path[i + 1]);
        const QRect r = QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect();
        if (!r.intersects(bounds) || !region.intersects(r)) {
            flush();
            continue;
        }
        if (run.isEmpty())
            run << a;
        run << b;
    }
    flush();
}

// A path drawn exactly as drawSegments draws it, its corners telling which
// of its segments can reach the region: along each straight piece between
// two corners, only those near where the piece crosses the region's bounds
// are looked at, so that a repaint walks the few corners and the segments
// there, not the whole path.
void GraphView::drawCorners(QPainter &painter, const QRegion &region, const std::vector<std::uint32_t> &path,
                            const std::vector<std::size_t> &corners, const QColor &colour, double width) const
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double reach = width / 2 + 1;
    const QRect bounds = region.boundingRect();
    const QRectF near = QRectF(bounds).adjusted(-reach - 2, -reach - 2, reach + 2, reach + 2);
    const std::size_t size = path.size();
    QPolygonF run;
    std::size_t next = 0;  // the segment that continues the run
    const auto flush = [&] {
        if (run.size() > 1)
            painter.drawPolyline(run);
        run.clear();
    };
    for (std::size_t c = corners.size(); c-- > 1;) {
        // Positions first .. last of the path, in its order.
        const std::size_t first = size - 1 - corners[c], last = size - 1 - corners[c - 1];
        const QPointF a = pointAt(path[first]), b = pointAt(path[last]);
        // Where the line from a to b is inside `near` (Liang and Barsky).
        double t0 = 0, t1 = 1;
        const double d[2] = {b.x() - a.x(), b.y() - a.y()};
        const double lo[2] = {near.left() - a.x(), near.top() - a.y()};
        const double hi[2] = {near.right() - a.x(), near.bottom() - a.y()};
        bool crosses = true;
        for (int axis = 0; axis < 2 && crosses; ++axis) {
            if (d[axis] == 0) {
                crosses = lo[axis] <= 0 && 0 <= hi[axis];
                continue;
            }
            double enter = lo[axis] / d[axis], leave = hi[axis] / d[axis];
            if (enter > leave)
                std::swap(enter, leave);
            t0 = std::max(t0, enter);
            t1 = std::min(t1, leave);
            crosses = t0 <= t1;
        }
        if (!crosses)
            continue;
        const double steps = double(last - first);
        const std::size_t from = first + std::size_t(std::max(0.0, std::floor(t0 * steps) - 1));
        const std::size_t to = std::min(last, first + std::size_t(std::ceil(t1 * steps) + 1));
        for (std::size_t i = from; i < to; ++i) {
            const QPointF p = pointAt(path[i]), q = pointAt(path[i + 1]);
            const QRect r = QRectF(p, q).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect();
            if (!r.intersects(bounds) || !region.intersects(r)) {
                flush();
                continue;
            }
            if (run.isEmpty() || i != next) {
                flush();
                run << p;
            }
            run << q;
            next = i + 1;
        }
    }
    flush();
}

// Each segment of the pupil's path once, in the order first played: a move
// played back and forth again and again costs one segment, and a repaint of
// part of the view draws there what a repaint of all of it would.
void GraphView::drawTrail(QPainter &painter, const QRegion &region, double width) const
{
    painter.setPen(QPen(kTrailColour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double reach = width / 2 + 1;
    const QRect bounds = region.boundingRect();
    for (const hanoi::Segment &s : trailSegments_) {
        const QPointF a = pointAt(s.a), b = pointAt(s.b);
        const QRect r = QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect();
        if (r.intersects(bounds) && region.intersects(r))
            painter.drawLine(a, b);
    }
}

// Where the segments between path[first] and path[last] are drawn, with
// their width.
QRectF GraphView::segmentsRect(const std::vector<std::uint32_t> &path, std::size_t first, std::size_t last) const
{
    if (path.empty())
        return {};
    last = std::min(last, path.size() - 1);
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    for (std::size_t i = first; i <= last; ++i) {
        const QPointF p = pointAt(path[i]);
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    }
    const double reach = 1.8 * markWidth() / 2 + 3;
    return QRectF(left - reach, top - reach, right - left + 2 * reach, bottom - top + 2 * reach);
}
