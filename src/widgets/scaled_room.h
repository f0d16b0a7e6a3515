// The room a designed area is shown in (a window's central widget): the
// area is drawn at the largest scale at which its designed size fits the
// room, centred in it. Below the least scale it stays at that scale and the
// room scrolls it.
#pragma once

#include <QScrollArea>
#include <QSize>

#include <functional>

class ScaledRoom : public QScrollArea {
    Q_OBJECT

public:
    // Below it the text is too small to read: the room scrolls instead.
    // (Beside two docked views on a 1024 pixels wide screen, about 0.55.)
    static constexpr double kLeastScale = 0.5;

    explicit ScaledRoom(QWidget *parent = nullptr);

    // The area shown, its designed size, and what draws it at a scale (its
    // controls and fonts; the room sizes and centres it).
    void setArea(QWidget *area, std::function<void(double)> scaleTo);
    // The area's designed size, the room's own size at scale 1; none (an
    // empty size) while the design changes: the room lays nothing out.
    void setDesignedSize(QSize designed);
    QSize designedSize() const { return designed_; }

    double scale() const { return scale_; }
    // The largest scale at which `designed` fits `room`, never below the
    // least scale.
    static double scaleFor(QSize room, QSize designed);

signals:
    // The area was drawn at a new scale: once per change of the room's
    // size that changes the scale.
    void laidOut(double scale);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    std::function<void(double)> scaleTo_;
    QSize designed_;
    double scale_ = 1;
};
