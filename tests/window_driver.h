// Drives the Pilorine window as a user would, and checks that what it shows
// agrees with its board. Shared by the window tests.
#pragma once

#include "board_geometry.h"
#include "private_settings.h"
#include "window/iguhanoi.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class WindowDriver {
public:
    WindowDriver() : form((keepSettingsPrivate(), std::make_unique<TForm1>()))
    {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window was not shown");
    }

    // The window keeps its size and its views' places when it closes: a
    // test's must never reach the user's settings or another test's. A test
    // that chose its own folder keeps it.
    static void keepSettingsPrivate()
    {
        if (PrivateSettings::inUse())
            return;
        static PrivateSettings own;
        own.use();
    }

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        T *w = form->findChild<T *>(name);
        if (!w)
            qFatal("no control named %s", qPrintable(name));
        return w;
    }

    QPushButton *button(const QString &name) const { return find<QPushButton>(name); }
    QTabWidget *notebook() const { return find<QTabWidget>("PageControl1"); }
    QComboBox *count() const { return find<QComboBox>("NbDisques"); }
    const hanoi::Board &board() const { return form->board(); }

    // Makes the window the active one, so that keys reach its focus.
    void activate()
    {
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the window did not become active");
    }

    // Clicks a command on the menu bar.
    void menu(const char *actionName)
    {
        QMenuBar *bar = form->menuBar();
        QAction *action = form->findChild<QAction *>(actionName);
        QVERIFY(action);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    }

    // Opens the drop-down, goes to the item and presses Enter, as a user
    // picks a count. (A mouse click right after the list opens is ignored by
    // Qt as the end of the opening click.)
    void pickCount(int n)
    {
        QComboBox *combo = count();
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        view->setCurrentIndex(combo->model()->index(n - 1, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!view->isVisible());
        QCOMPARE(combo->currentText(), QString::number(n));
    }

    // A replay of `discs` discs, at its start.
    void openReplay(int discs)
    {
        pickCount(discs);
        menu("MenuModeAutomatic");
    }

    // The execution window, shown by its button.
    QWidget *openExecutionWindow()
    {
        QTest::mouseClick(button("BoutonArbre"), Qt::LeftButton);
        QWidget *window = find("FenetreAppels");
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("the execution window did not show");
        return window;
    }

    // Opens the execution window and makes it the active one, so that keys
    // reach its focus.
    QWidget *openActiveExecutionWindow()
    {
        QWidget *window = openExecutionWindow();
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            qFatal("the execution window did not become active");
        return window;
    }

    // The graph of positions, shown by its button, once it has caught up
    // with the game.
    QWidget *openGraphWindow()
    {
        QTest::mouseClick(button("BoutonGraphe"), Qt::LeftButton);
        QWidget *window = find("FenetreGraphe");
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("the graph window did not show");
        QApplication::processEvents();
        return window;
    }

    // Clicks a button only if the user could: enabled and on a usable page.
    bool clickIfUsable(QPushButton *b)
    {
        if (!b->isEnabled() || !b->isVisible())
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }

    QString currentPage() const { return notebook()->currentWidget()->objectName(); }

    // The pointer, as the platform sends it to the window: Qt finds the
    // widget under it. Points are in the client area's pixels (the board's).
    QPoint inWindow(QPoint client) const { return find("ClientArea")->mapTo(form.get(), client); }
    void pointerPress(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(form->windowHandle(), b, {}, inWindow(p));
    }
    void pointerMove(QPoint p) { QTest::mouseMove(form->windowHandle(), inWindow(p)); }
    void pointerRelease(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(form->windowHandle(), b, {}, inWindow(p));
    }
    void pointerClick(QPoint p)
    {
        pointerPress(p);
        pointerRelease(p);
    }
    // Picks up what is at `from`, carries it by small steps, lets it go at `to`.
    void pointerDrag(QPoint from, QPoint to)
    {
        pointerPress(from);
        for (int step = 1; step <= 4; ++step)
            pointerMove(from + (to - from) * step / 4);
        pointerRelease(to);
    }
    // Where disc d stands in the start-up stack of four on tower 1.
    static QPoint onTowerOne(int d)
    {
        return {hanoi::TOWER_AXES[1] - hanoi::discHalfWidth(hanoi::DISQUE(d)), hanoi::BASE - hanoi::DISCEPAISSEUR * (5 - d)};
    }

    // The middle of a tower's column, among its discs.
    static QPoint column(int tower, int y = 300) { return {hanoi::TOWER_AXES[tower], y}; }

    // Every disc in play stands where the board has it; the others are hidden.
    void checkDiscWidgetsMatchBoard() const
    {
        const hanoi::Board &b = board();
        for (int t = 1; t <= 3; ++t)
            for (int level = 1; level <= b.HAUTEUR[t]; ++level) {
                const int d = b.PLANCHE[t][level];
                const QWidget *panel = find(QString("Panel%1").arg(d));
                QCOMPARE(panel->pos(), QPoint(hanoi::TOWER_AXES[t] - hanoi::discHalfWidth(d),
                                              hanoi::BASE - hanoi::DISCEPAISSEUR * level));
                QCOMPARE(panel->accessibleName(), QString("Disque %1").arg(d));
                QCOMPARE(panel->accessibleDescription(), QString("Tour %1, niveau %2").arg(t).arg(level));
            }
        for (int d = 1; d <= 9; ++d)
            QCOMPARE(find(QString("Panel%1").arg(d))->isVisible(), d <= b.N);
    }

    // Each disc on exactly one level, smaller discs above larger ones, and
    // the heights adding up to the number in play.
    void checkBoardInvariants() const
    {
        const hanoi::Board &b = board();
        QVERIFY(b.N >= 1 && b.N <= 9);
        QCOMPARE(b.HAUTEUR[1] + b.HAUTEUR[2] + b.HAUTEUR[3], int(b.N));
        int seen[10] = {};
        for (int t = 1; t <= 3; ++t)
            for (int level = 1; level <= b.HAUTEUR[t]; ++level) {
                const int d = b.PLANCHE[t][level];
                QVERIFY(d >= 1 && d <= b.N);
                ++seen[d];
                if (level > 1)
                    QVERIFY2(d < b.PLANCHE[t][level - 1], "a disc on a smaller one");
            }
        for (int d = 1; d <= b.N; ++d)
            QCOMPARE(seen[d], 1);
    }

    // Everything the replay shows: board, discs, step and call buttons,
    // labels.
    QString replayState() const
    {
        const hanoi::Board &b = board();
        QStringList parts;
        for (int t = 1; t <= 3; ++t) {
            QString tower;
            for (int level = 1; level <= b.HAUTEUR[t]; ++level)
                tower += QString::number(b.PLANCHE[t][level]);
            parts << tower;
        }
        for (int d = 1; d <= b.N; ++d) {
            const QPoint p = find(QString("Panel%1").arg(d))->pos();
            parts << QString("%1,%2").arg(p.x()).arg(p.y());
        }
        for (const char *name : {"ReculeUnMvt", "AvanceUnMvt", "ReculeUnAppel", "AvanceUnAppel"})
            parts << button(name)->text() + (button(name)->isEnabled() ? "|on" : "|off");
        parts << find<QLabel>("LabelMouvement")->text() << find<QLabel>("LabelAppels")->text();
        return parts.join(" / ");
    }

    // Opens every branch of a tree, as a pupil would one by one (the tree
    // makes a call's rows when it is opened).
    static void openEveryBranch(QTreeWidget *tree)
    {
        QList<QTreeWidgetItem *> items;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            items << tree->topLevelItem(i);
        while (!items.isEmpty()) {
            QTreeWidgetItem *item = items.takeFirst();
            item->setExpanded(true);
            for (int i = 0; i < item->childCount(); ++i)
                items << item->child(i);
        }
    }

    std::unique_ptr<TForm1> form;
};
