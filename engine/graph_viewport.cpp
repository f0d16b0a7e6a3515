/*
 * Maps between the triangle's coordinates and view pixels with one scale and one centre point.
 * resize derives the fitted scale and centre, on which the limits for zooming and panning rest, so
 * it has to run before the other calls give useful results. Every change that can move a zoomed
 * view ends in the same clamp, which holds the centre inside the fitted view.
 */
#include "graph_viewport.h"

#include <algorithm>
#include <cmath>

namespace hanoi {

namespace {

const double kHeight = std::sqrt(3.0) / 2;  // the triangle's height

}  // namespace

void GraphViewport::resize(double width, double height, ViewMargins margins)
{
    // Zoom 1 is what marks the view as fitted; no separate flag is kept.
    const bool fitted = zoom_ == 1;
    const Point centre = centre_;
    // Sizes of at least 1 keep the divisions by the scale away from zero.
    width_ = std::max(width, 1.0);
    height_ = std::max(height, 1.0);
    margins_ = margins;
    const double innerWidth = std::max(width_ - margins.left - margins.right, 1.0);
    const double innerHeight = std::max(height_ - margins.top - margins.bottom, 1.0);
    fitScale_ = std::min(innerWidth, innerHeight / kHeight);
    // The triangle centred in the room inside the margins.
    const double innerX = margins.left + innerWidth / 2, innerY = margins.top + innerHeight / 2;
    // Shifts the centre to make up for uneven margins. With width 500, a left margin of 100 and a
    // scale of 400, innerX is 300 and the centre's x is 0.5 - 50 / 400 = 0.375, which puts the
    // triangle's left corner at pixel 100.
    fitCentre_ = {0.5 - (innerX - width_ / 2) / fitScale_, kHeight / 2 - (innerY - height_ / 2) / fitScale_};
    if (fitted) {
        fit();
    } else {
        centre_ = centre;
        keepWithinFittedView();
    }
}

void GraphViewport::fit()
{
    zoom_ = 1;
    centre_ = fitCentre_;
}

void GraphViewport::setMaxZoom(double z)
{
    maxZoom_ = std::max(z, 1.0);
    if (zoom_ > maxZoom_) {
        zoom_ = maxZoom_;
        keepWithinFittedView();
    }
}

ViewPoint GraphViewport::toView(Point p) const
{
    const double s = scale();
    return {width_ / 2 + (p.x - centre_.x) * s, height_ / 2 + (p.y - centre_.y) * s};
}

Point GraphViewport::toGraph(ViewPoint v) const
{
    const double s = scale();
    return {centre_.x + (v.x - width_ / 2) / s, centre_.y + (v.y - height_ / 2) / s};
}

void GraphViewport::zoomAt(ViewPoint at, double factor)
{
    // The point under `at` must be taken before the zoom changes, since toGraph uses the current
    // scale. The centre is then solved so that this point maps back to `at`.
    const Point under = toGraph(at);
    zoom_ = std::clamp(zoom_ * factor, 1.0, maxZoom_);
    const double s = scale();
    centre_ = {under.x - (at.x - width_ / 2) / s, under.y - (at.y - height_ / 2) / s};
    keepWithinFittedView();
}

void GraphViewport::panBy(double dx, double dy)
{
    const double s = scale();
    // Moving the picture right means looking further left, hence the minus signs.
    centre_ = {centre_.x - dx / s, centre_.y - dy / s};
    keepWithinFittedView();
}

void GraphViewport::centreOn(Point p)
{
    centre_ = p;
    keepWithinFittedView();
}

bool GraphViewport::shows(Point p, double margin) const
{
    const ViewPoint v = toView(p);
    return v.x >= margin && v.y >= margin && v.x <= width_ - margin && v.y <= height_ - margin;
}

void GraphViewport::keepWithinFittedView()
{
    // Half the view in the triangle's units, fitted and now.
    const double fittedX = width_ / 2 / fitScale_, fittedY = height_ / 2 / fitScale_;
    const double nowX = width_ / 2 / scale(), nowY = height_ / 2 / scale();
    // The centre may stray by the difference between the two half views. With a fitted half width
    // of 0.5 and zoom 2 that is 0.25 either way; at zoom 1 the range closes on the fitted centre.
    centre_.x = std::clamp(centre_.x, fitCentre_.x - fittedX + nowX, fitCentre_.x + fittedX - nowX);
    centre_.y = std::clamp(centre_.y, fitCentre_.y - fittedY + nowY, fitCentre_.y + fittedY - nowY);
}

std::optional<std::uint32_t> nearestPoint(const std::vector<Point> &points, Point at, double radius)
{
    std::optional<std::uint32_t> nearest;
    // Distances are compared squared, which spares a square root for each point.
    double best = radius * radius;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const double dx = points[i].x - at.x, dy = points[i].y - at.y;
        const double d = dx * dx + dy * dy;
        // A point exactly at the radius counts, and of equally near points the last one wins.
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

}  // namespace hanoi
