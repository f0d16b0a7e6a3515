// "Deviner les appels": in the execution window, the pupil predicts each
// recursive call's arguments before it is made.
#pragma once

#include "execution/execution_texts.h"
#include "guess_tally.h"
#include "tower_keys.h"
#include "types.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

class QBoxLayout;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QStyle;
class QWidget;
class Replay;

class CallGuessing : public QObject {
    Q_OBJECT

public:
    // Its controls go in `window`, added to `layout`: the check box, then the
    // six picks (shown while it is ticked), then the verdict.
    CallGuessing(QWidget *window, QBoxLayout *layout, Replay *replay, QStyle *buttonStyle);

    // What the instruction line says instead of the call about to be made,
    // while the game is on there ("hanoi(3, 1, 3, 2) appelle hanoi(2, ?, ?,
    // ?)."); empty elsewhere.
    QString prompt() const;
    // The replay moved: the picks follow the instruction, a typed first
    // tower is forgotten and the verdict, which spoke of the last pick, is
    // emptied unless the pick itself moved it.
    void showPosition();
    // Two different tower keys pick (source, transit), at a call with the
    // game on; a repeated key is ignored, Escape forgets the first. Says
    // whether it used the key.
    bool keyPressed(const QKeyEvent &key);
    // A new replay: the score starts again.
    void restart();

    // Whether the game is on.
    bool isOn() const;
    // Off for a pupil's program: the box unticked and disabled.
    void setAvailable(bool available);
    // The verdict writes "n-1" in the listing's notation.
    void setListing(Listing listing) { listing_ = listing; }

    // The check box, then the six picks, in Tab's order.
    QWidget *firstControl() const;
    QWidget *lastControl() const;

signals:
    // What prompt() says changed.
    void promptChanged();
    // The verdict it wrote.
    void said(const QString &text);

private:
    bool atCall() const;
    void pick(hanoi::TOUR source, hanoi::TOUR transit);
    void setShown(bool on);

    Replay *replay_;
    QCheckBox *CaseDevineAppels = nullptr;
    std::array<QPushButton *, 6> picks_{};
    QLabel *LabelDevineAppel = nullptr;
    hanoi::GuessTally score_;
    hanoi::TowerKeys towerKeys_;  // a first tower typed, waiting for the second
    bool picking_ = false;   // the replay moves because of a pick
    Listing listing_ = Listing::PseudoCode;
};
