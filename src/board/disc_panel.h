// A disc on the board: a navy panel with its number.
#pragma once

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

// Two marks may frame a disc, inside its navy rectangle, its number
// untouched: in orange, while the execution window shows a call at work,
// the discs that call moves; in yellow, in manual play, the top disc of the
// source tower chosen by a key or a click, waiting for its target. Each has
// its own flag, so setting one never clears the other; when both are set
// the yellow frame goes inside the orange one.
class DiscPanel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool framed READ isFramed)
    Q_PROPERTY(bool chosen READ isChosen)
    Q_PROPERTY(bool inFlight READ isInFlight)

public:
    using QLabel::QLabel;

    // At the designed height; a disc drawn larger or smaller has its
    // frames in proportion.
    static constexpr int kFrameWidth = 3;
    static constexpr int kDesignedHeight = 25;
    int frameWidth() const { return std::max(1, (kFrameWidth * height() + kDesignedHeight / 2) / kDesignedHeight); }

    void setFramed(bool framed)
    {
        if (framed == framed_)
            return;
        framed_ = framed;
        picture_ = QPixmap();
        update();
    }
    bool isFramed() const { return framed_; }

    void setChosen(bool chosen)
    {
        if (chosen == chosen_)
            return;
        chosen_ = chosen;
        picture_ = QPixmap();
        update();
    }
    bool isChosen() const { return chosen_; }

    // While the board draws it gliding to this place, the panel, already
    // there, is not painted: one disc on screen, never two.
    void setInFlight(bool inFlight)
    {
        if (inFlight == inFlight_)
            return;
        inFlight_ = inFlight;
        setAutoFillBackground(!inFlight);
        update();
    }
    bool isInFlight() const { return inFlight_; }

    // The disc as it looks in its place, drawn once and kept until its look
    // changes: a glide draws it at every frame. Asked for while the disc
    // shows (not in flight).
    QPixmap picture()
    {
        if (picture_.isNull() || pictureText_ != text() || picture_.deviceIndependentSize().toSize() != size()) {
            picture_ = grab();
            pictureText_ = text();
        }
        return picture_;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
            picture_ = QPixmap();
            break;
        default:
            break;
        }
        QLabel::changeEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (inFlight_)
            return;
        QLabel::paintEvent(event);
        if (!framed_ && !chosen_)
            return;
        QPainter painter(this);
        QRect inside = contentsRect();
        if (framed_) {
            frame(painter, inside, QColor(0xE0, 0x70, 0x00));
            const int w = frameWidth();
            inside.adjust(w, w, -w, -w);
        }
        if (chosen_)
            frame(painter, inside, QColor(0xFF, 0xD8, 0x40));
    }

private:
    void frame(QPainter &painter, const QRect &inside, const QColor &colour) const
    {
        const int w = frameWidth();
        painter.fillRect(QRect(inside.left(), inside.top(), inside.width(), w), colour);
        painter.fillRect(QRect(inside.left(), inside.bottom() - w + 1, inside.width(), w), colour);
        painter.fillRect(QRect(inside.left(), inside.top(), w, inside.height()), colour);
        painter.fillRect(QRect(inside.right() - w + 1, inside.top(), w, inside.height()), colour);
    }

    bool framed_ = false;
    bool chosen_ = false;
    bool inFlight_ = false;
    QPixmap picture_;
    QString pictureText_;
};
