/*
 * Sorts a key press into one kind by tests in a fixed order, the first that matches deciding.
 * Whatever matches none of them becomes Other, so a result always comes back.
 */
#include "coaching/coach_keys.h"

#include "board/tower_key.h"

#include <QKeyEvent>
#include <QKeySequence>

CoachKey coachKeyOf(const QKeyEvent &key)
{
    using Kind = CoachKey::Kind;
    using Step = hanoi::PlayedPath::Step;
    if (isModifierKey(key))
        return {Kind::Modifier};
    if (const hanoi::TOUR t = towerOfKey(key))
        return {Kind::Tower, t};
    if (key.key() == Qt::Key_H && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return {Kind::Hint};
    // The keypad flag is dropped because the comparisons below are exact. Being exact, they also
    // keep Ctrl+Shift+Z out of the undo test, which comes first.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers == Qt::ControlModifier, ctrlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if ((key.key() == Qt::Key_Z && ctrl) || key.matches(QKeySequence::Undo))
        return {Kind::History, 0, Step::TakenBack};
    if ((key.key() == Qt::Key_Z && ctrlShift) || (key.key() == Qt::Key_Y && ctrl) || key.matches(QKeySequence::Redo))
        return {Kind::History, 0, Step::PlayedAgain};
    return {Kind::Other};
}
