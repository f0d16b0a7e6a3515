// The move player on a real X display, on real time: three discs played at
// "Très rapide" end on tower 3, every glide landed. (Run by
// real_player_test.sh under Xvfb.)

#include "board/disc_panel.h"
#include "private_settings.h"
#include "window_driver.h"

#include <QElapsedTimer>

class RealPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The pupil's own settings are not this test's.
        QVERIFY(settings_.use());
    }

    void playsThreeDiscsToTheEnd()
    {
        WindowDriver w;
        w.openReplay(3);
        w.find<QComboBox>("ChoixVitesse")->setCurrentIndex(4);  // 0,1 s per move
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.button("BoutonLecture")->text(), QString("Recommencer"), 5000);
        // Seven moves, the first at once: six periods at least.
        QVERIFY2(clock.elapsed() >= 590, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(int(w.board().HAUTEUR[3]), 3);
        w.checkBoardInvariants();
        w.checkDiscWidgetsMatchBoard();
        QTRY_VERIFY_WITH_TIMEOUT(!w.find<DiscPanel>("Panel1")->isInFlight(), 1000);
        for (int d = 1; d <= 9; ++d)
            QVERIFY(!w.find<DiscPanel>(QString("Panel%1").arg(d))->isInFlight());
    }

private:
    PrivateSettings settings_;
};

QTEST_MAIN(RealPlayerTest)
#include "real_player_test.moc"
