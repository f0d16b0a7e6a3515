// A view that the main window shows in a dock of its own: showing or hiding
// the view shows or closes its dock, so that whoever opens or closes the
// view (a button, a key, a new mode) need not know where it is.
#pragma once

#include <QWidget>

class QDockWidget;

class DockedView : public QWidget {
public:
    explicit DockedView(QWidget *parent) : QWidget(parent) {}

    // Puts the view in `dock`, for good.
    void putIn(QDockWidget *dock);
    // The dock that holds the view, if any.
    QDockWidget *dock() const;
    // Shown, the view's contents are made first (once), then its dock is
    // shown; hidden, its dock is closed, the view staying shown inside it.
    void setVisible(bool visible) override;

    // The control the focus starts on when the view first opens.
    virtual QWidget *firstFocus() const = 0;

protected:
    // Tab and Shift+Tab go round the view's own controls, as in a window of
    // its own (F6 leaves it).
    bool focusNextPrevChild(bool next) override;

    // Made when first needed, before the view shows: controls added to a
    // shown widget show only once the events queued meanwhile are handled.
    virtual void createContents() = 0;
    virtual bool contentsMade() const = 0;

    // Its dock closed (its title's button, Escape, the view hidden), not
    // merely out of sight behind another view's tab.
    virtual void closed() {}

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool puttingIn_ = false;  // the dock shows it: nothing to make or open yet
};
