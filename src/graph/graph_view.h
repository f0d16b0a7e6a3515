// The graph of positions drawn: the three sub-triangles of the largest
// disc tinted and named, every position a point and every legal move a
// segment; over them the marks of the game: the current position, the
// pupil's path and the hint's (manual mode), the recursive solution and its
// current move (automatic mode). The wheel zooms at the pointer, a drag
// pans, a click on a position one move away asks for that move, and the
// pointer resting on a position tells it in a tooltip.
//
// The tints, segments, points and names are drawn once into a cached image
// for a disc count, a size and a zoom; a change of the game repaints only
// the marks that changed. While a zoom is under way the cached image is
// shown scaled, and drawn again once the zoom ends, so that it never stays
// blurred.
#pragma once

#include "graph_viewport.h"
#include "state_graph.h"
#include "types.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

// What the game puts on the graph; all positions are indices of the graph.
struct GraphMarks {
    std::uint32_t current = 0;  // where the board stands
    bool manual = false;        // draws the pupil's path and the hint's
    bool automatic = false;     // draws the recursive solution and its move
    // The pupil's positions since the restack, trail[0 .. trailLength), of
    // the game numbered `game`: read when the marks are shown, not kept.
    const std::vector<std::uint32_t> *trail = nullptr;
    std::size_t trailLength = 0;
    std::uint32_t game = 0;
    std::vector<std::uint32_t> ahead;  // the hint's path from here to the goal
    std::uint32_t move = 0;  // the move the replay stands after, 0 before the first
};

// A name written on the picture, and where, in the view's pixels.
struct GraphLabel {
    QRectF rect;
    QString text;
};

class GraphView : public QWidget {
    Q_OBJECT

public:
    explicit GraphView(QWidget *parent);

    // The graph to draw, kept by the caller; nullptr draws nothing. The view
    // is fitted to it.
    void setGraph(const hanoi::StateGraph *graph);
    // Shows new marks, repainting only where they changed; zoomed in, the
    // view follows the current position when it would leave it.
    void setMarks(GraphMarks marks);
    const GraphMarks &marks() const { return marks_; }
    // The neighbour read from the keyboard, ringed; nothing for none.
    void setChosen(std::optional<std::uint32_t> index);
    std::optional<std::uint32_t> chosen() const { return chosen_; }
    // The pupil's path as drawn: its segments, each once, in the order first
    // played.
    const std::vector<hanoi::Segment> &trailSegments() const { return trailSegments_; }

    // The keyboard's zoom: "Ajuster", and + and − around the current
    // position.
    void fit();
    void zoomBy(double factor);
    // Moves the picture by (dx, dy) pixels, as a drag does.
    void panBy(int dx, int dy);

    const hanoi::GraphViewport &viewport() const { return viewport_; }
    // Where position `index` is drawn, in the view's pixels.
    QPointF pointAt(std::uint32_t index) const;
    // The square around the current position's mark, its light ring
    // included.
    QRectF currentMark() const;
    // No zoom under way: the picture is drawn for the zoom shown.
    bool settled() const;
    // The names on the picture: "départ", "but", and which tower holds the
    // largest disc in each sub-triangle. In a view too narrow for a name
    // on one row, it takes two; fitted, every name stays inside the view.
    std::vector<GraphLabel> labels() const;

    static const QColor kTrailColour;     // the pupil's path
    static const QColor kAheadColour;     // the hint's path
    static const QColor kSolutionColour;  // the recursive solution
    static const QColor kMoveColour;      // its current move
    static const QColor kCurrentColour;   // the current position

signals:
    // A click on a position one legal move from the current one, in manual
    // mode.
    void moveAsked(hanoi::MVT move);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Sizes, in the view's pixels, for the zoom shown.
    double stepLength() const;  // of a segment
    double pointRadius() const;
    double markWidth() const;
    double currentRadius() const;
    double hitRadius() const;

    hanoi::ViewMargins margins() const;
    // The sub-triangles' names are too wide for one row each.
    bool namesStacked() const;
    void fitMinimumToFont();
    void layOut();
    void zoomChanged();
    void invalidateCache();
    void renderCache();
    bool cacheCovers() const;
    void drawCache(QPainter &painter, const QRect &rect);
    void drawMarks(QPainter &painter, const QRegion &region) const;
    void drawSegments(QPainter &painter, const QRegion &region, const std::vector<std::uint32_t> &path,
                      std::size_t first, std::size_t last, const QColor &colour, double width) const;
    void drawCorners(QPainter &painter, const QRegion &region, const std::vector<std::uint32_t> &path,
                     const std::vector<std::size_t> &corners, const QColor &colour, double width) const;
    void drawTrail(QPainter &painter, const QRegion &region, double width) const;
    QRectF segmentsRect(const std::vector<std::uint32_t> &path, std::size_t first, std::size_t last) const;
    QRectF currentRect(std::uint32_t index) const;
    std::optional<std::uint32_t> positionNear(QPointF at) const;
    void showPositionTip(QPoint at, QPoint global);

    const hanoi::StateGraph *graph_ = nullptr;
    GraphMarks marks_;
    std::optional<std::uint32_t> chosen_;
    // The pupil's path as segments, each once, in the order first played.
    std::vector<hanoi::Segment> trailSegments_;
    std::unordered_set<std::uint64_t> trailSeen_;
    // Where the hint's path and the solution turn (see hanoi::updateCorners):
    // they are drawn as straight pieces between them.
    std::vector<std::size_t> aheadCorners_, solutionCorners_;
    hanoi::GraphViewport viewport_;

    QImage cache_;
    bool cacheValid_ = false;
    double cacheScale_ = 0;      // the viewport's scale it was drawn for
    hanoi::Point cacheOrigin_;   // the triangle's point at its top left pixel
    QTimer settle_;              // a zoom ends when no step came for a moment

    QPoint pressAt_, lastAt_;
    bool pressed_ = false;
    bool dragging_ = false;
};
