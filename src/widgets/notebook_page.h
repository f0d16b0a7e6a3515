// A page of the window's notebook.
#pragma once

#include <QWidget>

// The page takes the keyboard focus when the control holding it is disabled
// (a move button whose move is no longer legal, a step button at the end of
// the replay). A plain widget repaints itself, and every control on it, each
// time it gains or loses the focus; a page shows no focus, so it does not.
class NotebookPage : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void focusInEvent(QFocusEvent *) override {}
    void focusOutEvent(QFocusEvent *) override {}
};
