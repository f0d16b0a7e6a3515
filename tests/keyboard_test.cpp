// The window from the keyboard: where the focus goes when a repeated key
// disables the control holding it, the menu's Alt letters and Ctrl+Q, Alt
// alone, the drop-down under the wheel and for screen readers.

#include "replay/replay.h"
#include "window_driver.h"

#include <QAccessible>
#include <QScrollArea>
#include <QSignalSpy>
#include <QWheelEvent>

class KeyboardTest : public QObject {
    Q_OBJECT

    static QWidget *focused() { return QApplication::focusWidget(); }
    // Its object name, else its class (the notebook's tab strip).
    static QString focusedName()
    {
        if (!focused())
            return "(none)";
        return focused()->objectName().isEmpty() ? focused()->metaObject()->className() : focused()->objectName();
    }

private slots:
    // Space held on a button that its own press disables: the presses after
    // that act nowhere, neither on another button nor on the drop-down. The
    // focus rests in the button's place, on nothing a screen reader names
    // (on the page, Orca said "Mode automatique onglet de page"), and Tab
    // and Shift+Tab go on from there as from the button; the button is
    // disabled.
    void repeatedSpaceStopsAtTheEnd_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("stepsFirst");  // automatic: forward steps before
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expectedCursor");
        QTest::addColumn<QString>("expectedHeights");  // manual: the three towers
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("afterTab");
        QTest::addColumn<QString>("afterBacktab");
        QTest::newRow("back from move 1") << "MenuModeAutomatic" << 1 << "ReculeUnMvt" << 0 << "" << "PageAutomatic"
                                          << "AvanceUnMvt" << "BoutonArbre";
        QTest::newRow("forward from move 14") << "MenuModeAutomatic" << 14 << "AvanceUnMvt" << 15 << ""
                                              << "PageAutomatic" << "CaseDevine" << "ReculeUnMvt";
        QTest::newRow("Tour1 --> Tour 2 at the start") << "MenuModeManuel" << 0 << "ButtonMvt12" << 0 << "3 1 0"
                                                       << "PageManuel" << "ButtonMvt21" << "QTabBar";
    }
    void repeatedSpaceStopsAtTheEnd()
    {
        QFETCH(QString, mode);
        QFETCH(int, stepsFirst);
        QFETCH(QString, button);
        QFETCH(int, expectedCursor);
        QFETCH(QString, expectedHeights);
        QFETCH(QString, page);
        QFETCH(QString, afterTab);
        QFETCH(QString, afterBacktab);
        for (Qt::Key leave : {Qt::Key_Tab, Qt::Key_Backtab}) {
            WindowDriver w;
            w.activate();
            w.menu(qPrintable(mode));
            for (int i = 0; i < stepsFirst; ++i)
                QVERIFY(w.clickIfUsable(w.button("AvanceUnMvt")));
            w.button(button)->setFocus();
            QCOMPARE(focusedName(), button);

            for (int press = 0; press < 6; ++press)
                QTest::keyClick(focused(), Qt::Key_Space);

            QVERIFY(!w.button(button)->isEnabled());
            QCOMPARE(w.currentPage(), page);
            QCOMPARE(w.count()->currentText(), QString("4"));
            QVERIFY(!w.count()->view()->isVisible());
            QCOMPARE(int(w.form->film().PTMVT), expectedCursor);
            if (!expectedHeights.isEmpty()) {
                const hanoi::Board &b = w.board();
                QCOMPARE(QString("%1 %2 %3").arg(b.HAUTEUR[1]).arg(b.HAUTEUR[2]).arg(b.HAUTEUR[3]), expectedHeights);
            }
            // Enter there does nothing either.
            QTest::keyClick(focused(), Qt::Key_Return);
            QCOMPARE(int(w.form->film().PTMVT), expectedCursor);

            QWidget *rest = focused();
            QVERIFY(rest);
            QCOMPARE(rest->parentWidget(), w.find(page));
            QVERIFY(rest->isVisible());
            QCOMPARE(rest->geometry(), w.button(button)->geometry());
            QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(rest);
            QCOMPARE(heard->role(), QAccessible::Whitespace);
            QCOMPARE(heard->text(QAccessible::Name), QString());
            QVERIFY(!heard->state().focusable);  // no stop for Tab
            w.checkDiscWidgetsMatchBoard();

            QTest::keyClick(rest, leave);
            QCOMPARE(focusedName(), leave == Qt::Key_Tab ? afterTab : afterBacktab);
        }
    }

    void modeCommandsPutTheFocusOnTheFirstButtonToUse()
    {
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        QCOMPARE(focusedName(), QString("ButtonMvt12"));
        w.menu("MenuModeAutomatic");
        QCOMPARE(focusedName(), QString("AvanceUnMvt"));
    }

    void menuCommandsFromTheKeyboard()
    {
        WindowDriver w;
        w.activate();
        QTest::keyClick(w.form.get(), Qt::Key_M, Qt::AltModifier);
        QCOMPARE(w.currentPage(), QString("PageManuel"));
        QTest::keyClick(w.form.get(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(w.currentPage(), QString("PageAutomatic"));
        QCOMPARE(w.form->film().NBMVT, 15u);

        for (const auto &quit : {QKeyCombination(Qt::AltModifier, Qt::Key_Q),
                                 QKeyCombination(Qt::ControlModifier, Qt::Key_Q)}) {
            WindowDriver other;
            other.activate();
            QTest::keyClick(other.form.get(), quit.key(), quit.keyboardModifiers());
            QVERIFY2(!other.form->isVisible(), qPrintable(QKeySequence(quit).toString()));
        }
    }

    // Alt pressed alone takes the keyboard nowhere: a Space or Enter after
    // it neither quits (the bar's first command) nor starts again the game
    // whose command was clicked last.
    void loneAltThenSpaceOrEnterKeepsTheGame_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("key");
        for (bool manual : {false, true})
            for (const auto &[name, key] : {std::pair{"Space", Qt::Key_Space}, std::pair{"Return", Qt::Key_Return},
                                            std::pair{"Enter", Qt::Key_Enter}})
                QTest::addRow("%s, Alt then %s", manual ? "manual game" : "start", name) << manual << int(key);
    }
    void loneAltThenSpaceOrEnterKeepsTheGame()
    {
        QFETCH(bool, manual);
        QFETCH(int, key);
        WindowDriver w;
        w.activate();
        if (manual) {
            w.menu("MenuModeManuel");
            // 1 -> 3 disables its own button: the focus rests in its place.
            w.button("ButtonMvt13")->setFocus();
            QTest::keyClick(focused(), Qt::Key_Space);
            QVERIFY(!w.button("ButtonMvt13")->isEnabled());
            QCOMPARE(focused()->parentWidget(), w.find("PageManuel"));
        }
        QTest::keyClick(w.form.get(), Qt::Key_Alt);
        QVERIFY(!w.form->menuBar()->hasFocus());
        QTest::keyClick(focused(), Qt::Key(key));
        QApplication::processEvents();

        QVERIFY(w.form->isVisible());
        if (manual) {
            QCOMPARE(w.currentPage(), QString("PageManuel"));
            const hanoi::Board &b = w.board();
            QCOMPARE(QString("%1 %2 %3").arg(b.HAUTEUR[1]).arg(b.HAUTEUR[2]).arg(b.HAUTEUR[3]), QString("3 0 1"));
            QCOMPARE(w.find<QLabel>("LabelCoups")->text().replace(QChar(0x00A0), ' '),
                     QString("Coups joués : 1 (minimum : 15)"));
        } else {
            // The key went to the drop-down, which has the focus at start:
            // Space opens its list, Enter does not.
            QCOMPARE(w.count()->view()->isVisible(), key == Qt::Key_Space);
            QCOMPARE(w.count()->currentText(), QString("4"));
            w.count()->hidePopup();
        }
    }

    // The command under the mouse is drawn in the highlight colour; Alt
    // alone highlights none.
    void selectedMenuCommandIsHighlighted()
    {
        WindowDriver w;
        QMenuBar *bar = w.form->menuBar();
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        const auto highlighted = [&](QAction *action) {
            const QImage shot = bar->grab().toImage();
            const QRect r = bar->actionGeometry(action);
            int pixels = 0;
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    pixels += shot.pixelColor(x, y) == highlight;
            return pixels > r.width() * r.height() / 3;
        };
        const auto moveMouse = [bar](QPoint to) {
            QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
        };
        const char *const names[] = {"MenuQuitter", "MenuModeManuel", "MenuModeAutomatic"};
        for (const char *name : names) {
            auto *action = w.find<QAction>(name);
            moveMouse({bar->width() - 2, bar->height() / 2});
            QVERIFY2(!highlighted(action), name);
            moveMouse(bar->actionGeometry(action).center());
            QCOMPARE(bar->activeAction(), action);
            QVERIFY2(highlighted(action), name);
        }
        moveMouse({bar->width() - 2, bar->height() / 2});

        w.activate();
        QTest::keyClick(w.form.get(), Qt::Key_Alt);
        QCOMPARE(bar->activeAction(), nullptr);
        for (const char *name : names)
            QVERIFY2(!highlighted(w.find<QAction>(name)), name);
    }

    void wheelOverTheClosedDropDownChangesNothing()
    {
        WindowDriver w;
        w.menu("MenuModeManuel");
        QVERIFY(w.clickIfUsable(w.button("ButtonMvt13")));
        QComboBox *combo = w.count();
        for (int notch : {-120, 120, -120}) {
            const QPointF at = combo->rect().center();
            QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &wheel);
        }
        QCOMPARE(combo->currentText(), QString("4"));
        QCOMPARE(w.currentPage(), QString("PageManuel"));
        QCOMPARE(int(w.board().HAUTEUR[3]), 1);

        // Picking from the list still works.
        w.pickCount(3);
        QCOMPARE(int(w.board().N), 3);
        QCOMPARE(w.currentPage(), QString("PageRegles"));
    }

    // Closed, the drop-down ignores the keys that walk through the window
    // or were meant as tower keys; only its open list picks.
    void keysOverTheClosedDropDownKeepTheGame()
    {
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        QVERIFY(w.clickIfUsable(w.button("ButtonMvt13")));
        QComboBox *combo = w.count();
        combo->setFocus();
        // Enter does not open the list: twice, it would then pick the count
        // shown and throw the game away.
        for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End,
                        Qt::Key_9, Qt::Key_H, Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Enter}) {
            QTest::keyClick(combo, Qt::Key(key));
            QVERIFY2(!combo->view()->isVisible(), qPrintable(QKeySequence(key).toString()));
        }
        QCOMPARE(combo->currentText(), QString("4"));
        QCOMPARE(w.currentPage(), QString("PageManuel"));
        QCOMPARE(int(w.board().HAUTEUR[3]), 1);
        QVERIFY(!combo->view()->isVisible());

        // Each opening key shows the list; Escape closes it unchanged.
        const QList<QPair<int, Qt::KeyboardModifiers>> openers{
            {Qt::Key_Down, Qt::AltModifier}, {Qt::Key_F4, {}}, {Qt::Key_Space, {}}};
        for (const auto &[key, modifiers] : openers) {
            QTest::keyClick(combo, Qt::Key(key), modifiers);
            QVERIFY(QTest::qWaitForWindowExposed(combo->view()->window()));
            QTest::keyClick(combo->view(), Qt::Key_Escape);
            QTRY_VERIFY(!combo->view()->isVisible());
            QCOMPARE(combo->currentText(), QString("4"));
        }
        QCOMPARE(w.currentPage(), QString("PageManuel"));

        // In the open list the arrows and Enter pick.
        QTest::keyClick(combo, Qt::Key_F4);
        QVERIFY(QTest::qWaitForWindowExposed(combo->view()->window()));
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QCOMPARE(combo->currentText(), QString("5"));
        QCOMPARE(int(w.board().N), 5);
        QCOMPARE(w.currentPage(), QString("PageRegles"));
        QVERIFY(combo->accessibleDescription().startsWith("Alt+Bas ouvre la liste."));
    }

    // Home and End take the replay to its start and end at once, from a
    // button or the disc count (which ignores them), in both windows: the
    // film's in the main window, the first and last instructions in the
    // execution window; each says where it went. A control that walks its
    // own rows or items with them keeps them.
    void homeAndEndGoToTheReplaysEnds_data()
    {
        QTest::addColumn<bool>("execution");  // the focus in the execution window
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("kept");
        QTest::newRow("step button") << false << "AvanceUnMvt" << false;
        QTest::newRow("disc count") << false << "NbDisques" << false;
        QTest::newRow("speed") << false << "ChoixVitesse" << true;
        QTest::newRow("instruction button") << true << "AvanceUneInstruction" << false;
        QTest::newRow("call tree") << true << "ArbreAppels" << true;
        QTest::newRow("listing") << true << "ListeCode" << true;
        QTest::newRow("calls in progress") << true << "PileAppels" << true;
        QTest::newRow("language") << true << "ChoixLangage" << true;
    }
    void homeAndEndGoToTheReplaysEnds()
    {
        QFETCH(bool, execution);
        QFETCH(QString, focus);
        QFETCH(bool, kept);
        WindowDriver w;
        w.activate();
        w.openReplay(4);
        for (int i = 0; i < 3; ++i)
            QVERIFY(w.clickIfUsable(w.button("AvanceUnMvt")));
        if (execution)
            w.openActiveExecutionWindow();
        w.find(focus)->setFocus();
        QCOMPARE(focusedName(), focus);
        const Replay &replay = w.form->replay();
        const std::uint32_t count = replay.trace().count();
        const auto announced = [&w] {
            QApplication::processEvents();
            return w.find("Annonces")->accessibleName();
        };

        QTest::keyClick(focused(), Qt::Key_End);
        if (kept) {
            QCOMPARE(replay.move(), 3u);
            QVERIFY2(!announced().startsWith("Fin"), qPrintable(announced()));  // a speed may be said
            if (auto *combo = qobject_cast<QComboBox *>(w.find(focus)))
                QCOMPARE(combo->currentIndex(), combo->count() - 1);
            else if (auto *view = qobject_cast<QAbstractItemView *>(w.find(focus)))
                QVERIFY(view->currentIndex().isValid());
            QTest::keyClick(focused(), Qt::Key_Home);
            QCOMPARE(replay.move(), 3u);
            if (auto *combo = qobject_cast<QComboBox *>(w.find(focus)))
                QCOMPARE(combo->currentIndex(), 0);
            return;
        }
        QCOMPARE(replay.move(), 15u);
        QCOMPARE(replay.instruction(), execution ? count : replay.trace().positionOfMove(15));
        QCOMPARE(announced(), execution ? QString("Fin : ligne 11, retour : Fin de hanoi de 4, 1, 2, 3 : les disques 1 "
                                                  "à 4 sont sur Tour 3 ; fin de la solution.")
                                        : QString("Fin : mouvement 15 sur 15."));
        w.checkDiscWidgetsMatchBoard();  // no disc still on its way
        QCOMPARE(w.button("AvanceUnMvt")->text(), QString("Fin"));
        QVERIFY(!w.button("AvanceUnMvt")->isEnabled());
        QVERIFY(w.button("ReculeUnMvt")->isEnabled());

        QTest::keyClick(focused(), Qt::Key_Home);
        QCOMPARE(replay.move(), 0u);
        QCOMPARE(replay.instruction(), 0u);
        QCOMPARE(announced(), execution ? QString("Début : avant l'appel hanoi de 4, 1, 2, 3.")
                                        : QString("Début : aucun mouvement joué sur 15."));
        w.checkDiscWidgetsMatchBoard();
        QCOMPARE(w.button("ReculeUnMvt")->text(), QString("Début"));
        QVERIFY(!w.button("ReculeUnMvt")->isEnabled());
        QCOMPARE(w.button("AvanceUnMvt")->text(), QString("Avance d'un mouvement"));
        // Again at the start: nothing moves, and it says so again.
        w.find("Annonces")->setAccessibleName(QString());
        QTest::keyClick(focused(), Qt::Key_Home);
        QCOMPARE(replay.instruction(), 0u);
        QVERIFY(announced().startsWith("Début : "));
        QCOMPARE(w.count()->currentText(), QString("4"));
    }

    // A key held down opens the list and its repeats reach the list: none
    // of them picks, though Enter pressed again does; F4 and Alt+Down close
    // the list unchanged, Space leaves it open, as in Qt's own drop-down.
    void heldKeyNeverPicksACount_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressedAgain");  // "picks", "closes" or "stays"
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "picks";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "picks";
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << "stays";
        QTest::newRow("F4") << int(Qt::Key_F4) << 0 << "closes";
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << "closes";
    }
    void heldKeyNeverPicksACount()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pressedAgain);
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        QVERIFY(w.clickIfUsable(w.button("ButtonMvt13")));
        QComboBox *combo = w.count();
        combo->setFocus();
        QSignalSpy picked(combo, &QComboBox::activated);
        QTest::keyClick(combo, Qt::Key_F4);
        QVERIFY(QTest::qWaitForWindowExposed(combo->view()->window()));
        QTest::keyClick(combo->view(), Qt::Key_Down);  // on 5

        // The repeats of the key held down, as the platform sends them to
        // the list (measured under X): a shortcut check, then the press.
        for (int i = 0; i < 5; ++i) {
            QWidget *list = QApplication::focusWidget();
            for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
                QKeyEvent repeat(type, key, Qt::KeyboardModifiers(modifiers), QString(), true);
                QApplication::sendEvent(list, &repeat);
            }
            QApplication::processEvents();
        }
        QVERIFY(combo->view()->isVisible());
        QCOMPARE(picked.count(), 0);
        QCOMPARE(combo->currentText(), QString("4"));
        QCOMPARE(w.currentPage(), QString("PageManuel"));
        QCOMPARE(int(w.board().HAUTEUR[3]), 1);

        // Pressed again, the key does what it does in Qt's own list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (pressedAgain == "stays")
            QVERIFY(combo->view()->isVisible());
        else
            QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(picked.count(), pressedAgain == "picks" ? 1 : 0);
        QCOMPARE(int(w.board().N), pressedAgain == "picks" ? 5 : 4);
        combo->hidePopup();
    }

    void dropDownIsNamedForScreenReaders()
    {
        WindowDriver w;
        QCOMPARE(w.count()->accessibleName(), QString("Nombre de disques"));
        QCOMPARE(w.find<QLabel>("LabelNbDisques")->buddy(), w.count());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
