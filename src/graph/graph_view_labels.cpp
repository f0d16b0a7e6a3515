// The names written on the graph: where each goes, on one row or two, and
// the room the view keeps for them.
#include "graph/graph_view.h"

#include "graph/graph_geometry.h"
#include "graph/graph_texts.h"
#include "state_graph.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace graph_geometry;

namespace {

const QString kStart = QStringLiteral("d\u00e9part");
const QString kGoal = QStringLiteral("but");

}  // namespace

// Room for the current position's mark at every corner, and for the names:
// "départ" left of the top corner, "but" right of the goal's corner, each
// clear of that mark; a half row above the triangle and one or two rows
// below the mark's reach.
hanoi::ViewMargins GraphView::margins() const
{
    const QFontMetrics fm = fontMetrics();
    const int rows = namesStacked() ? 2 : 1;
    return {kCurrentReach + 1, std::max(fm.height() / 2.0 + 4, kCurrentReach + 1),
            kCornerNameOffset + fm.horizontalAdvance(kGoal) + 2, rows * fm.height() + kCurrentReach + 2};
}

// Narrowest, the names under the bottom side on two rows each, side by
// side, each on its side of the triangle's middle, inside the margins.
// (Half that room is more than "départ" needs left of the top corner.)
void GraphView::fitMinimumToFont()
{
    const QFontMetrics fm = fontMetrics();
    const hanoi::ViewMargins m = margins();
    const int name = fm.horizontalAdvance(QStringLiteral("sur Tour 2")) + 1;
    // Smaller, the names of the positions run into each other.
    setMinimumSize(std::max(360, 2 * name + 2 * kLabelGap + int(std::ceil(m.left + m.right))), 300);
}

// The two names under the bottom side need about the view's width side by
// side (any count of discs: one digit each).
bool GraphView::namesStacked() const
{
    const QFontMetricsF fm(font());
    return 2 * fm.horizontalAdvance(largestDiscText(9, 2)) + 2 * kLabelGap > width();
}

std::vector<GraphLabel> GraphView::labels() const
{
    std::vector<GraphLabel> out;
    if (!graph_)
        return out;
    const hanoi::DISQUE n = graph_->discs();
    const QFontMetricsF fm(font());
    const double row = fm.height();
    const bool fitted = viewport_.zoom() <= 1;
    const auto widthOf = [&](const QString &text) { return fm.horizontalAdvance(text) + 1; };
    // Fitted, a name stays inside the view; zoomed, it goes with the picture.
    const auto inside = [&](double left, double w) {
        return fitted ? std::clamp(left, 0.0, std::max(0.0, width() - w)) : left;
    };
    const auto write = [&](double left, double top, const QString &text) {
        out.push_back({QRectF(inside(left, widthOf(text)), top, widthOf(text), row), text});
    };
    // "disque n sur Tour t" on one row, or on two.
    const auto name = [&](hanoi::TOUR t, bool stacked) {
        const QString whole = largestDiscText(n, t);
        if (!stacked)
            return QStringList{whole};
        const int cut = whole.indexOf(QLatin1String(" sur "));
        return QStringList{whole.left(cut), whole.mid(cut + 1)};
    };

    const QPointF top = at(viewport_.toView(hanoi::cornerPoint(1)));
    const QPointF goal = at(viewport_.toView(hanoi::cornerPoint(3)));
    const QPointF upperRight = at(viewport_.toView({0.5 + 1.0 / 12, kHeight / 6}));
    // Beside their corners, where the current position's mark never reaches.
    write(top.x() - kCornerNameOffset - widthOf(kStart), top.y() - row / 2, kStart);
    write(goal.x() + kCornerNameOffset, goal.y() - row, kGoal);
    // Right of the upper sub-triangle; on two rows where one runs out of the
    // view.
    const bool upperStacked = fitted && upperRight.x() + kLabelGap + widthOf(largestDiscText(n, 1)) > width();
    const QStringList upper = name(1, upperStacked);
    for (int i = 0; i < upper.size(); ++i)
        write(upperRight.x() + kLabelGap, upperRight.y() - row * upper.size() / 2 + i * row, upper[i]);
    // Under the bottom side, each centred under its sub-triangle, but never
    // across the middle, where the other's begins.
    const double middle = at(viewport_.toView({0.5, kHeight})).x();
    const double below = goal.y() + kCurrentReach + 1;
    const bool stacked = namesStacked();
    for (hanoi::TOUR t : {hanoi::TOUR(2), hanoi::TOUR(3)}) {
        const QStringList rows = name(t, stacked);
        const double centre = at(viewport_.toView({t == 2 ? 0.25 : 0.75, kHeight})).x();
        for (int i = 0; i < rows.size(); ++i) {
            const double w = fm.horizontalAdvance(rows[i]);
            const double left = t == 2 ? std::min(centre - w / 2, middle - kLabelGap / 2.0 - w)
                                       : std::max(centre - w / 2, middle + kLabelGap / 2.0);
            write(left, below + i * row, rows[i]);
        }
    }
    return out;
}
