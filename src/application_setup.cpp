/*
 * Sets the process-wide translation, fixed-width default font and desktop file name, after
 * QApplication exists and before the form is built.
 */
#include "application_setup.h"

#include "french.h"

#include <QApplication>
#include <QFontDatabase>

void setUpApplication(QApplication &app)
{
    installQtFrenchTranslation(app);
    QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QGuiApplication::setDesktopFileName("org.example.pilorine.Pilorine");
}
