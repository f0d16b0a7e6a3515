#include "widgets/scaled_room.h"

#include "widgets/scaled_design.h"

#include <QResizeEvent>

#include <algorithm>

ScaledRoom::ScaledRoom(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // not a stop on the way through the controls
    setAlignment(Qt::AlignCenter);
}

void ScaledRoom::setArea(QWidget *area, std::function<void(double)> scaleTo)
{
    scaleTo_ = std::move(scaleTo);
    setWidget(area);
}

void ScaledRoom::setDesignedSize(QSize designed)
{
    designed_ = designed;
    // Drawn again from the design (a new font grew it), at the scale the
    // room gives; a room not shown yet has no size of its own until then.
    scale_ = 0;
    if (isVisible())
        layOut();
}

double ScaledRoom::scaleFor(QSize room, QSize designed)
{
    if (designed.isEmpty())
        return 1;
    const double s = std::min(double(room.width()) / designed.width(), double(room.height()) / designed.height());
    return std::max(kLeastScale, s);
}

void ScaledRoom::resizeEvent(QResizeEvent *event)
{
    layOut();
    QScrollArea::resizeEvent(event);
}

// Only a change of scale lays the area out again; the room keeps it
// centred by itself.
void ScaledRoom::layOut()
{
    if (!widget() || designed_.isEmpty())
        return;
    const double s = scaleFor(size(), designed_);
    if (s == scale_)
        return;
    scale_ = s;
    if (scaleTo_)
        scaleTo_(s);
    widget()->resize(scaledSize(designed_, s));
    emit laidOut(s);
}
