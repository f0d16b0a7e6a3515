// "Animer les disques" follows the desktop's motion setting, heard from the
// XDG desktop portal on the session bus, until the pupil chooses.
//
// The whole process has one private session bus of its own (dbus-daemon with
// tests/private_session_bus.conf, which starts no service): Qt opens the
// session bus once per process and keeps it, so DBUS_SESSION_BUS_ADDRESS is
// set before anything uses it, and the test checks that its connection is on
// that bus and not on a desktop's. Each row starts a fake portal
// (fake_portal.cpp) with that row's settings, waits for it to own the
// portal's name, opens the window, and stops the portal afterwards. The
// pupil's settings live in a temporary folder. Without dbus-daemon the test
// exits 77, counted as skipped.

#include "private_settings.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

const QString kPortal = "org.freedesktop.portal.Desktop";

// A helper process that ends with the test, even when the test is killed
// before it can stop it.
void endsWithTheTest(QProcess &p)
{
#ifdef Q_OS_LINUX
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#else
    Q_UNUSED(p);
#endif
}

// The fake portal, running while this lives.
class FakePortal {
public:
    explicit FakePortal(const QStringList &settings)
    {
        endsWithTheTest(process_);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(FAKE_PORTAL, settings);
    }
    ~FakePortal()
    {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    // Once it prints "ready", the name is its own.
    bool waitUntilReady()
    {
        const bool saidOrEnded = QTest::qWaitFor(
            [this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, 10000);
        return saidOrEnded && process_.readLine() == "ready\n";
    }

private:
    QProcess process_;
};

}  // namespace

class DesktopMotionTest : public QObject {
    Q_OBJECT

    PrivateSettings settings_;  // the bus's socket goes in its folder too
    QProcess bus_;

    // The window asked the portal as it was made; this question goes out
    // after its questions on the same connection, and the portal answers in
    // turn. Once this answer is back, the window's answers wait as events,
    // delivered here.
    static void deliverPortalAnswers()
    {
        QDBusMessage read = QDBusMessage::createMethodCall(kPortal, "/org/freedesktop/portal/desktop",
                                                           "org.freedesktop.portal.Settings", "Read");
        read << QString("org.example.none") << QString("none");
        QDBusConnection::sessionBus().call(read);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(settings_.use());

        endsWithTheTest(bus_);
        bus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        bus_.start("dbus-daemon", {"--config-file=" PRIVATE_BUS_CONFIG, "--address=unix:tmpdir=" + settings_.folder(),
                                   "--nofork", "--print-address"});
        QTRY_VERIFY_WITH_TIMEOUT(bus_.canReadLine() || bus_.state() == QProcess::NotRunning, 10000);
        const QByteArray address = bus_.readLine().trimmed();
        QVERIFY2(!address.isEmpty(), "dbus-daemon gave no address");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        // The bus Qt's session connection talks to is this one: the same
        // bus id as a connection made to this address.
        const auto busId = [](const QDBusConnection &bus) {
            return bus.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                           "org.freedesktop.DBus", "GetId"))
                .arguments()
                .value(0)
                .toString();
        };
        const QString id = busId(QDBusConnection::connectToBus(QString::fromLatin1(address), "private"));
        QVERIFY(!id.isEmpty());
        QCOMPARE(busId(QDBusConnection::sessionBus()), id);
        QDBusConnection::disconnectFromBus("private");
    }
    void cleanupTestCase()
    {
        bus_.terminate();
        bus_.waitForFinished(5000);
    }
    void init()
    {
        settings_.clear();
        // The last row's portal has left the bus.
        QTRY_VERIFY_WITH_TIMEOUT(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kPortal), 5000);
    }

    // The box as the window starts: off when the desktop asks for no
    // motion, on when it allows it or says nothing; the pupil's stored
    // choice over either.
    void boxFollowsTheDesktop_data()
    {
        QTest::addColumn<QStringList>("portal");   // the portal's settings
        QTest::addColumn<QByteArray>("stored");    // the pupil's settings file
        QTest::addColumn<bool>("ticked");
        const QStringList gnomeOff{"org.gnome.desktop.interface", "enable-animations", "bool:false"};
        QTest::newRow("GNOME, animations off") << gnomeOff << QByteArray() << false;
        QTest::newRow("GNOME, animations on")
            << QStringList{"org.gnome.desktop.interface", "enable-animations", "bool:true"} << QByteArray() << true;
        QTest::newRow("KDE, duration factor 0")
            << QStringList{"org.kde.kdeglobals.KDE", "AnimationDurationFactor", "double:0"} << QByteArray() << false;
        QTest::newRow("reduced motion")
            << QStringList{"org.freedesktop.appearance", "reduced-motion", "uint32:1"} << QByteArray() << false;
        QTest::newRow("no key set") << QStringList() << QByteArray() << true;
        QTest::newRow("pupil ticked it, GNOME off")
            << gnomeOff << QByteArray("[animation]\ndisques=true\n") << true;
    }
    void boxFollowsTheDesktop()
    {
        QFETCH(QStringList, portal);
        QFETCH(QByteArray, stored);
        QFETCH(bool, ticked);
        if (!stored.isEmpty()) {
            QVERIFY(settings_.write(stored));
        }
        FakePortal fake(portal);
        QVERIFY2(fake.waitUntilReady(), "the fake portal did not start");

        WindowDriver w;
        auto *box = w.find<QCheckBox>("CaseAnimation");
        deliverPortalAnswers();
        QTRY_COMPARE_WITH_TIMEOUT(box->isChecked(), ticked, 5000);
    }
};

// QTEST_MAIN's, but a machine without dbus-daemon skips the test.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) {
        std::printf("SKIP: dbus-daemon is not installed (Debian package dbus)\n");
        return 77;
    }
    DesktopMotionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_motion_test.moc"
