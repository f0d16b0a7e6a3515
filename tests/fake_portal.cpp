// A stand-in for the XDG desktop portal's Settings interface, for the test
// of the desktop's motion setting. It owns org.freedesktop.portal.Desktop on
// the session bus and answers Read(namespace, key) for the values given on
// its command line, in threes (here on one line):
//   fake_portal org.gnome.desktop.interface enable-animations bool:false
//               org.kde.kdeglobals.KDE AnimationDurationFactor double:0
// (types bool, double, uint32), wrapped as the real portal wraps them: the
// reply is a variant whose content is the value's variant. Any other key
// gets org.freedesktop.portal.Error.NotFound. Once the name is its own it
// prints "ready" on a line of its own; each Read is logged on stderr.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusReply>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

std::optional<QVariant> parsedValue(const QString &typed)
{
    const QString type = typed.section(':', 0, 0);
    const QString text = typed.section(':', 1);
    bool ok = false;
    if (type == "bool" && (text == "true" || text == "false"))
        return QVariant(text == "true");
    if (type == "double") {
        const double d = text.toDouble(&ok);
        if (ok)
            return QVariant(d);
    }
    if (type == "uint32") {
        const uint u = text.toUInt(&ok);
        if (ok)
            return QVariant(u);
    }
    return std::nullopt;
}

}  // namespace

class Settings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QHash<QString, QVariant> values;  // by "namespace key"

public slots:
    QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        const QString name = nameSpace + ' ' + key;
        const auto found = values.constFind(name);
        std::fprintf(stderr, "fake_portal: Read %s: %s\n", qPrintable(name),
                     found == values.cend() ? "not found" : "answered");
        if (found == values.cend()) {
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() % 3 != 0) {
        std::fprintf(stderr, "usage: fake_portal [NAMESPACE KEY TYPE:VALUE]...\n");
        return 2;
    }
    Settings settings;
    for (int i = 0; i < args.size(); i += 3) {
        const std::optional<QVariant> value = parsedValue(args[i + 2]);
        if (!value) {
            std::fprintf(stderr, "fake_portal: %s is not bool:, double: or uint32:\n", qPrintable(args[i + 2]));
            return 2;
        }
        settings.values.insert(args[i] + ' ' + args[i + 1], *value);
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "fake_portal: no session bus: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    // The object first, so that a call arriving as soon as the name is ours
    // finds it.
    if (!bus.registerObject("/org/freedesktop/portal/desktop", &settings, QDBusConnection::ExportAllSlots)) {
        std::fprintf(stderr, "fake_portal: cannot register the object\n");
        return 1;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned =
        bus.interface()->registerService("org.freedesktop.portal.Desktop");
    if (!owned.isValid() || owned.value() != QDBusConnectionInterface::ServiceRegistered) {
        std::fprintf(stderr, "fake_portal: org.freedesktop.portal.Desktop is not ours\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "fake_portal.moc"
