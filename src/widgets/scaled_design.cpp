#include "widgets/scaled_design.h"

#include <QFontMetrics>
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

// The size of the font is not quite proportional to its glyphs (they are
// fitted to whole pixels): the largest size near s times the designed one
// whose characters are no wider, and whose rows no taller, than the
// designed ones times s, so that a text fits the control it fitted.
QFont scaledFont(const QFont &designed, double s)
{
    if (s == 1)
        return designed;
    const bool points = designed.pointSizeF() > 0;
    const double size = points ? designed.pointSizeF() : designed.pixelSize();
    const QString sample = QStringLiteral("Tour 1 : Nombre de disques");
    // In whole pixels, as controls measure their texts.
    const QFontMetrics design(designed);
    const double width = design.horizontalAdvance(sample) * s;
    const int height = qRound(design.height() * s);
    const auto atSize = [&](double at) {
        QFont font = designed;
        if (points)
            font.setPointSizeF(at);
        else
            font.setPixelSize(std::max(1, int(at)));
        return font;
    };
    const auto fits = [&](double at) {
        const QFontMetrics metrics(atSize(at));
        return metrics.horizontalAdvance(sample) <= width && metrics.height() <= height;
    };
    double low = size * s * 0.8, high = size * s * 1.2;
    if (fits(high))
        return atSize(high);
    for (int i = 0; i < 8; ++i) {
        const double middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return atSize(low);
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
