// The replay's guessing game: "Deviner chaque mouvement", six guesses of the
// next move, and the verdict with the score since the film was recorded.
#pragma once

#include "board.h"
#include "guess_tally.h"
#include "widgets/layout_fit.h"
#include "tower_keys.h"
#include "types.h"

#include <QObject>

#include <array>
#include <cstdint>

class QCheckBox;
class Replay;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

class GuessingGame : public QObject {
    Q_OBJECT

public:
    // Its controls go on `page`, in the right-hand column, hidden until the
    // check box is ticked.
    explicit GuessingGame(QWidget *page);

    // Follows `replay`, which moves `board`: after each change the verdict
    // is emptied and the guesses usable on the new position.
    void followReplay(const Replay &replay, const hanoi::Board &board);
    // A new film: the score starts again, the verdict is emptied.
    void restart();
    // The replay moved: the verdict, which spoke of the guess just made, is
    // emptied, and a typed first tower forgotten; the score stays.
    void replayMoved();
    // Each guess is usable while the replay has a next move and that move
    // is legal on the board.
    void showPosition(bool replayAtEnd, const hanoi::Board &board);
    // Judges a guess of move k against the move played, and says so; the
    // score counts move k once in a replay.
    void judge(hanoi::MVT guess, hanoi::MVT played, hanoi::DISQUE disc, std::uint32_t k);

    // A key pressed on the automatic page: while the game is shown, two tower
    // keys guess the next move; the first is shown ("Tour 1 --> ?") and said
    // until the second comes. Says whether it was used; `guess` is the move
    // guessed (T1 = 0 if none).
    bool keyPressed(const QKeyEvent &key, hanoi::MVT &guess);
    // Whether the guess of T1 -> T2 can be made now.
    bool canGuess(hanoi::TOUR T1, hanoi::TOUR T2) const;
    // A typed guess that could not be made: if the rules forbid it on
    // `board`, says why, as the manual mode does for a typed move.
    void refuse(hanoi::MVT guess, const hanoi::Board &board);

    // Whether the game is ticked.
    bool isOn() const;

    // The column's rows, for the window's layout; the check box first, for
    // the tab order.
    PlacedRows rows();
    void fitRowsSideBySide();
    QWidget *firstControl() const;
    QWidget *lastControl() const;

signals:
    // The game was ticked or unticked.
    void switched(bool on);
    // The pupil guessed that the next move is T1 -> T2.
    void guessed(hanoi::TOUR T1, hanoi::TOUR T2);
    // The verdict it wrote, the typed source waiting, or why a typed guess
    // was refused.
    void said(const QString &text);

private:
    void setShown(bool on);
    void forgetSource();

    QCheckBox *CaseDevine = nullptr;
    std::array<std::array<QPushButton *, 4>, 4> Devine{};  // [from][to]
    QLabel *LabelDevine = nullptr;
    hanoi::GuessTally score_;
    hanoi::TowerKeys towerKeys_;
};
