/*
 * Makes French the default locale and loads Qt's own French texts into a translator that the
 * application owns.
 */
#include "platform/french.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installQtFrenchTranslation(QCoreApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::French), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that loaded nothing is not left with the application.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
