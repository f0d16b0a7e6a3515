// The pupil's settings kept in a folder of the test's own, never in the
// user's: the settings file, which a test writes, empties or replaces.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

class PrivateSettings {
public:
    // Whether a test chose a settings folder of its own.
    static bool &inUse()
    {
        static bool used = false;
        return used;
    }

    // Points the program's user settings here; false if the folder could
    // not be made.
    bool use() const
    {
        if (!dir_.isValid())
            return false;
        inUse() = true;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
        return true;
    }
    QString folder() const { return dir_.path(); }
    QString file() const { return dir_.filePath("Pilorine/Pilorine.conf"); }
    // No settings: the program starts from its defaults.
    void clear() const { QFile::remove(file()); }
    // The settings file with these bytes in it.
    bool write(const QByteArray &contents) const
    {
        QFile f(file());
        return QDir().mkpath(QFileInfo(file()).path()) && f.open(QIODevice::WriteOnly)
               && f.write(contents) == contents.size();
    }

private:
    QTemporaryDir dir_;
};
