// What a screen reader is given: an announcement after each action, names
// for everything that can take the focus, the towers' contents.

#include "board/board_view.h"
#include "replay/replay.h"
#include "window_driver.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTabBar>

namespace {

// The announcement the last action made, once the action is over.
QString announced(const WindowDriver &w)
{
    QApplication::processEvents();
    return w.find("Annonces")->accessibleName();
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(object);
    return a ? a->text(QAccessible::Name) : QString();
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

    static void key(WindowDriver &w, Qt::Key k, const QString &text = {}, Qt::KeyboardModifiers m = {})
    {
        QWidget *focus = QApplication::focusWidget();
        QKeyEvent down(QEvent::KeyPress, k, m, text);
        QApplication::sendEvent(focus ? focus : w.form.get(), &down);
        QApplication::processEvents();  // as between two keys typed
    }

private slots:
    // Each action says, once, what it did: a move, a hint, the board, a
    // replay step, a jump, an instruction, a guess; "vers" for "-->",
    // "sur" for "/", "appelle" for the chain's arrow.
    void eachActionIsAnnounced()
    {
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        key(w, Qt::Key_1, "1");
        QCOMPARE(announced(w), QString("Tour 1, puis ?"));
        key(w, Qt::Key_2, "2");
        QCOMPARE(announced(w), QString("Disque 1, Tour 1 vers Tour 2. Coups joués : 1, minimum : 15."));
        QTest::mouseClick(w.button("ButtonMvt13"), Qt::LeftButton);
        QCOMPARE(announced(w), QString("Disque 2, Tour 1 vers Tour 3. Coups joués : 2, minimum : 15."));
        key(w, Qt::Key_T, "t");
        QCOMPARE(announced(w), QString("Tour 1\u00a0: disques 4, 3. Tour 2\u00a0: disque 1. Tour 3\u00a0: disque 2."));
        key(w, Qt::Key_H, "h");
        QVERIFY2(announced(w).startsWith("Indice : Tour 2 vers Tour 3 (disque 1)."), qPrintable(announced(w)));
        key(w, Qt::Key_1, "1");
        QCOMPARE(announced(w), QString("Tour 1, puis ?"));
        key(w, Qt::Key_3, "3");
        QCOMPARE(announced(w), QString("Impossible : le disque 3 ne peut pas être posé sur le disque 2."));

        w.menu("MenuModeAutomatic");
        key(w, Qt::Key_Right);
        QCOMPARE(announced(w), QString("Mouvement 1 sur 15 : disque 1, Tour 1 vers Tour 2"));
        key(w, Qt::Key_Right, {}, Qt::ControlModifier);
        QCOMPARE(announced(w), QString("Mouvement 2 sur 15 : disque 2, Tour 1 vers Tour 3. deplace(1, 3) : "
                                       "disque 2, Tour 1 vers Tour 3, en 1 mouvement"));
        key(w, Qt::Key_Left, {}, Qt::ShiftModifier);
        // The line, then what it does, the call said "hanoi de".
        QCOMPARE(announced(w), QString("Ligne 11, retour : Fin de hanoi de 1, 1, 3, 2 : le disque 1 est sur Tour 2 ; "
                                       "retour dans hanoi de 2, 1, 2, 3."));
        w.find<QCheckBox>("CaseDevine")->click();
        w.button("Devine21")->click();  // move 2 is 1 -> 3
        QCOMPARE(announced(w), QString("Non : c'était le disque 2, Tour 1 vers Tour 3. Score : 0 sur 1"));
    }

    // The automatic mode chosen while in it starts the solution again, and
    // says so; coming into it, the page and its button say enough.
    void automaticModeAgainSaysTheRestart()
    {
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        w.find("Annonces")->setAccessibleName(QString());
        w.menu("MenuModeAutomatic");
        QCOMPARE(announced(w), QString());
        key(w, Qt::Key_Right);
        key(w, Qt::Key_Right);
        w.menu("MenuModeAutomatic");
        QCOMPARE(w.form->replay().move(), 0u);
        QCOMPARE(announced(w), QString("Mode automatique : la solution recommence au début, 15 mouvements."));
        w.pickCount(1);
        w.menu("MenuModeAutomatic");
        w.menu("MenuModeAutomatic");
        QCOMPARE(announced(w), QString("Mode automatique : la solution recommence au début, 1 mouvement."));
    }

    // A jump describes the board once it is over, each disc and tower at
    // most once: described after each of its moves, a jump from the end to
    // the start flooded the screen reader, which then dropped the
    // announcement that followed.
    void aJumpDescribesTheBoardOnce()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(4);
        key(w, Qt::Key_End);
        QStringList described{"LabelTour1", "LabelTour2", "LabelTour3"};
        for (int d = 1; d <= 4; ++d)
            described << QString("Panel%1").arg(d);
        QHash<QString, QString> seen;
        QHash<QString, int> changes;
        for (const QString &name : described)
            seen[name] = w.find(name)->accessibleDescription();
        const auto look = [&] {
            for (const QString &name : described)
                if (w.find(name)->accessibleDescription() != seen[name]) {
                    seen[name] = w.find(name)->accessibleDescription();
                    ++changes[name];
                }
        };
        // After each disc put down on the way.
        connect(w.find<BoardView>("ClientArea"), &BoardView::changed, this, look);
        key(w, Qt::Key_Home);
        look();
        // Tower 2 is empty at both ends: never described again.
        for (const QString &name : described)
            QCOMPARE(changes.value(name), name == "LabelTour2" ? 0 : 1);
        QCOMPARE(seen["LabelTour1"], QString("disques 4, 3, 2, 1"));
        QCOMPARE(seen["Panel4"], QString("Tour 1, niveau 1"));
        QCOMPARE(seen["Panel1"], QString("Tour 1, niveau 4"));
        QCOMPARE(seen["LabelTour3"], QString("vide"));
    }

    // R says the last announcement again, wherever the focus is in the
    // window, except where the focused control keeps its keys, and not with
    // Ctrl, Alt or Meta. A new mode has said nothing yet.
    void rSaysItAgain_data()
    {
        QTest::addColumn<QString>("focus");  // where the focus is
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("repeats");
        QTest::newRow("R on a move button") << "ButtonMvt13" << 0 << true;
        QTest::newRow("Shift+R") << "ButtonMvt13" << int(Qt::ShiftModifier) << true;
        QTest::newRow("R on the page") << "PageManuel" << 0 << true;
        QTest::newRow("R on the closed drop-down") << "NbDisques" << 0 << true;
        QTest::newRow("Ctrl+R") << "ButtonMvt13" << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt+R") << "ButtonMvt13" << int(Qt::AltModifier) << false;
        QTest::newRow("Meta+R") << "ButtonMvt13" << int(Qt::MetaModifier) << false;
        QTest::newRow("R in the lesson's text") << "MemoRecursivite" << 0 << false;
        QTest::newRow("R in the open drop-down list") << "list" << 0 << false;
    }
    void rSaysItAgain()
    {
        QFETCH(QString, focus);
        QFETCH(int, modifiers);
        QFETCH(bool, repeats);
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        key(w, Qt::Key_1, "1");
        key(w, Qt::Key_2, "2");
        const QString move = "Disque 1, Tour 1 vers Tour 2. Coups joués : 1, minimum : 15.";
        QCOMPARE(announced(w), move);
        if (focus == "MemoRecursivite")
            w.notebook()->setCurrentWidget(w.find("PageRecursivite"));
        if (focus == "list") {
            w.count()->setFocus();
            QTest::keyClick(w.count(), Qt::Key_F4);
            QVERIFY(QTest::qWaitForWindowExposed(w.count()->view()->window()));
        } else {
            w.find(focus)->setFocus();
            QCOMPARE(QApplication::focusWidget(), w.find(focus));
        }
        // What a screen reader last read is wiped, to see whether R gives it
        // again.
        w.find("Annonces")->setAccessibleName(QString());
        key(w, Qt::Key_R, modifiers & Qt::ShiftModifier ? "R" : "r", Qt::KeyboardModifiers(modifiers));
        QCOMPARE(announced(w), repeats ? move : QString());
        QCOMPARE(w.count()->currentText(), QString("4"));
        QCOMPARE(w.currentPage(), focus == "MemoRecursivite" ? QString("PageRecursivite") : QString("PageManuel"));
        w.count()->hidePopup();

        // The automatic mode has said nothing of the manual game; once it
        // has stepped, R says the step.
        w.menu("MenuModeAutomatic");
        w.find("Annonces")->setAccessibleName(QString());
        key(w, Qt::Key_R, "r");
        QCOMPARE(announced(w), QString());
        key(w, Qt::Key_Right);
        w.find("Annonces")->setAccessibleName(QString());
        key(w, Qt::Key_R, "r");
        QCOMPARE(announced(w), QString("Mouvement 1 sur 15 : disque 1, Tour 1 vers Tour 2"));
    }

    // Every control that can take the focus has a name, in both windows and
    // on every page; the blank mode tabs are named; the execution window is
    // a window; each tower label describes what its tower holds.
    void everythingFocusableIsNamed()
    {
        WindowDriver w;
        w.menu("MenuModeAutomatic");
        QTest::mouseClick(w.button("BoutonArbre"), Qt::LeftButton);
        QWidget *window = w.find("FenetreAppels");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        w.find<QCheckBox>("CaseDevineAppels")->click();
        for (QWidget *top : {static_cast<QWidget *>(w.form.get()), window})
            for (QWidget *c : top->findChildren<QWidget *>()) {
                if (c->focusPolicy() == Qt::NoFocus || c->window() != top || c->objectName() == "Annonces")
                    continue;
                QVERIFY2(!accessibleName(c).trimmed().isEmpty(),
                         qPrintable(QString("%1 (%2)").arg(c->objectName(), c->metaObject()->className())));
            }
        QTabBar *tabs = w.notebook()->tabBar();
        QCOMPARE(tabs->tabText(0), QString());
        QCOMPARE(tabs->accessibleTabName(0), QString("Mode manuel"));
        QCOMPARE(tabs->accessibleTabName(1), QString("Mode automatique"));
        QCOMPARE(accessibleName(w.find("PageManuel")), QString("Mode manuel"));
        QCOMPARE(accessibleName(w.button("ButtonMvt12")), QString("Tour 1 vers Tour 2"));
        QCOMPARE(w.button("ButtonMvt12")->text(), QString("Tour1 --> Tour 2"));
        QCOMPARE(accessibleName(w.count()), QString("Nombre de disques"));
        QAccessibleInterface *count = QAccessible::queryAccessibleInterface(w.count());
        QCOMPARE(count->role(), QAccessible::ComboBox);
        QCOMPARE(count->text(QAccessible::Value), QString("4"));
        QCOMPARE(count->textInterface()->text(0, count->textInterface()->characterCount()), QString("4"));
        QCOMPARE(count->childCount(), 1);
        // The list is named as it opens; after the number, the drop-down
        // says how to go on, the keys its label's caption leaves out.
        QCOMPARE(count->child(0)->text(QAccessible::Name), QString("Nombre de disques"));
        const QString modeKeys = "Alt+M : mode manuel, Alt+A : mode automatique.";
        QCOMPARE(count->text(QAccessible::Description), "Alt+Bas ouvre la liste. " + modeKeys);
        QAccessibleInterface *modeLabel = QAccessible::queryAccessibleInterface(w.find("LabelMode"));
        QCOMPARE(modeLabel->text(QAccessible::Name), QString("Dans le menu, sélectionner le mode [ manuel / automatique ]"));
        QCOMPARE(modeLabel->text(QAccessible::Description), modeKeys);
        // Each page is a property page named by its tab, in a stack that is
        // only layout (Orca said an unnamed layered pane as "panneau
        // superposé" at each focus onto a page).
        for (QWidget *page : w.notebook()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(page);
            QVERIFY2(a->role() != QAccessible::LayeredPane || !a->text(QAccessible::Name).isEmpty(),
                     qPrintable(page->objectName()));
        }
        for (const char *name : {"PageManuel", "PageAutomatic", "PageRegles", "PageRecursivite", "PageAPropos"}) {
            QAccessibleInterface *page = QAccessible::queryAccessibleInterface(w.find(name));
            QCOMPARE(page->role(), QAccessible::PropertyPage);
            QCOMPARE(page->parent()->role(), QAccessible::Client);
        }
        QCOMPARE(accessibleName(w.find("PageRegles")), QString("Règles"));
        // The language is said with its value, its list named as it opens;
        // the call game's picks say their arguments in words.
        QAccessibleInterface *language = QAccessible::queryAccessibleInterface(w.find("ChoixLangage"));
        QCOMPARE(language->text(QAccessible::Name), QString("Langage"));
        QCOMPARE(language->text(QAccessible::Value), QString("Pseudo-code"));
        QCOMPARE(language->child(0)->text(QAccessible::Name), QString("Langage"));
        // So is the playing speed, named by its label too.
        QAccessibleInterface *speed = QAccessible::queryAccessibleInterface(w.find("ChoixVitesse"));
        QCOMPARE(speed->text(QAccessible::Name), QString("Vitesse"));
        QCOMPARE(speed->text(QAccessible::Value), qobject_cast<QComboBox *>(w.find("ChoixVitesse"))->currentText());
        QCOMPARE(accessibleName(w.button("DevineAppel132")), QString("source 1, transit 3, but 2"));
        // The view, docked in the window, is a panel named by its title.
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Grouping);
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), window->windowTitle());
        QCOMPARE(QAccessible::queryAccessibleInterface(w.find("Annonces"))->role(), QAccessible::Notification);

        QCOMPARE(w.find("LabelTour1")->accessibleDescription(), QString("disques 4, 3, 2, 1"));
        w.button("AvanceUnMvt")->click();
        QCOMPARE(w.find("LabelTour1")->accessibleDescription(), QString("disques 4, 3, 2"));
        QCOMPARE(w.find("LabelTour2")->accessibleDescription(), QString("disque 1"));
        QCOMPARE(w.find("LabelTour3")->accessibleDescription(), QString("vide"));
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
