// The window's menu bar: three commands straight on the bar, no submenus.
#pragma once

class QAction;
class QMainWindow;
class QStyle;

struct MainMenu {
    QAction *MenuQuitter = nullptr;
    QAction *MenuModeManuel = nullptr;
    QAction *MenuModeAutomatic = nullptr;
};

// "Quitter", "Mode manuel" and "Mode automatique", each with its Alt letter
// (Alt+Q, Alt+M, Alt+A); Ctrl+Q quits too.
MainMenu createMainMenu(QMainWindow *window, QStyle *style);
