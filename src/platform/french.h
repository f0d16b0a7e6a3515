// Qt's own texts (context menus and the like) in French, like the rest of
// the program.
#pragma once

class QCoreApplication;

// Loads Qt's French translation from Qt's translations folder. Returns false,
// and changes nothing, when it is not installed: the program then still
// runs, with Qt's built-in English for those few texts.
bool installQtFrenchTranslation(QCoreApplication &app);
