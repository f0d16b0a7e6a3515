// The pupil's choices and their file: a change is kept at once, the file is
// written later at a calm pace or when the program quits, and read again at
// the next start.

#include "platform/pupil_settings.h"
#include "private_settings.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QTimer>

namespace {

// Someone else's key in the same file, kept through the writes.
const QByteArray kFile = "[autres]\ncle=valeur\n[lecture]\nvitesse=2\n";

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// What an action left to the event loop is done, QSettings' own posted
// events included.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace

class PupilSettingsTest : public QObject {
    Q_OBJECT

    PrivateSettings settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.use()); }
    void init() { QVERIFY(settings_.write(kFile)); }

    // Changes made close together wait for the pace, then go to the file
    // together, with what it held; then nothing waits, and no timer runs.
    void writtenAtItsPace()
    {
        PupilSettings kept(nullptr, std::chrono::milliseconds(200));
        QVERIFY(!kept.pending());
        kept.setValue("lecture/vitesse", "4");
        kept.setValue("animation/disques", false);
        settle();
        QCOMPARE(kept.value("lecture/vitesse").toString(), QString("4"));
        QCOMPARE(contents(settings_.file()), kFile);
        QVERIFY(kept.pending());
        QTRY_VERIFY_WITH_TIMEOUT(!kept.pending(), 5000);
        const QByteArray written = contents(settings_.file());
        QVERIFY2(written.contains("vitesse=4") && written.contains("disques=false") && written.contains("cle=valeur"),
                 written.constData());
        QVERIFY(!kept.findChild<QTimer *>()->isActive());
    }

    // In the window: a speed picked with the arrow and "Animer les disques"
    // unticked are in the settings at once, not yet in the file; quitting
    // from the menu writes it, and the next start reads them.
    void choicesWrittenWhenTheProgramQuits()
    {
        {
            WindowDriver w;
            w.activate();
            w.openReplay(3);
            auto *kept = w.form->findChild<PupilSettings *>();
            QVERIFY(kept);
            QVERIFY(!kept->pending());
            auto *speed = w.find<QComboBox>("ChoixVitesse");
            speed->setFocus();
            QTest::keyClick(speed, Qt::Key_Down);
            QTest::mouseClick(w.find<QCheckBox>("CaseAnimation"), Qt::LeftButton);
            settle();
            QCOMPARE(speed->currentText(), QString("Rapide"));
            QCOMPARE(kept->value("lecture/vitesse").toString(), QString("3"));
            QCOMPARE(kept->value("animation/disques").toString(), QString("false"));
            QCOMPARE(contents(settings_.file()), kFile);
            QVERIFY(kept->pending());

            QTimer stuck;  // ends the loop if the window never closes
            stuck.setSingleShot(true);
            connect(&stuck, &QTimer::timeout, qApp, &QCoreApplication::quit);
            stuck.start(10000);
            QTimer::singleShot(0, this, [&w] { w.menu("MenuQuitter"); });
            QApplication::exec();
            QVERIFY(stuck.isActive());
            QVERIFY(!w.form->isVisible());
            QVERIFY(!kept->pending());
            const QByteArray written = contents(settings_.file());
            QVERIFY2(written.contains("vitesse=3") && written.contains("disques=false")
                         && written.contains("cle=valeur"),
                     written.constData());
        }
        WindowDriver again;
        QCOMPARE(again.find<QComboBox>("ChoixVitesse")->currentText(), QString("Rapide"));
        QVERIFY(!again.find<QCheckBox>("CaseAnimation")->isChecked());
    }
};

QTEST_MAIN(PupilSettingsTest)
#include "pupil_settings_test.moc"
