// The pupil's choices kept from one run to the next (the playing speed,
// gliding discs), in one settings object for the program's life.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>

class QSettings;
class QTimer;

// The names the choices are kept under: the user's settings folder
// "Pilorine", file "Pilorine". The program gives them to the application at
// set-up; the settings name them here as well, so that they are kept in the
// same file in a program that is not set up so (the tests).
inline constexpr const char *kSettingsOrganization = "Pilorine";
inline constexpr const char *kSettingsApplication = "Pilorine";

// QSettings writes its whole file again, on the window's thread, from an
// event of its own after each batch of changes: with a large file, every
// click on a choice froze the window (a second for 20 MB). Here a change is
// in the settings object at once, and read back as such; the file is
// written when the program quits or this object goes, and meanwhile at most
// once per pace, the pace's timer running only while a change waits.
class PupilSettings : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kPace{10000};

    explicit PupilSettings(QObject *parent, std::chrono::milliseconds pace = kPace);
    ~PupilSettings() override;

    // The stored value; an invalid one when there is none.
    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);

    // Whether a change waits to be written.
    bool pending() const { return pending_; }
    // Writes what waits, now.
    void write();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QSettings *settings_ = nullptr;
    QTimer *paced_ = nullptr;  // runs only while a change waits
    bool pending_ = false;
};
