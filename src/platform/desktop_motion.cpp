/*
 * Sends three separate requests to the desktop portal and returns at once; the answers arrive
 * later through the event loop, in any order. Each answer without an error goes into one shared
 * record, which is then passed whole to the callback, so early calls may carry only part of the
 * settings. Built without D-Bus, the function does nothing.
 */
#include "platform/desktop_motion.h"

#ifdef PILORINE_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <memory>

namespace {

// Read answers a variant holding the value's variant: both are unwrapped.
QVariant unwrapped(QVariant v)
{
    // The type test keeps the loop to real QDBusVariant values; it ends at the first plain value,
    // so the depth of wrapping does not matter.
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}

}  // namespace

void readDesktopMotion(QObject *context, std::function<void(const hanoi::DesktopMotion &)> heard)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Shared by the three callbacks: it must outlive this function and is freed with the last of
    // them.
    auto motion = std::make_shared<hanoi::DesktopMotion>();
    struct Key {
        const char *nameSpace, *key;
        void (*store)(hanoi::DesktopMotion &, const QVariant &);
    };
    static const Key keys[] = {
        {"org.gnome.desktop.interface", "enable-animations",
         [](hanoi::DesktopMotion &m, const QVariant &v) {
             if (v.userType() == QMetaType::Bool)
                 m.enableAnimations = v.toBool();
         }},
        {"org.kde.kdeglobals.KDE", "AnimationDurationFactor",
         [](hanoi::DesktopMotion &m, const QVariant &v) {
             // A value that does not convert to a number leaves the field as it was.
             bool ok = false;
             const double factor = v.toDouble(&ok);
             if (ok)
                 m.animationDurationFactor = factor;
         }},
        {"org.freedesktop.appearance", "reduced-motion",
         [](hanoi::DesktopMotion &m, const QVariant &v) {
             bool ok = false;
             const uint value = v.toUInt(&ok);
             if (ok)
                 m.reducedMotion = value;
         }},
    };
    for (const Key &k : keys) {
        QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop",
                                                           "/org/freedesktop/portal/desktop",
                                                           "org.freedesktop.portal.Settings", "Read");
        call << QString::fromLatin1(k.nameSpace) << QString::fromLatin1(k.key);
        // A child of context, so a watcher still waiting goes with it.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                         [watcher, motion, heard, store = k.store] {
                             // Deleted later, as the watcher is still emitting the signal that
                             // runs this.
                             watcher->deleteLater();
                             const QDBusPendingReply<QDBusVariant> reply = *watcher;
                             if (reply.isError())
                                 return;
                             store(*motion, unwrapped(reply.argumentAt<0>().variant()));
                             heard(*motion);
                         });
    }
}

#else

void readDesktopMotion(QObject *, std::function<void(const hanoi::DesktopMotion &)>) {}

#endif
