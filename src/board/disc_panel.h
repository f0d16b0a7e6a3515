// A disc on the board: a navy panel with its number.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPainter>

// While the execution window shows a call at work, the discs that call moves
// are framed in orange, inside their navy rectangle; their numbers are
// untouched.
class DiscPanel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool framed READ isFramed)

public:
    using QLabel::QLabel;

    static constexpr int kFrameWidth = 3;

    void setFramed(bool framed)
    {
        if (framed == framed_)
            return;
        framed_ = framed;
        update();
    }
    bool isFramed() const { return framed_; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (!framed_)
            return;
        QPainter painter(this);
        const QRect inside = contentsRect();
        const QColor orange(0xE0, 0x70, 0x00);
        const int w = kFrameWidth;
        painter.fillRect(QRect(inside.left(), inside.top(), inside.width(), w), orange);
        painter.fillRect(QRect(inside.left(), inside.bottom() - w + 1, inside.width(), w), orange);
        painter.fillRect(QRect(inside.left(), inside.top(), w, inside.height()), orange);
        painter.fillRect(QRect(inside.right() - w + 1, inside.top(), w, inside.height()), orange);
    }

private:
    bool framed_ = false;
};
