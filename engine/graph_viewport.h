// How the graph of positions is seen in its view: the triangle fitted to
// the view, zoomed at a point and panned, and the point under the pointer.
// Pixels in the view, x to the right, y downward; the triangle's frame is
// the one of state_graph.h (side 1).
#pragma once

#include "state_graph.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace hanoi {

// One step of zoom: a key press, or a notch of the wheel.
constexpr double ZOOM_STEP = 1.25;

struct ViewPoint {
    double x = 0, y = 0;
};

// The room kept around the fitted triangle for what is written beside it.
struct ViewMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class GraphViewport {
public:
    // The view is `width` x `height` pixels. Fitted, it stays fitted;
    // zoomed, it keeps its zoom and the point at its centre.
    void resize(double width, double height, ViewMargins margins);

    // The whole triangle in view, inside the margins, as large as it goes:
    // zoom 1.
    void fit();

    // 1 when fitted, up to maxZoom(); never below 1.
    double zoom() const { return zoom_; }
    double maxZoom() const { return maxZoom_; }
    // At least 1; a zoom above the new limit comes down to it.
    void setMaxZoom(double z);

    // Pixels per unit of the triangle's side.
    double scale() const { return fitScale_ * zoom_; }
    double fitScale() const { return fitScale_; }

    ViewPoint toView(Point p) const;
    Point toGraph(ViewPoint v) const;

    // Zooms by `factor`, the triangle's point under `at` staying there
    // unless the limits forbid it.
    void zoomAt(ViewPoint at, double factor);
    // Moves the picture by (dx, dy) pixels, as far as the limits allow.
    void panBy(double dx, double dy);
    // Brings p to the view's centre, as far as the limits allow.
    void centreOn(Point p);

    // Whether p is in view at least `margin` pixels inside the edges.
    bool shows(Point p, double margin) const;

private:
    // Zoomed in, the view shows only what the fitted view shows, so that
    // the triangle is never lost; fitted, it cannot move.
    void keepWithinFittedView();

    double width_ = 0, height_ = 0;
    ViewMargins margins_;
    double fitScale_ = 1;
    Point fitCentre_;  // the triangle's point at the view's centre, fitted
    double zoom_ = 1, maxZoom_ = 1;
    Point centre_;  // the triangle's point at the view's centre
};

// The point nearest to `at`, if one is at most `radius` away.
std::optional<std::uint32_t> nearestPoint(const std::vector<Point> &points, Point at, double radius);

}  // namespace hanoi
