/*
 * Builds the menu bar, hands it to the window and returns its three actions unconnected, for the
 * caller to wire.
 */
#include "window/main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

MainMenu createMainMenu(QMainWindow *window, QStyle *style)
{
    auto *bar = new QMenuBar(window);
    bar->setObjectName("MainMenu1");
    window->setMenuBar(bar);
    // Setting a style does not pass on its ownership: `style` has to outlive the bar.
    bar->setStyle(style);

    MainMenu menu;
    menu.MenuQuitter = bar->addAction("&Quitter");
    menu.MenuQuitter->setObjectName("MenuQuitter");
    menu.MenuQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    menu.MenuModeManuel = bar->addAction("&Mode manuel");
    menu.MenuModeManuel->setObjectName("MenuModeManuel");
    menu.MenuModeAutomatic = bar->addAction("Mode &automatique");
    menu.MenuModeAutomatic->setObjectName("MenuModeAutomatic");
    return menu;
}
