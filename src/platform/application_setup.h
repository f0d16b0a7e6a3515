// What the program sets on the application before it opens its window.
#pragma once

class QApplication;
class QIcon;

// Qt's own texts in French; the organisation's and application's names,
// those the pupil's settings are kept under, which the application is also
// known by on the accessibility bus ("Pilorine"); the fixed-pitch face as the application's font,
// so that every control and every text box starts from the one face the
// window uses (matching and loading a second family would slow the start);
// the desktop entry's name, so that desktops match the window to its menu
// entry and icon; the icon every window of the program shows.
void setUpApplication(QApplication &app);

// The windows' icon in the sizes title bars and task switchers need; the
// desktop entry carries the large ones.
QIcon windowIcon();
