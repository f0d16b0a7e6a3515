#include "widgets/scaled_design.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>

QRect scaledRect(const QRect &designed, double s)
{
    return {QPoint(qRound(designed.x() * s), qRound(designed.y() * s)), scaledSize(designed.size(), s)};
}

QSize scaledSize(const QSize &designed, double s)
{
    return {qRound(designed.width() * s), qRound(designed.height() * s)};
}

QFont scaledFont(const QFont &designed, double s)
{
    QFont font = designed;
    if (s == 1)
        return font;
    if (designed.pointSizeF() > 0)
        font.setPointSizeF(designed.pointSizeF() * s);
    else if (designed.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(designed.pixelSize() * s)));
    return font;
}

void ScaledDesign::capture(QWidget *area, const std::vector<QWidget *> &placedElsewhere)
{
    area_ = area;
    areaOwnFont_ = area->testAttribute(Qt::WA_SetFont);
    areaFont_ = area->font();
    controls_.clear();
    scale_ = 1;
    std::vector<QWidget *> containers{area};
    for (std::size_t i = 0; i < containers.size(); ++i)
        for (QWidget *child : containers[i]->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || std::find(placedElsewhere.begin(), placedElsewhere.end(), child)
                                         != placedElsewhere.end())
                continue;
            note(child);
            // A notebook lays out its tabs and pages itself; the controls on
            // its pages are the design's.
            if (auto *notebook = qobject_cast<QTabWidget *>(child))
                for (int page = 0; page < notebook->count(); ++page)
                    containers.push_back(notebook->widget(page));
        }
}

void ScaledDesign::note(QWidget *control)
{
    Control c{control, control->geometry(), control->testAttribute(Qt::WA_SetFont), control->font()};
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        c.tabStop = memo->tabStopDistance();
    // A picture fills its control at every size.
    if (auto *label = qobject_cast<QLabel *>(control); label && !label->pixmap().isNull())
        label->setScaledContents(true);
    controls_.push_back(c);
}

void ScaledDesign::apply(double s)
{
    if (!area_ || s == scale_)
        return;
    scale_ = s;
    // The area's font first: every control that has none of its own
    // follows it.
    if (s == 1 && !areaOwnFont_)
        area_->setFont(QFont());
    else
        area_->setFont(scaledFont(areaFont_, s));
    for (const Control &c : controls_) {
        if (!c.widget)
            continue;
        if (c.ownFont)
            c.widget->setFont(scaledFont(c.font, s));
        if (c.tabStop > 0)
            static_cast<QPlainTextEdit *>(c.widget.data())->setTabStopDistance(c.tabStop * s);
        c.widget->setGeometry(scaledRect(c.geometry, s));
    }
}
