// Help with manual play: the moves made against the minimum, the hint on
// request, and moves typed as two tower keys.
#pragma once

#include "board.h"
#include "played_path.h"
#include "widgets/layout_fit.h"
#include "tower_keys.h"
#include "types.h"

#include <QObject>

class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

class ManualCoach : public QObject {
    Q_OBJECT

public:
    // Its controls go on the manual page, below the move buttons; it reads
    // the window's board.
    ManualCoach(QWidget *page, const hanoi::Board &board);

    // "Mode manuel": no move made yet, nothing hinted, no source typed.
    void start();
    // A move was made, by a button or by keys.
    void moveMade();
    // A typed move the rules forbid: says why, in the hint's place.
    void moveRefused(hanoi::TOUR T1, hanoi::TOUR T2);
    // The page state changed: a typed source is forgotten.
    void forgetSource();

    // A key pressed on the manual page. Says whether it was used; `move` is
    // the move two tower keys asked for (T1 = 0 if none).
    bool keyPressed(const QKeyEvent &key, hanoi::MVT &move);
    // A tower named by its key or by a click on its column: the first names
    // the source, the second the target. `move` is the move the pair asked
    // for (T1 = 0 if none).
    void towerChosen(hanoi::TOUR t, hanoi::MVT &move);

    // Its rows, for the window's layout: the count and the typed source,
    // the hint's button, then the hint. Beside the buttons, the first two go
    // in the rows of the move buttons, between their columns; else each
    // has a row of its own below them.
    PlacedRows rows(bool besideTheButtons);
    QWidget *firstControl() const;
    // Moves made since "Mode manuel".
    int movesMade() const { return movesMade_; }
    // The positions of the game since "Mode manuel", the first the full
    // tower, for the graph of positions.
    const hanoi::PlayedPath &path() const { return path_; }

signals:
    // The hint's move, whose button should take the focus.
    void hinted(hanoi::TOUR T1, hanoi::TOUR T2);
    // What it wrote for the pupil to read: the hint, why a move was refused,
    // or the typed source waiting for its target.
    void said(const QString &text);
    // The source tower waiting for its target, or 0 when none waits.
    void sourceChanged(hanoi::TOUR source);

private:
    void giveHint();
    void showCount();

    const hanoi::Board &board_;
    QLabel *LabelCoups = nullptr;   // moves made since "Mode manuel"
    QLabel *LabelSource = nullptr;  // a typed source tower, waiting
    QPushButton *BoutonIndice = nullptr;
    QLabel *LabelIndice = nullptr;
    int movesMade_ = 0;
    hanoi::PlayedPath path_;
    hanoi::TowerKeys towerKeys_;
};
