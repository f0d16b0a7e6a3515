/*
 * Sets the application's language, names, font and icon; windowIcon() builds the icon from four
 * bitmaps in the resources.
 */
#include "platform/application_setup.h"

#include "platform/french.h"
#include "platform/pupil_settings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>

void setUpApplication(QApplication &app)
{
    // The result is not needed: without the translation the program starts all the same.
    installQtFrenchTranslation(app);
    QCoreApplication::setOrganizationName(kSettingsOrganization);
    QCoreApplication::setApplicationName(kSettingsApplication);
    QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QGuiApplication::setDesktopFileName("org.example.pilorine.Pilorine");
    QApplication::setWindowIcon(windowIcon());
}

QIcon windowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QString(":/icons/pilorine-%1.png").arg(size), QSize(size, size));
    return icon;
}
