// Help with manual play: the moves made against the minimum, the hint on
// request, and moves typed as two tower keys (the keys read in
// coaching/coach_keys.h).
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

    // "Mode manuel": no move made yet, nothing to take back, nothing
    // hinted, no source typed.
    void start();
    // What a move did: a new one, one taken back or played again; and when
    // it put the whole tower on Tour 3, the hint's line that says so.
    struct MoveMade {
        hanoi::PlayedPath::Step step;
        QString won;
    };
    // A move was made, by a button, by keys or by the pointer.
    MoveMade moveMade(hanoi::MVT move);
    // A typed move the rules forbid: says why, in the hint's place.
    void moveRefused(hanoi::TOUR T1, hanoi::TOUR T2);
    // The page state changed: a typed source is forgotten.
    void forgetSource();

    // A key pressed on the manual page. Says whether it was used; `move` is
    // the move two tower keys asked for, or the one that takes the last
    // move back (Ctrl+Z) or plays it again (Ctrl+Shift+Z, Ctrl+Y); T1 = 0
    // if none.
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
    // The moves of the game as it now stands.
    int movesMade() const { return int(path_.moveCount()); }
    // The game since "Mode manuel": its moves, those taken back, and its
    // positions, the first the full tower, for the graph of positions.
    const hanoi::PlayedPath &path() const { return path_; }

signals:
    // The hint's move, whose button should take the focus.
    void hinted(hanoi::TOUR T1, hanoi::TOUR T2);
    // What it wrote for the pupil to read: the hint, why a move was refused,
    // or the typed source waiting for its target; or that there is no move
    // to take back or to play again.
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
    hanoi::PlayedPath path_;
    hanoi::TowerKeys towerKeys_;
};
