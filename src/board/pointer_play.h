// Manual play with the pointer (the mouse, or one finger on a touch screen):
// a press on a tower's column picks up its top disc, which follows the
// pointer once it has moved a little, and a release on another column drops
// it there; a press and release without a drag is a click, which names the
// tower as its key does. The moves themselves are the window's to make: this
// only says what the pointer asked for, and draws the disc being carried.
//
// It is an invisible widget lying over the columns, above the discs and the
// tower labels, so that the platform finds it under the pointer and shows
// its pointer shape there only. It is shown in manual mode only.
#pragma once

#include "board.h"
#include "pointer_gesture.h"
#include "types.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>

class DiscPanel;
class DragPicture;
class QLabel;

class PointerPlay : public QWidget {
    Q_OBJECT

public:
    // The client area, the board it shows, the disc widgets and tower
    // labels on it, each tower's axis (the window's table, from 1), and the
    // scale the client area is drawn at (its pixels are the board's times
    // that).
    PointerPlay(QWidget *client, const hanoi::Board &board, const std::array<DiscPanel *, 10> &discs,
                const std::array<QLabel *, 4> &towerLabels, const std::array<std::uint16_t, 4> &axes,
                const double &scale);
    ~PointerPlay() override;

    // In manual mode the pointer plays; otherwise the board ignores it and
    // a gesture under way ends, nothing done.
    void setActive(bool active);

    // A disc was put down: a gesture under way ends, nothing done (it was
    // begun on another board), and the pointer's shape follows.
    void boardChanged();

    // Ends a gesture under way, nothing done; a disc carried goes home.
    void cancel();

    bool dragging() const { return gesture_.dragging(); }

    // The client area is drawn at another scale: the columns follow.
    void scaleChanged();

signals:
    // A press and release on the column of `tower`, as its key.
    void towerClicked(hanoi::TOUR tower);
    // A disc carried from `from` and let go over the column of `to`, the
    // rules allowing it or not, its rectangle `at` then; `to` is 0 when it
    // was let go at home or off the board.
    void dropped(hanoi::TOUR from, hanoi::TOUR to, QRect at);
    // What a screen reader should hear: the disc picked up.
    void said(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    hanoi::BoardPoint boardPoint(const QMouseEvent *event) const;
    double labelBottom() const;
    void place();
    void press(const QMouseEvent *event);
    void apply(const hanoi::PointerGesture::Result &result, hanoi::BoardPoint p);
    void startDrag(const hanoi::PointerGesture::Result &result, hanoi::BoardPoint p);
    void endDrag();
    void watchApplication(bool watch);
    void showShape(hanoi::BoardPoint p);

    const hanoi::Board &board_;
    std::array<DiscPanel *, 10> discs_;
    std::array<QLabel *, 4> towerLabels_;
    const std::array<std::uint16_t, 4> &AXE;
    const double &scale_;
    hanoi::PointerGesture gesture_;
    DragPicture *picture_ = nullptr;  // the disc carried, and where it may go
    hanoi::DISQUE carried_ = 0;       // its widget is hidden meanwhile
    QPoint offset_;  // where the disc carried is drawn, from its place
    hanoi::BoardPoint last_;          // where the pointer was last seen
    hanoi::PointerShape shape_ = hanoi::PointerShape::Arrow;
    bool watching_ = false;
};
