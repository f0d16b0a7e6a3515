// The call the execution window shows at work, on the board: each tower's
// role in it under the tower's label, and the discs it moves framed.
#pragma once

#include "call_chain.h"

#include <QObject>

#include <array>

class DiscPanel;
class ExecutionShown;
class PlayMode;
class QLabel;
class QWidget;
class Replay;

class CallOnBoard : public QObject {
public:
    // Its labels LabelRole1..3 go on `client`, beside the tower labels.
    CallOnBoard(QWidget *client, const std::array<QLabel *, 4> &towerLabels,
                const std::array<DiscPanel *, 10> &discs);

    // Each role centred under its tower's label; beside it when a large
    // font leaves no room above `limit` (the notebook's top).
    void place(int limit);
    // The lowest edge of the tower labels and the roles under them.
    int bottom() const;
    // The call's roles and discs, or none.
    void show(const hanoi::HanoiCall *call);
    // Shows the call at work after each change of the replay, the mode or
    // the execution view: while that view is shown, in automatic mode, once
    // the procedure has started; else none.
    void follow(const Replay &replay, const PlayMode &mode, const ExecutionShown &executionShown);

private:
    std::array<QLabel *, 4> towers_;
    std::array<DiscPanel *, 10> discs_;
    std::array<QLabel *, 4> roles_{};  // [1..3]
};
