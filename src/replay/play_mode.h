// The mode the program is in: no game, a game by hand, or the replay of the
// recorded solution. The window sets it; the views that depend on it read
// it here and follow its changes.
#pragma once

#include <QObject>

class PlayMode : public QObject {
    Q_OBJECT

public:
    enum class Mode { Idle, Manual, Automatic };

    using QObject::QObject;

    Mode mode() const { return mode_; }
    // Told even when the mode stays: a new game or recording in the same
    // mode starts afresh, and the views catch up.
    void set(Mode mode)
    {
        mode_ = mode;
        emit changed();
    }

signals:
    void changed();

private:
    Mode mode_ = Mode::Idle;
};
