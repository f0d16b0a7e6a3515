// Playing with the pointer: a disc picked up and dropped on a tower, or two
// towers clicked as their keys are typed. The events go to the window as the
// platform sends them, so that Qt finds the widget under the pointer.

#include "board/board_view.h"
#include "board/disc_panel.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QPointingDevice>

#include <memory>

namespace {

const QString kNbsp(QChar(0x00A0));

// The towers bottom to top, "-" for an empty one: "432 - 1".
QString towers(const hanoi::Board &b)
{
    QStringList parts;
    for (int t = 1; t <= 3; ++t) {
        QString tower;
        for (int level = 1; level <= b.HAUTEUR[t]; ++level)
            tower += QString::number(b.PLANCHE[t][level]);
        parts << (tower.isEmpty() ? "-" : tower);
    }
    return parts.join(' ');
}

QString shown(const WindowDriver &w, const char *label)
{
    return w.find<QLabel>(label)->text().replace(kNbsp, " ");
}

// The announcement the last action made, once the action is over.
QString announced(const WindowDriver &w)
{
    QApplication::processEvents();
    return w.find("Annonces")->accessibleName();
}

void key(int k, const QString &text, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QKeyEvent down(QEvent::KeyPress, k, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, k, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// Pixels of `image` inside `r` within 40 of `colour` on each channel.
int pixelsNear(const QImage &image, const QRect &r, const QColor &colour)
{
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 40 && std::abs(c.green() - colour.green()) <= 40
                && std::abs(c.blue() - colour.blue()) <= 40)
                ++n;
        }
    return n;
}

const QColor kNavy(0, 0, 128);
const QColor kYellow(0xFF, 0xD8, 0x40);
const QColor kOrange(0xE0, 0x70, 0x00);

}  // namespace

class PointerPlayTest : public QObject {
    Q_OBJECT

    // Runs a script of pointer and key actions, separated by spaces:
    // "press 1", "move 3", "release 3" (the middle of a tower's column),
    // "pressLow 2" (on the bottom row of the tower's label), "moveOff" and
    // "releaseOff" (above the board), "releaseBook" (over the notebook),
    // "click 1", "dclick 1", "key 1", "esc", "right" (the right button
    // pressed and let go where the pointer is).
    static void run(WindowDriver &w, const QString &script)
    {
        QPoint at;
        const QStringList words = script.split(' ', Qt::SkipEmptyParts);
        for (int i = 0; i < words.size(); ++i) {
            const QString &word = words[i];
            const auto tower = [&] { return words[++i].toInt(); };
            if (word == "press") {
                w.pointerPress(at = WindowDriver::column(tower()));
            } else if (word == "pressLow") {
                const int t = tower();
                at = {400 * t - 200, w.find(QString("LabelTour%1").arg(t))->geometry().bottom()};
                w.pointerPress(at);
            } else if (word == "move") {
                w.pointerMove(at = WindowDriver::column(tower()));
            } else if (word == "moveOff") {
                w.pointerMove(at = QPoint(at.x(), 50));
            } else if (word == "release") {
                w.pointerRelease(at = WindowDriver::column(tower()));
            } else if (word == "releaseOff") {
                w.pointerRelease(at = QPoint(at.x(), 50));
            } else if (word == "releaseBook") {
                w.pointerRelease(at = QPoint(at.x(), 500));
            } else if (word == "click") {
                w.pointerClick(at = WindowDriver::column(tower()));
            } else if (word == "dclick") {
                at = WindowDriver::column(tower());
                QTest::mouseDClick(w.form->windowHandle(), Qt::LeftButton, {}, w.inWindow(at));
            } else if (word == "key") {
                const int t = tower();
                key(Qt::Key_0 + t, QString::number(t));
            } else if (word == "esc") {
                key(Qt::Key_Escape, {});
            } else if (word == "right") {
                w.pointerPress(at, Qt::RightButton);
                w.pointerRelease(at, Qt::RightButton);
            } else {
                QFAIL(qPrintable("unknown action " + word));
            }
        }
    }

    // A game by hand with `discs` discs, after the moves `setup` made with
    // the buttons ("13 12"), and nothing announced since.
    static void startGame(WindowDriver &w, int discs, const QString &setup)
    {
        w.activate();
        w.pickCount(discs);
        w.menu("MenuModeManuel");
        for (const QString &m : setup.split(' ', Qt::SkipEmptyParts))
            QVERIFY(w.clickIfUsable(w.button("ButtonMvt" + m)));
        QApplication::processEvents();
        w.find("Annonces")->setAccessibleName(QString());
    }

private slots:
    // Where discs glide, a disc let go on another tower glides from where
    // it was let go to its slot, its panel already there.
    void aDroppedDiscGlidesFromWhereItWasLetGo()
    {
        WindowDriver w;
        w.menu("MenuModeManuel");
        auto *motion = w.find<QCheckBox>("CaseAnimation");
        if (!motion->isChecked())
            motion->click();
        const QRect home = w.find("Panel1")->geometry();
        const QPoint letGo = WindowDriver::column(2) + QPoint(30, -40);
        w.pointerPress(WindowDriver::column(1));
        w.pointerMove(letGo);
        w.pointerRelease(letGo);
        w.checkDiscWidgetsMatchBoard();
        auto *board = w.form->findChild<BoardView *>("ClientArea");
        QCOMPARE(board->glidingDisc(), w.find("Panel1"));
        QCOMPARE(board->glideStart(), home.translated(letGo - WindowDriver::column(1)));
    }

    void gestures_data()
    {
        QTest::addColumn<int>("discs");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("towers");
        QTest::addColumn<int>("made");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("heard");

        // 3 discs after "13 12": disc 3 alone on tower 1, 2 on 2, 1 on 3.
        const QString apart = "13 12";
        QTest::newRow("drag onto an empty tower")
            << 4 << "" << "press 1 move 3 release 3" << "432 - 1" << 1 << "" << ""
            << "Disque 1, Tour 1 vers Tour 3. Coups joués : 1, minimum : 15.";
        QTest::newRow("drag onto a larger disc")
            << 3 << apart << "press 3 move 2 release 2" << "3 21 -" << 3 << "" << ""
            << "Disque 1, Tour 3 vers Tour 2. Coups joués : 3, minimum : 7.";
        QTest::newRow("drag onto a smaller disc")
            << 3 << apart << "press 1 move 3 release 3" << "3 2 1" << 2
            << "Impossible : le disque 3 ne peut pas être posé sur le disque 1." << ""
            << "Impossible : le disque 3 ne peut pas être posé sur le disque 1.";
        QTest::newRow("a press on the label takes the top disc")
            << 3 << apart << "pressLow 2 move 1 release 1" << "32 - 1" << 3 << "" << ""
            << "Disque 2, Tour 2 vers Tour 1. Coups joués : 3, minimum : 7.";
        QTest::newRow("dropped back home")
            << 4 << "" << "press 1 move 2 move 1 release 1" << "4321 - -" << 0 << "" << ""
            << "Tour 1 : disque 1 pris.";
        QTest::newRow("dropped above the board")
            << 4 << "" << "press 1 move 3 moveOff releaseOff" << "4321 - -" << 0 << "" << ""
            << "Tour 1 : disque 1 pris.";
        QTest::newRow("dropped on the notebook")
            << 4 << "" << "press 1 move 2 releaseBook" << "4321 - -" << 0 << "" << ""
            << "Tour 1 : disque 1 pris.";
        QTest::newRow("a drop forgets a typed source")
            << 4 << "" << "key 3 press 1 move 2 move 1 release 1" << "4321 - -" << 0 << "" << ""
            << "Tour 1 : disque 1 pris.";
        QTest::newRow("click, click")
            << 4 << "" << "click 1 click 2" << "432 1 -" << 1 << "" << ""
            << "Disque 1, Tour 1 vers Tour 2. Coups joués : 1, minimum : 15.";
        QTest::newRow("one click chooses the source")
            << 4 << "" << "click 3" << "4321 - -" << 0 << "" << "Tour 3 --> ?" << "Tour 3, puis ?";
        QTest::newRow("the same tower twice")
            << 4 << "" << "click 1 click 1" << "4321 - -" << 0 << "" << "" << "Tour 1, puis ?";
        QTest::newRow("a double click") << 4 << "" << "dclick 1" << "4321 - -" << 0 << "" << "" << "Tour 1, puis ?";
        QTest::newRow("clicks: an empty source")
            << 4 << "" << "click 2 click 1" << "4321 - -" << 0 << "Impossible : Tour 2 est vide." << ""
            << "Impossible : Tour 2 est vide.";
        QTest::newRow("clicks onto a smaller disc")
            << 3 << apart << "click 1 click 3" << "3 2 1" << 2
            << "Impossible : le disque 3 ne peut pas être posé sur le disque 1." << ""
            << "Impossible : le disque 3 ne peut pas être posé sur le disque 1.";
        QTest::newRow("a click then a key")
            << 4 << "" << "click 1 key 3" << "432 - 1" << 1 << "" << ""
            << "Disque 1, Tour 1 vers Tour 3. Coups joués : 1, minimum : 15.";
        QTest::newRow("a key then a click")
            << 3 << apart << "key 3 click 1" << "31 2 -" << 3 << "" << ""
            << "Disque 1, Tour 3 vers Tour 1. Coups joués : 3, minimum : 7.";
        QTest::newRow("Escape forgets a clicked source")
            << 4 << "" << "click 1 esc click 3" << "4321 - -" << 0 << "" << "Tour 3 --> ?" << "Tour 3, puis ?";
    }
    void gestures()
    {
        QFETCH(int, discs);
        QFETCH(QString, setup);
        QFETCH(QString, script);
        WindowDriver w;
        startGame(w, discs, setup);
        run(w, script);
        QTEST(towers(w.board()), "towers");
        QTEST(shown(w, "LabelCoups").section(' ', 3, 3).toInt(), "made");
        QTEST(shown(w, "LabelIndice"), "hint");
        QTEST(shown(w, "LabelSource"), "source");
        QTEST(announced(w), "heard");
        QVERIFY(!w.find("DisqueEnMain")->isVisible());
        w.checkDiscWidgetsMatchBoard();
        for (const char *m : {"12", "13", "21", "23", "31", "32"})
            QCOMPARE(w.button(QString("ButtonMvt") + m)->isEnabled(), w.board().MVTPOSSIBLE(m[0] - '0', m[1] - '0'));
    }

    // While it is carried, the disc alone leaves its place, drawn where the
    // pointer has it, over the board; the towers it may go to are marked;
    // the pointer is a hand, open where a disc can be taken, closed while
    // one is carried.
    void aCarriedDiscIsDrawnOverTheBoard()
    {
        WindowDriver w;
        startGame(w, 4, "");
        QWidget *client = w.find("ClientArea");
        QWidget *surface = w.find("PlateauPointeur");
        w.pointerMove(WindowDriver::column(2));
        QCOMPARE(surface->cursor().shape(), Qt::ArrowCursor);  // tower 2 is empty
        w.pointerMove(WindowDriver::column(1));
        QCOMPARE(surface->cursor().shape(), Qt::OpenHandCursor);

        // Pressed on disc 4, the bottom one: disc 1, on top, is taken; it
        // does not move until the pointer has.
        const QRect home1 = w.find("Panel1")->geometry();
        w.pointerPress({200, 340});
        QVERIFY(w.find("Panel1")->isVisible());
        QVERIFY(!w.find("DisqueEnMain")->isVisible());
        const QPoint carriedTo(600, 200);
        w.pointerMove(carriedTo);
        QCOMPARE(announced(w), QString("Tour 1 : disque 1 pris."));
        QCOMPARE(surface->cursor().shape(), Qt::ClosedHandCursor);
        QVERIFY(w.find("DisqueEnMain")->isVisible());
        QVERIFY(!w.find("Panel1")->isVisible());
        QCOMPARE(w.find("Panel1")->geometry(), home1);
        for (int d = 2; d <= 4; ++d)
            QCOMPARE(w.find(QString("Panel%1").arg(d))->pos(), WindowDriver::onTowerOne(d));
        QCOMPARE(towers(w.board()), QString("4321 - -"));

        const QImage shot = client->grab().toImage();
        const QRect drawn = home1.translated(carriedTo - QPoint(200, 340));
        QVERIFY(pixelsNear(shot, drawn.adjusted(3, 3, -3, -3), kNavy) > drawn.width() * drawn.height() / 2);
        QCOMPARE(pixelsNear(shot, home1.adjusted(3, 3, -3, -3), kNavy), 0);
        // Towers 2 and 3 are marked, label and landing place; tower 1 is not.
        const QColor highlight = client->palette().color(QPalette::Highlight);
        for (int t = 1; t <= 3; ++t) {
            const QRect label = w.find(QString("LabelTour%1").arg(t))->geometry().adjusted(-4, -2, 4, 2);
            const QRect landing(400 * t - 220, t == 1 ? 225 : 325, 40, 25);
            QCOMPARE(pixelsNear(shot, label, highlight) > 0, t != 1);
            QCOMPARE(pixelsNear(shot, landing, highlight) > 0, t != 1);
        }

        w.pointerRelease(WindowDriver::column(2));
        QCOMPARE(towers(w.board()), QString("432 1 -"));
        QVERIFY(!w.find("DisqueEnMain")->isVisible());
        w.checkDiscWidgetsMatchBoard();
        QCOMPARE(surface->cursor().shape(), Qt::OpenHandCursor);
    }

    // Whatever ends a drag before its drop leaves the disc at home and the
    // game as the interruption has it; the button let go afterwards does
    // nothing.
    void interruptionsEndTheDrag_data()
    {
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<QString>("towers");
        QTest::addColumn<QString>("page");
        QTest::newRow("Escape") << "esc" << "4321 - -" << "PageManuel";
        QTest::newRow("second button") << "right" << "4321 - -" << "PageManuel";
        QTest::newRow("another window active") << "window" << "4321 - -" << "PageManuel";
        QTest::newRow("a move typed") << "keys" << "432 1 -" << "PageManuel";
        QTest::newRow("manual mode again") << "manual" << "4321 - -" << "PageManuel";
        QTest::newRow("automatic mode") << "automatic" << "4321 - -" << "PageAutomatic";
        QTest::newRow("a disc count picked") << "count" << "321 - -" << "PageRegles";
    }
    void interruptionsEndTheDrag()
    {
        QFETCH(QString, interruption);
        WindowDriver w;
        startGame(w, 4, "");
        QWidget other;
        w.pointerPress(WindowDriver::column(1));
        w.pointerMove(WindowDriver::column(3));
        QVERIFY(w.find("DisqueEnMain")->isVisible());
        if (interruption == "esc") {
            key(Qt::Key_Escape, {});
        } else if (interruption == "right") {
            run(w, "right");
        } else if (interruption == "window") {
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (interruption == "keys") {
            key(Qt::Key_1, "1");
            key(Qt::Key_2, "2");
        } else if (interruption == "manual") {
            w.find<QAction>("MenuModeManuel")->trigger();
        } else if (interruption == "automatic") {
            w.find<QAction>("MenuModeAutomatic")->trigger();
        } else if (interruption == "count") {
            w.pickCount(3);
        }
        QVERIFY(!w.find("DisqueEnMain")->isVisible());
        w.checkDiscWidgetsMatchBoard();
        w.pointerMove(WindowDriver::column(2));
        w.pointerRelease(WindowDriver::column(2));
        QTEST(towers(w.board()), "towers");
        QTEST(w.currentPage(), "page");
        QVERIFY(!w.find("DisqueEnMain")->isVisible());
        w.checkDiscWidgetsMatchBoard();
        QCOMPARE(shown(w, "LabelIndice"), QString());
    }

    // Outside manual mode the board takes no part in the pointer's doings.
    void onlyManualPlayHearsThePointer()
    {
        WindowDriver w;
        w.activate();
        QWidget *surface = w.find("PlateauPointeur");
        for (const char *mode : {"", "MenuModeAutomatic"}) {
            if (*mode)
                w.menu(mode);
            w.pointerDrag(WindowDriver::column(1), WindowDriver::column(3));
            w.pointerClick(WindowDriver::column(1));
            w.pointerClick(WindowDriver::column(2));
            QCOMPARE(towers(w.board()), QString("4321 - -"));
            QVERIFY(!surface->isVisible());
            QVERIFY(!w.find("DisqueEnMain")->isVisible());
        }
        w.menu("MenuModeManuel");
        QVERIFY(surface->isVisible());
        w.pointerDrag(WindowDriver::column(1), WindowDriver::column(3));
        QCOMPARE(towers(w.board()), QString("432 - 1"));
    }

    // One finger: the mouse events Qt makes from the touch.
    void oneFingerDragsADisc()
    {
        WindowDriver w;
        startGame(w, 4, "");
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        QWindow *window = w.form->windowHandle();
        QTest::touchEvent(window, screen.get()).press(0, w.inWindow(WindowDriver::column(1)));
        QTest::touchEvent(window, screen.get()).move(0, w.inWindow(WindowDriver::column(2)));
        QTest::touchEvent(window, screen.get()).move(0, w.inWindow(WindowDriver::column(3)));
        QTest::touchEvent(window, screen.get()).release(0, w.inWindow(WindowDriver::column(3)));
        QCOMPARE(towers(w.board()), QString("432 - 1"));
        w.checkDiscWidgetsMatchBoard();
    }

    // The source waiting for its target is framed the same way whether a
    // key or a click chose it; the widget stays where it is.
    void theChosenSourceIsFramed()
    {
        WindowDriver w;
        startGame(w, 3, "13");
        auto chosen = [&](int d) { return w.find(QString("Panel%1").arg(d))->property("chosen").toBool(); };
        const QRect disc2 = w.find("Panel2")->geometry();
        key(Qt::Key_1, "1");
        QVERIFY(chosen(2) && !chosen(1) && !chosen(3));
        QCOMPARE(w.find("Panel2")->geometry(), disc2);
        key(Qt::Key_Escape, {});
        QVERIFY(!chosen(2));
        w.pointerClick(WindowDriver::column(3));
        QVERIFY(chosen(1) && !chosen(2));
        QCOMPARE(shown(w, "LabelSource"), QString("Tour 3 --> ?"));
        w.pointerClick(WindowDriver::column(2));  // the move: nothing waits
        QVERIFY(!chosen(1) && !chosen(2) && !chosen(3));
        w.pointerClick(WindowDriver::column(3));  // now empty: no disc to frame
        QVERIFY(!chosen(1) && !chosen(2) && !chosen(3));
        QCOMPARE(shown(w, "LabelSource"), QString("Tour 3 --> ?"));
    }

    // The two marks a disc can carry are drawn each on its own: taking one
    // away leaves the other.
    void theTwoFramesDoNotClearEachOther()
    {
        DiscPanel disc;
        disc.setFrameStyle(QFrame::Panel | QFrame::Raised);
        disc.setAutoFillBackground(true);
        QPalette palette = disc.palette();
        palette.setColor(QPalette::Window, kNavy);
        disc.setPalette(palette);
        disc.resize(120, 25);
        const auto marks = [&] {
            const QImage shot = disc.grab().toImage();
            return QString("%1%2").arg(pixelsNear(shot, disc.rect(), kOrange) > 0 ? "orange" : "")
                .arg(pixelsNear(shot, disc.rect(), kYellow) > 0 ? "yellow" : "");
        };
        QCOMPARE(marks(), QString());
        disc.setFramed(true);
        disc.setChosen(true);
        QCOMPARE(marks(), QString("orangeyellow"));
        disc.setChosen(false);
        QCOMPARE(marks(), QString("orange"));
        disc.setChosen(true);
        disc.setFramed(false);
        QCOMPARE(marks(), QString("yellow"));
    }
};

QTEST_MAIN(PointerPlayTest)
#include "pointer_play_test.moc"
