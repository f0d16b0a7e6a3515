#include "graph_viewport.h"

#include <gtest/gtest.h>

#include <cmath>

using hanoi::GraphViewport;
using hanoi::Point;
using hanoi::ViewMargins;
using hanoi::ViewPoint;

namespace {

constexpr double eps = 1e-6;

GraphViewport viewport(double width, double height, ViewMargins margins = {})
{
    GraphViewport v;
    v.setMaxZoom(40);
    v.resize(width, height, margins);
    return v;
}

}  // namespace

// Fitted: the three corners inside the margins, the triangle as large as
// the room allows (touching two opposite margins) and centred across the
// other way.
TEST(GraphViewport, FitsTheTriangleInsideTheMargins)
{
    const struct {
        double width, height;
        ViewMargins margins;
    } cases[] = {
        {600, 600, {}},
        {600, 300, {}},
        {300, 600, {}},
        {640, 560, {10, 24, 10, 40}},
        {500, 500, {150, 0, 20, 0}},
    };
    for (const auto &c : cases) {
        const GraphViewport v = viewport(c.width, c.height, c.margins);
        EXPECT_EQ(v.zoom(), 1.0);
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (hanoi::TOUR t = 1; t <= 3; ++t) {
            const ViewPoint p = v.toView(hanoi::cornerPoint(t));
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
        const double innerLeft = c.margins.left, innerRight = c.width - c.margins.right;
        const double innerTop = c.margins.top, innerBottom = c.height - c.margins.bottom;
        EXPECT_GE(left, innerLeft - eps);
        EXPECT_LE(right, innerRight + eps);
        EXPECT_GE(top, innerTop - eps);
        EXPECT_LE(bottom, innerBottom + eps);
        const bool acrossFull = std::abs(left - innerLeft) < eps && std::abs(right - innerRight) < eps;
        const bool downFull = std::abs(top - innerTop) < eps && std::abs(bottom - innerBottom) < eps;
        EXPECT_TRUE(acrossFull || downFull) << c.width << "x" << c.height;
        if (acrossFull)
            EXPECT_NEAR(top - innerTop, innerBottom - bottom, eps);
        else
            EXPECT_NEAR(left - innerLeft, innerRight - right, eps);
    }
}

// The wheel's zoom keeps the point under the pointer, up to the limits:
// never below the fitted view, never above the largest zoom.
TEST(GraphViewport, ZoomsAtThePointerWithinItsLimits)
{
    GraphViewport v = viewport(600, 520);
    const ViewPoint at{420, 380};
    const Point under = v.toGraph(at);
    v.zoomAt(at, 2);
    EXPECT_NEAR(v.zoom(), 2, eps);
    EXPECT_NEAR(v.toGraph(at).x, under.x, eps);
    EXPECT_NEAR(v.toGraph(at).y, under.y, eps);
    v.zoomAt(at, 1.5);
    EXPECT_NEAR(v.toGraph(at).x, under.x, eps);
    EXPECT_NEAR(v.toGraph(at).y, under.y, eps);

    v.zoomAt(at, 1000);
    EXPECT_EQ(v.zoom(), 40);
    v.setMaxZoom(8);
    EXPECT_EQ(v.zoom(), 8);

    const GraphViewport fitted = viewport(600, 520);
    v.zoomAt({10, 10}, 0.001);
    EXPECT_EQ(v.zoom(), 1);
    for (hanoi::TOUR t = 1; t <= 3; ++t) {
        EXPECT_NEAR(v.toView(hanoi::cornerPoint(t)).x, fitted.toView(hanoi::cornerPoint(t)).x, eps);
        EXPECT_NEAR(v.toView(hanoi::cornerPoint(t)).y, fitted.toView(hanoi::cornerPoint(t)).y, eps);
    }
}

// Fitted, the picture does not move; zoomed, it pans up to the edges of
// what the fitted view shows, and no further.
TEST(GraphViewport, PansWithinTheFittedView)
{
    GraphViewport v = viewport(600, 520, {10, 20, 10, 30});
    const GraphViewport fitted = v;
    const Point corner = fitted.toGraph({0, 0}), farCorner = fitted.toGraph({600, 520});
    v.panBy(50, -30);
    EXPECT_NEAR(v.toGraph({0, 0}).x, corner.x, eps);
    EXPECT_NEAR(v.toGraph({0, 0}).y, corner.y, eps);

    v.zoomAt({300, 260}, 4);
    const Point before = v.toGraph({300, 260});
    v.panBy(-40, 25);
    EXPECT_NEAR(v.toGraph({260, 285}).x, before.x, eps);
    EXPECT_NEAR(v.toGraph({260, 285}).y, before.y, eps);
    v.panBy(1e6, 1e6);
    EXPECT_NEAR(v.toGraph({0, 0}).x, corner.x, eps);
    EXPECT_NEAR(v.toGraph({0, 0}).y, corner.y, eps);
    v.panBy(-1e6, -1e6);
    EXPECT_NEAR(v.toGraph({600, 520}).x, farCorner.x, eps);
    EXPECT_NEAR(v.toGraph({600, 520}).y, farCorner.y, eps);

    // Centred on a corner of the triangle, as near as the limits allow.
    v.centreOn(hanoi::cornerPoint(3));
    EXPECT_TRUE(v.shows(hanoi::cornerPoint(3), 0));
    EXPECT_FALSE(v.shows(hanoi::cornerPoint(1), 0));
    v.centreOn({0.5, 0.4});
    EXPECT_NEAR(v.toView({0.5, 0.4}).x, 300, eps);
    EXPECT_NEAR(v.toView({0.5, 0.4}).y, 260, eps);
}

// A resized view stays fitted when it was, and keeps its zoom and centre
// when zoomed.
TEST(GraphViewport, ResizeKeepsFitOrCentre)
{
    GraphViewport v = viewport(600, 520);
    v.resize(800, 400, {});
    EXPECT_EQ(v.zoom(), 1);
    EXPECT_NEAR(v.scale(), 400 / (std::sqrt(3.0) / 2), eps);

    v.zoomAt({400, 200}, 3);
    v.centreOn({0.5, 0.5});
    v.resize(900, 500, {});
    EXPECT_NEAR(v.zoom(), 3, eps);
    EXPECT_NEAR(v.toGraph({450, 250}).x, 0.5, eps);
    EXPECT_NEAR(v.toGraph({450, 250}).y, 0.5, eps);
}

TEST(GraphViewport, NearestPoint)
{
    const std::vector<Point> points{{0, 0}, {1, 0}, {0.5, 0.5}, {0.52, 0.5}};
    const struct {
        Point at;
        double radius;
        std::optional<std::uint32_t> found;
    } cases[] = {
        {{0.1, 0}, 0.2, 0u},
        {{0.9, 0.05}, 0.2, 1u},
        {{0.505, 0.5}, 0.1, 2u},
        {{0.515, 0.5}, 0.1, 3u},
        {{0.3, 0.3}, 0.1, std::nullopt},
        {{2, 2}, 0.5, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hanoi::nearestPoint(points, c.at, c.radius), c.found) << c.at.x << "," << c.at.y;
}
