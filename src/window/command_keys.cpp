/*
 * Turns key presses into commands for the replay and the windows. `replayKey` carries out its
 * command itself, through a button or the callback, while the other functions only recognise a key
 * and leave the action to the caller. No state is kept between calls.
 */
#include "window/command_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

bool replayKey(const QKeyEvent &key, const ReplayButtons &buttons,
               const std::function<void(bool forward)> &stepInstruction)
{
    if (key.key() != Qt::Key_Right && key.key() != Qt::Key_Left)
        return false;
    const bool forward = key.key() == Qt::Key_Right;
    // Keypad arrows carry a modifier of their own; without this mask the exact comparisons below
    // would reject them.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier) {
        stepInstruction(forward);
        return true;
    }
    // Modifiers must match exactly: Ctrl+Shift+→ finds no button, so the key is reported as not
    // handled.
    QPushButton *button = modifiers == Qt::ControlModifier ? (forward ? buttons.callForward : buttons.callBack)
                          : modifiers == Qt::NoModifier    ? (forward ? buttons.moveForward : buttons.moveBack)
                                                           : nullptr;
    if (button && button->isEnabled())
        button->click();
    // A disabled button is not clicked, yet its key still counts as handled.
    return button != nullptr;
}

std::optional<bool> replayEndKey(const QKeyEvent &key)
{
    if ((key.key() != Qt::Key_Home && key.key() != Qt::Key_End) || (key.modifiers() & ~Qt::KeypadModifier))
        return std::nullopt;
    return key.key() == Qt::Key_End;
}

namespace {

bool isLetterKey(const QKeyEvent &key, Qt::Key letter)
{
    // Shift is left out of the mask, so both "t" and "T" pass.
    return key.key() == letter && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

bool isBoardKey(const QKeyEvent &key)
{
    return isLetterKey(key, Qt::Key_T);
}

bool isRepeatKey(const QKeyEvent &key)
{
    return isLetterKey(key, Qt::Key_R);
}

bool isGraphKey(const QKeyEvent &key)
{
    return key.key() == Qt::Key_G && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isProgramKey(const QKeyEvent &key)
{
    return key.key() == Qt::Key_E && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isFullScreenKey(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_F11 && !(key.modifiers() & ~Qt::KeypadModifier))
           || key.matches(QKeySequence::FullScreen);
}
