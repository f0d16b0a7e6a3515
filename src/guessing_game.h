// The replay's guessing game: "Deviner chaque mouvement", six guesses of the
// next move, and the verdict with the score since the film was recorded.
#pragma once

#include "board.h"
#include "layout_fit.h"
#include "tower_keys.h"
#include "types.h"

#include <QObject>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

class GuessingGame : public QObject {
    Q_OBJECT

public:
    // Its controls go on `page`, in the right-hand column, hidden until the
    // check box is ticked.
    explicit GuessingGame(QWidget *page);

    // A new film: the score starts again, the verdict is emptied.
    void restart();
    // Each guess is usable while the replay has a next move and that move
    // is legal on the board.
    void showPosition(bool replayAtEnd, const hanoi::Board &board);
    // Scores a guess against the move the replay plays next, and says so.
    void judge(hanoi::MVT guess, hanoi::MVT played, hanoi::DISQUE disc);

    // The column's rows, for the window's layout; the check box first, for
    // the tab order.
    PlacedRows rows();
    void fitRowsSideBySide();
    QWidget *firstControl() const;
    QWidget *lastControl() const;

signals:
    // The pupil guessed that the next move is T1 -> T2.
    void guessed(hanoi::TOUR T1, hanoi::TOUR T2);

private:
    void setShown(bool on);

    QCheckBox *CaseDevine = nullptr;
    std::array<std::array<QPushButton *, 4>, 4> Devine{};  // [from][to]
    QLabel *LabelDevine = nullptr;
    hanoi::GuessScore score_;
};
