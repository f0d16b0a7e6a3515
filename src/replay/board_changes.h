// Told once per action that changed the board, once its last disc is down:
// a move by hand or a restack. The replay's steps and jumps are told by
// Replay::changed. A view that follows the board hears of an action once,
// never of the board half restacked.
#pragma once

#include <QObject>

class BoardChanges : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The action that changed the board is over.
    void actionDone() { emit changed(); }

signals:
    void changed();
};
