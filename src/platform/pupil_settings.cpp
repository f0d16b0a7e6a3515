#include "platform/pupil_settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTimer>

PupilSettings::PupilSettings(QObject *parent, std::chrono::milliseconds pace)
    : QObject(parent),
      settings_(new QSettings(kSettingsOrganization, kSettingsApplication, this)),
      paced_(new QTimer(this))
{
    // The event QSettings posts itself after a change, to write the file
    // then: held back, the file is written at this object's pace instead.
    settings_->installEventFilter(this);
    paced_->setSingleShot(true);
    paced_->setInterval(pace);
    connect(paced_, &QTimer::timeout, this, &PupilSettings::write);
    // A program that quits normally loses nothing.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &PupilSettings::write);
}

PupilSettings::~PupilSettings()
{
    write();
}

QVariant PupilSettings::value(const QString &key) const
{
    return settings_->value(key);
}

void PupilSettings::setValue(const QString &key, const QVariant &value)
{
    settings_->setValue(key, value);
    // Changes that follow within the pace are written with this one.
    if (!pending_) {
        pending_ = true;
        paced_->start();
    }
}

void PupilSettings::write()
{
    if (!pending_)
        return;
    pending_ = false;
    paced_->stop();
    // A file that cannot be written (its status then says so) is tried
    // again at the next change; meanwhile the choices hold in memory.
    settings_->sync();
}

bool PupilSettings::eventFilter(QObject *watched, QEvent *event)
{
    return watched == settings_ && event->type() == QEvent::UpdateRequest;
}
