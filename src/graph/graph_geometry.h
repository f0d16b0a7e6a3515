// What the graph view's drawing and its names share: the triangle's
// height for a side of 1, the gap between a name and what it names, a
// point of the view in Qt's type.
#pragma once

#include "graph_viewport.h"

#include <QPointF>

#include <cmath>

namespace graph_geometry {

inline const double kHeight = std::sqrt(3.0) / 2;
inline constexpr int kLabelGap = 8;
// A position's point is at most this wide; the current position's mark is
// that much larger, at least kLeastCurrentRadius, and has a light ring
// around it that keeps it clear of the segments under it.
inline constexpr double kLargestPointRadius = 5;
inline constexpr double kCurrentOverPoint = 3;
inline constexpr double kLeastCurrentRadius = 5;
inline constexpr double kCurrentRing = 1.5;
// How far the current position's mark reaches from its point, at its
// largest; "départ" and "but" stand that far from their corners and a gap
// more, the names under the bottom side below its reach.
inline constexpr double kCurrentReach = kLargestPointRadius + kCurrentOverPoint + kCurrentRing;
inline constexpr double kCornerNameOffset = kCurrentReach + kLabelGap;

inline QPointF at(const hanoi::ViewPoint &p)
{
    return {p.x, p.y};
}

}  // namespace graph_geometry
