// Gliding discs: a single move is drawn as a glide over the board while its
// panel already stands at its new place; jumps stay instant, a new move or
// a pause lands the glide under way, and the pupil's choice is kept.

#include "board/board_view.h"
#include "board/disc_panel.h"
#include "platform/pupil_settings.h"
#include "replay/replay_player.h"
#include "private_settings.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QVariantAnimation>

#include <functional>

namespace {

std::int64_t now = 0;

BoardView *boardOf(const WindowDriver &w)
{
    return dynamic_cast<BoardView *>(w.find("ClientArea"));
}

// The discs whose panel is not painted while the board draws them gliding.
QStringList inFlight(const WindowDriver &w)
{
    QStringList discs;
    for (int d = 1; d <= 9; ++d)
        if (w.find<DiscPanel>(QString("Panel%1").arg(d))->isInFlight())
            discs << QString::number(d);
    return discs;
}

}  // namespace

class DiscGlideTest : public QObject {
    Q_OBJECT

    PrivateSettings settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.use()); }
    void init() { settings_.clear(); }

    // Which single moves glide, and for how long: a step, a step back and a
    // move by hand at a hand's pace, a played move within its period; a
    // jump by a call and a new count are instant.
    void glidesOnlySingleMoves_data()
    {
        QTest::addColumn<std::function<void(WindowDriver &)>>("action");
        QTest::addColumn<QString>("disc");  // gliding, if any
        QTest::addColumn<int>("ms");
        using Action = std::function<void(WindowDriver &)>;
        const auto click = [](const char *name) {
            return Action([name](WindowDriver &w) { QTest::mouseClick(w.button(name), Qt::LeftButton); });
        };
        const auto played = [](int speed) {
            return Action([speed](WindowDriver &w) {
                auto *p = w.form->findChild<ReplayPlayer *>("LecteurMouvements");
                p->setClock([] { return now; });
                w.find<QComboBox>("ChoixVitesse")->setCurrentIndex(speed);
                QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
            });
        };
        QTest::newRow("next move") << click("AvanceUnMvt") << "1" << 250;
        QTest::newRow("previous move") << Action([](WindowDriver &w) {
            w.button("AvanceUnMvt")->click();
            boardOf(w)->landGlide();
            w.button("ReculeUnMvt")->click();
        }) << "1" << 250;
        QTest::newRow("played, normal") << played(2) << "1" << 400;
        QTest::newRow("played, fast") << played(3) << "1" << 200;
        QTest::newRow("played, very fast") << played(4) << "1" << 66;
        QTest::newRow("played, very slow") << played(0) << "1" << 400;
        QTest::newRow("next call") << Action([](WindowDriver &w) {
            w.button("AvanceUnMvt")->click();
            boardOf(w)->landGlide();
            w.button("AvanceUnAppel")->click();
        }) << "" << 0;
        QTest::newRow("move by hand") << Action([](WindowDriver &w) {
            w.menu("MenuModeManuel");
            w.button("ButtonMvt12")->click();
        }) << "1" << 250;
        QTest::newRow("disc count") << Action([](WindowDriver &w) {
            w.button("AvanceUnMvt")->click();
            boardOf(w)->landGlide();
            w.pickCount(5);
        }) << "" << 0;
    }
    void glidesOnlySingleMoves()
    {
        QFETCH(std::function<void(WindowDriver &)>, action);
        QFETCH(QString, disc);
        QFETCH(int, ms);
        WindowDriver w;
        w.openReplay(4);
        BoardView *board = boardOf(w);
        action(w);

        // The panels stand where the board has them at once.
        w.checkDiscWidgetsMatchBoard();
        QCOMPARE(inFlight(w), disc.isEmpty() ? QStringList() : QStringList{disc});
        QCOMPARE(board->glideAnimation()->state() == QAbstractAnimation::Running, !disc.isEmpty());
        if (disc.isEmpty())
            return;
        QCOMPARE(board->glideAnimation()->duration(), ms);
        QCOMPARE(board->glidingDisc(), w.find("Panel" + disc));
        board->glideAnimation()->setCurrentTime(ms);  // the glide's end
        QVERIFY(inFlight(w).isEmpty());
        QVERIFY(!board->glidingDisc());
        QCOMPARE(board->glideAnimation()->state(), QAbstractAnimation::Stopped);
    }

    // Never two discs in the air: a new move lands the glide under way; a
    // pause lands it and nothing more glides.
    void oneDiscInTheAirAndPauseLands()
    {
        WindowDriver w;
        w.openReplay(4);
        BoardView *board = boardOf(w);
        w.button("AvanceUnMvt")->click();
        w.button("AvanceUnMvt")->click();
        QCOMPARE(inFlight(w), QStringList{"2"});
        w.button("AvanceUnMvt")->click();
        QCOMPARE(inFlight(w), QStringList{"1"});
        w.checkDiscWidgetsMatchBoard();

        auto *p = w.form->findChild<ReplayPlayer *>("LecteurMouvements");
        p->setClock([] { return now; });
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        QCOMPARE(inFlight(w), QStringList{"3"});
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);  // Pause
        QVERIFY(inFlight(w).isEmpty());
        QCOMPARE(board->glideAnimation()->state(), QAbstractAnimation::Stopped);
        now += 5000;
        p->onDue();
        QVERIFY(inFlight(w).isEmpty());
    }

    // A glide repaints only where the disc was drawn and where it goes: what
    // is on screen after glides landed at any instant, from one step or
    // another, is what a whole repaint of the board shows.
    void landedGlidesLeaveNothingBehind()
    {
        WindowDriver w;
        w.openReplay(4);
        BoardView *board = boardOf(w);
        const auto onScreen = [&w] {
            QApplication::processEvents();
            return w.form->screen()->grabWindow(w.form->winId()).toImage();
        };
        const auto wholeRepaint = [&] {
            board->repaint();
            return onScreen();
        };
        w.button("AvanceUnMvt")->click();
        onScreen();
        board->glideAnimation()->setCurrentTime(board->glideAnimation()->duration() / 2);
        onScreen();  // disc 1 in the air
        w.button("AvanceUnMvt")->click();  // lands it, disc 2 takes off
        board->glideAnimation()->setCurrentTime(board->glideAnimation()->duration() / 3);
        onScreen();
        w.button("ReculeUnMvt")->click();
        board->glideAnimation()->setCurrentTime(board->glideAnimation()->duration() / 2);
        onScreen();
        board->landGlide();
        const QImage landed = onScreen();
        QVERIFY(!landed.isNull());
        QCOMPARE(landed, wholeRepaint());
    }

    // The picture a glide draws is kept between glides and follows the
    // disc's look: each change gives the disc as it is drawn now.
    void glidePictureFollowsTheDiscsLook()
    {
        QWidget board;
        DiscPanel disc("3", &board);
        disc.setAutoFillBackground(true);
        disc.resize(80, 16);
        board.show();
        const std::pair<const char *, std::function<void()>> changes[] = {
            {"framed", [&] { disc.setFramed(true); }},
            {"chosen", [&] { disc.setChosen(true); }},
            {"number", [&] { disc.setText("4"); }},
            {"wider", [&] { disc.resize(100, 16); }},
            {"font", [&] { disc.setFont(QFont("DejaVu Sans Mono", 14)); }},
            {"palette", [&] {
                 QPalette p = disc.palette();
                 p.setColor(QPalette::Window, Qt::darkGreen);
                 disc.setPalette(p);
             }},
        };
        QImage before = disc.picture().toImage();
        for (const auto &[what, change] : changes) {
            change();
            const QImage now = disc.picture().toImage();
            QVERIFY2(now != before, what);
            QVERIFY2(now == disc.grab().toImage(), what);
            before = now;
        }
    }

    // Unticked, moves are instant, and the choice is kept; a stored value
    // that means nothing leaves the default (no desktop heard here: on).
    void choiceKept_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("no file") << QByteArray() << true;
        QTest::newRow("off") << QByteArray("[animation]\ndisques=false\n") << false;
        QTest::newRow("on") << QByteArray("[animation]\ndisques=true\n") << true;
        QTest::newRow("nonsense") << QByteArray("[animation]\ndisques=peut-\xc3\xaatre\n") << true;
        QTest::newRow("garbage") << QByteArray("\x00\xff[[=\x01", 6) << true;
    }
    void choiceKept()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, ticked);
        if (!file.isEmpty()) {
            QVERIFY(settings_.write(file));
        }
        {
            WindowDriver w;
            w.openReplay(3);
            auto *box = w.find<QCheckBox>("CaseAnimation");
            QVERIFY(box->isVisible());
            QCOMPARE(box->isChecked(), ticked);
            w.button("AvanceUnMvt")->click();
            QCOMPARE(inFlight(w).size(), ticked ? 1 : 0);
            box->click();  // the pupil's own choice
            QVERIFY(inFlight(w).isEmpty());
            w.button("AvanceUnMvt")->click();
            QCOMPARE(inFlight(w).size(), ticked ? 0 : 1);
        }
        WindowDriver again;
        QCOMPARE(again.find<QCheckBox>("CaseAnimation")->isChecked(), !ticked);
    }

    // A settings file that cannot be written (here a folder in its place,
    // which stops the superuser too): the program works on, says nothing,
    // and the choices hold while it runs.
    void unwritableSettingsKeepChoicesWhileRunning()
    {
        QVERIFY(QDir().mkpath(settings_.file()));
        {
            WindowDriver w;
            w.openReplay(3);
            auto *box = w.find<QCheckBox>("CaseAnimation");
            auto *speed = w.find<QComboBox>("ChoixVitesse");
            box->click();
            speed->setCurrentIndex(4);
            w.button("AvanceUnMvt")->click();
            QVERIFY(inFlight(w).isEmpty());
            w.menu("MenuModeManuel");
            w.menu("MenuModeAutomatic");
            QVERIFY(!box->isChecked());
            QCOMPARE(speed->currentIndex(), 4);
            QSettings written(kSettingsOrganization, kSettingsApplication);
            written.sync();
            QCOMPARE(written.status(), QSettings::AccessError);  // nothing was written
            QVERIFY(!QApplication::activeModalWidget());
        }
        QVERIFY(QDir().rmdir(settings_.file()));
    }
};

QTEST_MAIN(DiscGlideTest)
#include "disc_glide_test.moc"
