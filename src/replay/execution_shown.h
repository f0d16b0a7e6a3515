// Whether the execution view is shown: the views that mark the call at work
// elsewhere (the towers' roles on the board) do so only while it is. The
// window sets it as the view shows and hides; those views read it here and
// follow its changes.
#pragma once

#include <QObject>

class ExecutionShown : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool shown() const { return shown_; }
    void set(bool shown)
    {
        shown_ = shown;
        emit changed();
    }

signals:
    void changed();

private:
    bool shown_ = false;
};
