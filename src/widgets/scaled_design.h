// A designed area drawn larger or smaller: every control the design placed
// keeps its designed geometry and font times one factor, so that the whole
// area grows or shrinks as one picture and each text keeps its place.
// (Widgets cannot be transformed: their geometry and fonts are scaled.)
#pragma once

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// The design's pixels at scale s: places and sizes rounded apart, so that a
// control of the design's width has the same width wherever it stands.
QRect scaledRect(const QRect &designed, double s);
QSize scaledSize(const QSize &designed, double s);
// The font at scale s: about its points (or pixels) times s, its text no
// wider nor taller than the designed one's times s; the font itself at 1.
QFont scaledFont(const QFont &designed, double s);

class ScaledDesign {
public:
    // Notes, as designed, the geometry of every control placed on `area`
    // and on the pages of its notebooks, and the fonts: the area's, and each
    // control's own. `placedElsewhere` are left to whoever places them.
    // Taken at scale 1.
    void capture(QWidget *area, const std::vector<QWidget *> &placedElsewhere);

    // Every control noted at its designed geometry times s, and the area's
    // font and each control's own times s; at 1, exactly as noted.
    void apply(double s);
    double scale() const { return scale_; }

    // How many controls are noted.
    int size() const { return int(controls_.size()); }

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        bool ownFont = false;
        QFont font;
        double tabStop = 0;  // a text box's tab stops, else 0
    };
    void note(QWidget *control);

    QPointer<QWidget> area_;
    bool areaOwnFont_ = false;
    QFont areaFont_;
    std::vector<Control> controls_;
    double scale_ = 1;
};
