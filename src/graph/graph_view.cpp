/*
 * Draws the graph of positions in two layers. The tinted triangles, segments, points and names are
 * rendered into a cached image, and the marks of the game are painted over it at each paint event.
 * `viewport_` turns graph coordinates into view coordinates for both layers, and the cache
 * remembers the scale and origin it was drawn with. A pan therefore only shifts the image, while a
 * zoom stretches it until a timer asks for a new one. New marks are compared with the old ones so
 * that, where possible, only the changed parts are repainted.
 */
#include "graph/graph_view.h"

#include "graph/graph_geometry.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

using namespace graph_geometry;

const QColor GraphView::kTrailColour{0x8e, 0x44, 0xad};     // purple
const QColor GraphView::kAheadColour{0x1a, 0x96, 0x41};     // green
const QColor GraphView::kSolutionColour{0xe6, 0x61, 0x00};  // orange
const QColor GraphView::kMoveColour{0xb0, 0x00, 0x20};      // crimson
const QColor GraphView::kCurrentColour{0xd0, 0x02, 0x1b};   // red

namespace {

// A zoom ends when no step of it came for this long; then the picture is
// drawn again at the new size.
constexpr int kSettleMs = 180;
// Points closer together than this, in pixels, are not drawn one by one.
constexpr double kLeastStepForPoints = 5;

// The tints of the three sub-triangles, light enough to draw over, on a
// light or a dark background.
QColor tint(hanoi::TOUR t)
{
    // Towers count from 1, so entry 0 is a filler; `t` must be 1 to 3. The last figure is the
    // alpha, out of 255.
    static const QColor tints[] = {{}, {0x3b, 0x7d, 0xd8, 40}, {0x3b, 0xa5, 0x5c, 40}, {0xe0, 0x9b, 0x2d, 48}};
    return tints[t];
}

}  // namespace

GraphView::GraphView(QWidget *parent) : QWidget(parent)
{
    setObjectName("VueGraphe");
    setAccessibleName("Graphe des positions");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // the pointer's shape over a position one move away
    // The pupil plays in the main window and points at the graph.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Every paint covers its whole region with the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitMinimumToFont();
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    // Each zoom step restarts this timer, so the costly redraw comes once, after the last step.
    connect(&settle_, &QTimer::timeout, this, [this] {
        invalidateCache();
        update();
    });
}

// Keeps the pointer without taking ownership, so the graph must live until another one, or null,
// is set here. The marks, the chosen neighbour and the trail hold indices into the old graph, so
// they are dropped with it. The solution's corners depend on the graph alone and are worked out
// once.
void GraphView::setGraph(const hanoi::StateGraph *graph)
{
    graph_ = graph;
    marks_ = {};
    chosen_.reset();
    trailSegments_.clear();
    trailSeen_.clear();
    aheadCorners_.clear();
    solutionCorners_.clear();
    if (graph_)
        hanoi::updateCorners(graph_->points(), graph_->solutionPath(), 0, solutionCorners_);
    // Goes before the fit because it gives the viewport its size, margins and highest zoom for
    // this graph.
    layOut();
    viewport_.fit();
    settle_.stop();
    invalidateCache();
    update();
}

double GraphView::stepLength() const
{
    // Pixels between two neighbouring positions: the side of the big triangle is cut into as many
    // steps as the solution has moves. With a solution of 15 moves, a scale of 600 gives 40
    // pixels. Without a graph it is 0, and the sizes derived from it fall to their lower limits.
    return graph_ ? viewport_.scale() / double(hanoi::solutionLength(graph_->discs())) : 0;
}

// A step of 20 pixels gives a radius of 3.2; from about 31 pixels on, it stays at 5.
double GraphView::pointRadius() const
{
    return std::clamp(stepLength() * 0.16, 1.0, kLargestPointRadius);
}

// A step of 10 pixels gives a width of 3. The lower limit keeps the paths visible on a crowded
// graph.
double GraphView::markWidth() const
{
    return std::clamp(stepLength() * 0.3, 2.5, 5.0);
}

// Runs from 5, when the points are tiny, to 8, when they are at their largest.
double GraphView::currentRadius() const
{
    return std::max(kLeastCurrentRadius, pointRadius() + kCurrentOverPoint);
}

// The factor stays under half a step so that the circles of two neighbours do not meet. Below 10
// pixels a step, the lower limit of 5 makes them overlap.
double GraphView::hitRadius() const
{
    return std::clamp(stepLength() * 0.45, 5.0, 14.0);
}

// Checks nothing: a graph must be set and `index` must be one of its positions.
QPointF GraphView::pointAt(std::uint32_t index) const
{
    return at(viewport_.toView(graph_->points()[index]));
}

// True when the cached picture has the present scale and no zoom is waiting to end. The exact
// comparison works because `cacheScale_` is a copy of the viewport's scale, not a second
// calculation.
bool GraphView::settled() const
{
    return cacheValid_ && cacheScale_ == viewport_.scale() && !settle_.isActive();
}

void GraphView::layOut()
{
    // The size and margins must be set first, since the fitted scale read below is taken after
    // them.
    viewport_.resize(width(), height(), margins());
    if (graph_) {
        // Zoomed in all the way, a move's segment is about 48 pixels long.
        const double fittedStep = viewport_.fitScale() / double(hanoi::solutionLength(graph_->discs()));
        // A fitted step of 2 pixels allows a zoom of 24. With a fitted step of 40, 48 / 40 would
        // allow barely any zoom, so the limit of 4 takes over and segments can then grow to 160
        // pixels.
        viewport_.setMaxZoom(std::max(4.0, 48 / fittedStep));
    }
}

void GraphView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
    // No `update()` is needed: Qt repaints a resized widget by itself.
    invalidateCache();
}

void GraphView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitMinimumToFont();
    // The cached picture contains the names and the palette's colours, so either change makes it
    // stale.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        layOut();
        invalidateCache();
        update();
    }
}

// Only marks the picture as stale. It is drawn again at the next paint, so several calls in a row
// cost one rendering.
void GraphView::invalidateCache()
{
    cacheValid_ = false;
}

void GraphView::fit()
{
    viewport_.fit();
    zoomChanged();
}

void GraphView::zoomBy(double factor)
{
    if (!graph_)
        return;
    const hanoi::Point current = graph_->points()[marks_.current];
    const hanoi::ViewPoint centre{width() / 2.0, height() / 2.0};
    // The current position stays where it is on the screen while the graph grows or shrinks around
    // it. If it is out of view, the middle of the widget is the fixed point instead.
    viewport_.zoomAt(viewport_.shows(current, 0) ? viewport_.toView(current) : centre, factor);
    zoomChanged();
}

void GraphView::panBy(int dx, int dy)
{
    viewport_.panBy(dx, dy);
    // The scale has not changed, so the picture stays good until the pan runs past its margin.
    if (!cacheCovers())
        invalidateCache();
    update();
}

// Until the zoom ends, the cached picture is shown scaled.
void GraphView::zoomChanged()
{
    settle_.start();
    update();
}

// The cached picture covers the view, with a margin for panning when zoomed
// in: the segments and points in it, and the names.
void GraphView::renderCache()
{
    const qreal dpr = devicePixelRatioF();
    const bool zoomed = viewport_.zoom() > 1;
    // A quarter of the view is added on each side: a view of 800 by 600 gets a picture of 1200 by
    // 900. Fitted, the whole graph is in view and no margin is drawn.
    const int mx = zoomed ? width() / 4 : 0, my = zoomed ? height() / 4 : 0;
    const QSize size(width() + 2 * mx, height() + 2 * my);
    // The image is sized in device pixels, and the ratio set on it lets the painter go on in the
    // widget's units.
    cache_ = QImage(size * dpr, QImage::Format_RGB32);
    cache_.setDevicePixelRatio(dpr);
    const QColor base = palette().color(QPalette::Base);
    cache_.fill(base);
    cacheScale_ = viewport_.scale();
    // Kept in graph coordinates, so that the picture's corner can be found again after any pan or
    // zoom.
    cacheOrigin_ = viewport_.toGraph({-double(mx), -double(my)});
    // Set before the return below: without a graph, the plain background is a complete picture and
    // need not be made at each paint.
    cacheValid_ = true;
    if (!graph_)
        return;

    QPainter p(&cache_);
    // From here on, view coordinates can be used as they are; the margin lies at negative ones and
    // beyond the view's size.
    p.translate(mx, my);
    const QRectF area(-mx, -my, size.width(), size.height());
    const hanoi::DISQUE n = graph_->discs();
    const QColor ink = palette().color(QPalette::Text);

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (hanoi::TOUR t = 1; t <= 3; ++t) {
        const std::array<hanoi::Point, 3> corners = hanoi::largestDiscTriangle(n, t);
        const QPointF triangle[] = {at(viewport_.toView(corners[0])), at(viewport_.toView(corners[1])),
                                    at(viewport_.toView(corners[2]))};
        p.setBrush(tint(t));
        p.drawPolygon(triangle, 3);
    }

    const double step = stepLength();
    const std::vector<hanoi::Point> &points = graph_->points();
    QVector<QLineF> lines;
    lines.reserve(int(graph_->segments().size()));
    const QRectF reach = area.adjusted(-1, -1, 1, 1);
    for (const hanoi::Segment &s : graph_->segments()) {
        const QPointF a = at(viewport_.toView(points[s.a])), b = at(viewport_.toView(points[s.b]));
        // Segments out of reach are skipped. The box is grown by a pixel because that of a level
        // segment has no height, and Qt finds that an empty rectangle intersects nothing.
        if (reach.intersects(QRectF(a, b).normalized().adjusted(-1, -1, 1, 1)))
            lines.append({a, b});
    }
    // Lighter where they crowd together, so that the triangles show.
    QColor segmentColour = ink;
    // A step of 2 pixels gives an alpha of 84; from about 6 pixels on, it stays at 130.
    segmentColour.setAlpha(int(std::clamp(60 + 12 * step, 60.0, 130.0)));
    // Short segments are crisper, and far cheaper, drawn without smoothing.
    p.setRenderHint(QPainter::Antialiasing, step >= 6);
    p.setPen(QPen(segmentColour, step >= 24 ? 1.5 : 1.0));
    p.drawLines(lines);

    // Points a few pixels apart would only blacken the picture: there the
    // segments' ends are the points.
    if (step >= kLeastStepForPoints) {
        const double r = pointRadius();
        QColor pointColour = ink;
        pointColour.setAlpha(190);
        p.setPen(Qt::NoPen);
        p.setBrush(pointColour);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Widened by the radius so that a point centred just outside still shows its edge.
        const QRectF pointReach = area.adjusted(-r, -r, r, r);
        for (const hanoi::Point &g : points) {
            const QPointF c = at(viewport_.toView(g));
            if (pointReach.contains(c))
                p.drawEllipse(c, r, r);
        }
    }

    // The names.
    p.setPen(ink);
    // A painter on an image does not take the widget's font, so it is set here.
    p.setFont(font());
    for (const GraphLabel &label : labels())
        p.drawText(label.rect, Qt::AlignLeft | Qt::AlignTop, label.text);
}

// Rounds the origin as `drawCache` does, so that both agree to the pixel on what the picture
// covers.
bool GraphView::cacheCovers() const
{
    if (!cacheValid_ || cacheScale_ != viewport_.scale())
        return false;
    const hanoi::ViewPoint o = viewport_.toView(cacheOrigin_);
    const QSizeF size = QSizeF(cache_.size()) / cache_.devicePixelRatio();
    return qRound(o.x) <= 0 && qRound(o.y) <= 0 && qRound(o.x) + size.width() >= width()
           && qRound(o.y) + size.height() >= height();
}

void GraphView::drawCache(QPainter &painter, const QRect &rect)
{
    if (!cacheValid_)
        renderCache();
    const QColor base = palette().color(QPalette::Base);
    const hanoi::ViewPoint o = viewport_.toView(cacheOrigin_);
    const qreal dpr = cache_.devicePixelRatio();
    const QSizeF size = QSizeF(cache_.size()) / dpr;
    if (cacheScale_ == viewport_.scale()) {
        // At the same scale the picture is placed on whole pixels, which keeps thin lines sharp
        // while panning.
        const QPoint origin(qRound(o.x), qRound(o.y));
        const QRect target = rect & QRect(origin, size.toSize());
        if (target != rect)
            painter.fillRect(rect, base);
        // The source rectangle is in the image's own pixels, hence the factor `dpr`; the target is
        // in widget units.
        painter.drawImage(target, cache_,
                          QRectF(QPointF(target.topLeft() - origin) * dpr, QSizeF(target.size()) * dpr));
    } else {
        // A zoom under way: the picture scaled, until it is drawn again.
        const double f = viewport_.scale() / cacheScale_;
        painter.fillRect(rect, base);
        painter.drawImage(QRectF(o.x, o.y, size.width() * f, size.height() * f), cache_);
    }
}

void GraphView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    drawCache(painter, event->rect());
    if (graph_)
        drawMarks(painter, event->region());
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // Drawn in by 1 so that the pen, 2 wide, lies wholly inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// Later marks cover earlier ones: the solution and its current move, the pupil's trail, the way
// ahead, then the current position and the chosen neighbour on top. A graph must be set.
void GraphView::drawMarks(QPainter &painter, const QRegion &region) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double width = markWidth();
    if (marks_.automatic) {
        const std::vector<std::uint32_t> &solution = graph_->solutionPath();
        drawCorners(painter, region, solution, solutionCorners_, kSolutionColour, width);
        // Move k joins entries k - 1 and k of the solution, so 0 has no segment to show.
        if (marks_.move > 0 && marks_.move < solution.size())
            drawSegments(painter, region, solution, marks_.move - 1, marks_.move, kMoveColour, 1.8 * width);
    }
    if (marks_.manual) {
        drawTrail(painter, region, width);
        drawCorners(painter, region, marks_.ahead, aheadCorners_, kAheadColour, width);
    }
    if (region.intersects(currentRect(marks_.current).toAlignedRect())) {
        const QPointF c = pointAt(marks_.current);
        const double r = currentRadius();
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawEllipse(c, r + kCurrentRing, r + kCurrentRing);
        painter.setBrush(kCurrentColour);
        painter.drawEllipse(c, r, r);
    }
    if (chosen_ && region.intersects(currentRect(*chosen_).toAlignedRect())) {
        const double r = currentRadius() + 1;
        painter.setPen(QPen(kCurrentColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(pointAt(*chosen_), r, r);
    }
}

// Repaints the old place and the new one, since the ring leaves one and appears on the other. An
// empty `index` just removes the ring.
void GraphView::setChosen(std::optional<std::uint32_t> index)
{
    if (index == chosen_)
        return;
    for (const std::optional<std::uint32_t> &i : {chosen_, index})
        if (i && graph_)
            update(currentRect(*i).toAlignedRect());
    chosen_ = index;
}

// The disc and its light ring exactly, without the spare room that `currentRect` adds for
// repainting.
QRectF GraphView::currentMark() const
{
    if (!graph_)
        return {};
    const QPointF c = pointAt(marks_.current);
    const double r = currentRadius() + kCurrentRing;
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

QRectF GraphView::currentRect(std::uint32_t index) const
{
    const QPointF c = pointAt(index);
    // The chosen ring reaches furthest: radius + 1, and half its pen of 2, makes 2 more than the
    // radius. The third pixel leaves room for smoothing.
    const double r = currentRadius() + 3;
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

// Works out what differs between `marks` and `marks_`, so `marks_` is replaced only once the
// comparisons are done, on every way out. A trail of two or more positions needs a valid `trail`
// pointer.
void GraphView::setMarks(GraphMarks marks)
{
    if (!graph_) {
        marks_ = std::move(marks);
        aheadCorners_.clear();
        return;
    }
    // The hint's paths end alike: only where they differ is walked again.
    const std::size_t common = hanoi::commonEnd(marks_.ahead, marks.ahead);
    hanoi::updateCorners(graph_->points(), marks.ahead, common, aheadCorners_);
    // The pupil's path grows by the moves made since, or starts again.
    const bool grew = marks.manual == marks_.manual && marks.game == marks_.game
                      && marks.trailLength >= marks_.trailLength;
    std::vector<hanoi::Segment> played;  // segments new to the path
    QRectF before;                       // where the path was, when it starts again
    if (!grew) {
        // The old path's area is gathered before its segments are cleared, otherwise its traces
        // could not be repainted away.
        for (const hanoi::Segment &s : trailSegments_)
            before |= segmentsRect({s.a, s.b}, 0, 1);
        trailSegments_.clear();
        trailSeen_.clear();
    }
    // Starts at the last position already known, which is one end of the first new segment.
    // Growing from 4 positions to 6 adds segments 3 to 4 and 4 to 5.
    const std::size_t from = grew && marks_.trailLength > 0 ? marks_.trailLength - 1 : 0;
    for (std::size_t i = from; i + 1 < marks.trailLength; ++i) {
        const std::uint32_t a = (*marks.trail)[i], b = (*marks.trail)[i + 1];
        // The smaller index goes first, so that a move and its way back count as the same segment.
        const hanoi::Segment s{std::min(a, b), std::max(a, b)};
        // Both indices are packed into one 64-bit key. A segment already played is not stored
        // again, however often the pupil crosses it.
        if (trailSeen_.insert(std::uint64_t(s.a) << 32 | s.b).second) {
            trailSegments_.push_back(s);
            played.push_back(s);
        }
    }

    // Zoomed in, the view follows the game.
    const hanoi::Point current = graph_->points()[marks.current];
    if (viewport_.zoom() > 1 && !viewport_.shows(current, 2 * currentRadius())) {
        // Everything moves on the screen here, so the whole widget is repainted and the piecewise
        // updates below are skipped.
        viewport_.centreOn(current);
        if (!cacheCovers())
            invalidateCache();
        marks_ = std::move(marks);
        update();
        return;
    }
    // A change of mode shows or hides whole paths, so everything is repainted.
    if (marks.manual != marks_.manual || marks.automatic != marks_.automatic) {
        marks_ = std::move(marks);
        update();
        return;
    }
    // Rounds outwards to whole pixels, so that no smoothed edge is left behind.
    const auto repaint = [this](const QRectF &r) {
        if (!r.isEmpty())
            update(r.toAlignedRect());
    };
    if (marks.current != marks_.current) {
        repaint(currentRect(marks_.current));
        repaint(currentRect(marks.current));
    }
    if (!grew)
        repaint(before);
    for (const hanoi::Segment &s : played)
        repaint(segmentsRect({s.a, s.b}, 0, 1));
    // Only where the hint's paths differ is drawn again.
    const std::vector<std::uint32_t> &aheadBefore = marks_.ahead, &ahead = marks.ahead;
    // The shared part is at the end, so the difference is at the start: with 8 entries and 5
    // shared, the area runs from entry 0 to entry 3, where the shared part begins.
    if (common < aheadBefore.size())
        repaint(segmentsRect(aheadBefore, 0, aheadBefore.size() - common));
    if (common < ahead.size())
        repaint(segmentsRect(ahead, 0, ahead.size() - common));
    if (marks.move != marks_.move) {
        const std::vector<std::uint32_t> &solution = graph_->solutionPath();
        // The old move must lose its highlight and the new one gain it, so both segments are
        // repainted.
        for (std::uint32_t k : {marks_.move, marks.move})
            if (k > 0 && k < solution.size())
                repaint(segmentsRect(solution, k - 1, k));
    }
    marks_ = std::move(marks);
}

void GraphView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The focus frame runs around the whole widget, so all of it is repainted, here and when the
    // focus leaves.
    update();
}

void GraphView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
