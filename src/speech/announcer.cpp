#include "speech/announcer.h"

#include "speech/count_drop_down_accessible.h"
#include "widgets/count_drop_down.h"
#include "widgets/focus.h"
#include "widgets/notebook_page.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace {

const char *const kNotificationName = "Annonces";
// Where a widget keeps the role it asked for.
const char *const kRoleProperty = "pilorineAccessibleRole";

QAccessibleInterface *roles(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (object->objectName() == QLatin1String(kNotificationName))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    // Where the focus of a disabled control rests: white space, a filler
    // to AT-SPI, whose role Orca does not say; it has no name either.
    if (object->objectName() == QLatin1String(kFocusRestName))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Whitespace);
    if (auto *count = dynamic_cast<CountDropDown *>(object))
        return new CountDropDownAccessible(count);
    const QVariant asked = object->property(kRoleProperty);
    if (asked.isValid()) {
        switch (AccessibleRole(asked.toInt())) {
        case AccessibleRole::View:
            return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
        case AccessibleRole::NamedDropDown:
            if (auto *combo = qobject_cast<QComboBox *>(object))
                return new CountDropDownAccessible(combo);
            break;
        }
    }
    // A notebook's pages sit in a stack that Orca announced, unnamed, as
    // "panneau superposé" whenever the focus came onto a page: the stack is
    // only layout; each page is a property page, named by its tab.
    if (qobject_cast<QStackedWidget *>(object) && qobject_cast<QTabWidget *>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Client);
    if (auto *page = dynamic_cast<NotebookPage *>(object))
        return new QAccessibleWidget(page, QAccessible::PropertyPage);
    return nullptr;
}

}  // namespace

void askForAccessibleRole(QWidget *widget, AccessibleRole role)
{
    widget->setProperty(kRoleProperty, int(role));
}

void installAccessibleRoles()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(roles);
        installed = true;
    }
}

Announcer::Announcer(QWidget *window) : QObject(window)
{
    installAccessibleRoles();
    auto *bar = new QStatusBar(window);
    bar->setObjectName("BarreAnnonces");
    bar->hide();
    notification_ = new QWidget(bar);
    notification_->setObjectName(kNotificationName);  // before its interface is first made
    notification_->hide();
}

void Announcer::say(const QString &text)
{
    if (text.isEmpty())
        return;
    if (!pending_.isEmpty())
        pending_ += QLatin1Char(' ');
    pending_ += text;
    if (!scheduled_) {
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &Announcer::send, Qt::QueuedConnection);
    }
}

void Announcer::sayInstead(const QString &text)
{
    pending_.clear();
    say(text);
}

void Announcer::sayFirst(const QString &text)
{
    first_ = text;
    if (!scheduled_) {
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &Announcer::send, Qt::QueuedConnection);
    }
}

void Announcer::send()
{
    scheduled_ = false;
    if (!first_.isEmpty()) {
        pending_ = pending_.isEmpty() ? first_ : first_ + QLatin1Char(' ') + pending_;
        first_.clear();
    }
    if (pending_.isEmpty())
        return;
    last_ = pending_;
    pending_.clear();
    notification_->setAccessibleName(last_);
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}
