#include "board/tower_key.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// Where the platform tells which key of the keyboard was pressed (X11 and
// Wayland key codes, Windows scan codes): the first of the top row's keys
// that type 1, 2 and 3 on an English keyboard; 0 where it does not.
quint32 firstTopRowCode()
{
#ifdef Q_OS_WIN
    return 2;
#else
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb" || platform.startsWith("wayland") ? 10 : 0;
#endif
}

}  // namespace

hanoi::TOUR towerOfKey(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    // The digits themselves: the top row with Shift on a French keyboard,
    // without it elsewhere, and the keypad.
    if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_3)
        return hanoi::TOUR(key.key() - Qt::Key_1 + 1);
    if (key.modifiers() & Qt::KeypadModifier)
        return 0;
    // The same keys whatever they type in this layout.
    if (const quint32 first = firstTopRowCode()) {
        const quint32 code = key.nativeScanCode();
        return code >= first && code < first + 3 ? hanoi::TOUR(code - first + 1) : 0;
    }
    // Where the platform does not say which key it was: what those keys type
    // without Shift on a French keyboard.
    switch (key.key()) {
    case Qt::Key_Ampersand:
        return 1;
    case Qt::Key_Eacute:
        return 2;
    case Qt::Key_QuoteDbl:
        return 3;
    default:
        return 0;
    }
}

bool isModifierKey(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}
