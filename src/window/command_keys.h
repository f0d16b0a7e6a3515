// The keys that stand for the replay's commands, in the main window and in
// the execution window alike.
#pragma once

#include <functional>
#include <optional>

class QKeyEvent;
class QPushButton;

// The buttons the replay's keys press.
struct ReplayButtons {
    QPushButton *moveBack, *moveForward;  // ← and →
    QPushButton *callBack, *callForward;  // Ctrl+← and Ctrl+→
};

// → and ← a move, Ctrl+→ and Ctrl+← a call, as the buttons they stand for
// and only while those are usable; Shift+→ and Shift+← an instruction, by
// `stepInstruction(forward)`. Says whether the key was one of these.
bool replayKey(const QKeyEvent &key, const ReplayButtons &buttons,
               const std::function<void(bool forward)> &stepInstruction);

// Home and End, alone (or on the keypad): the replay's start (false) or
// end (true); none for any other key.
std::optional<bool> replayEndKey(const QKeyEvent &key);

// T, alone or with Shift: the pupil asks what the towers hold.
bool isBoardKey(const QKeyEvent &key);

// R, alone or with Shift: the pupil asks to hear the last announcement again.
bool isRepeatKey(const QKeyEvent &key);

// G, alone or with Shift: the graph of positions.
bool isGraphKey(const QKeyEvent &key);

// E, alone or with Shift: the pupil's program ("écrire").
bool isProgramKey(const QKeyEvent &key);

// F11 alone, the desktop's key for full screen (or the platform's own).
bool isFullScreenKey(const QKeyEvent &key);
