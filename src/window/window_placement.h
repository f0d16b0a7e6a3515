// Where the window opens, and keeping it within reach on small screens.
#pragma once

class QPoint;
class QWidget;

// At its designed place and size where the screen has room for them. On a
// smaller screen, or with a font that grew the window, in the screen's top
// left corner at the most the screen holds, the board drawn smaller to fit
// it: the title bar's buttons and every control stay within reach.
void placeOnScreen(QWidget *window, const QPoint &designed);

// Once shown, the window manager's frame is known: a window that fitted the
// screen only without it is brought back inside.
void keepFrameOnScreen(QWidget *window);
