// A page of the window's notebook.
#pragma once

#include <QWidget>

// The page can take the keyboard focus: the notebook gives it the focus when
// it shows it and nothing on it can take it. A plain widget repaints itself,
// and every control on it, each time it gains or loses the focus; a page
// shows no focus, so it does not.
class NotebookPage : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void focusInEvent(QFocusEvent *) override {}
    void focusOutEvent(QFocusEvent *) override {}
};
