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

inline QPointF at(const hanoi::ViewPoint &p)
{
    return {p.x, p.y};
}

}  // namespace graph_geometry
