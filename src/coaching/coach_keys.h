// The keys of the game by hand, read from a key press: a tower named, the
// hint asked for, the last move taken back or played again, or none of them.
#pragma once

#include "played_path.h"
#include "types.h"

class QKeyEvent;

struct CoachKey {
    enum class Kind {
        Modifier,  // Shift, Ctrl and the like on their own: change nothing
        Tower,     // names `tower`: the source, then the target
        Hint,      // H
        History,   // `step`: the last move taken back, or played again
        Other,     // any other key, which forgets a typed source
    };
    Kind kind = Kind::Other;
    hanoi::TOUR tower = 0;
    hanoi::PlayedPath::Step step = hanoi::PlayedPath::Step::Played;
};

// The tower keys (board/tower_key.h); H without Ctrl, Alt or Meta; Ctrl+Z
// takes the last move back, Ctrl+Shift+Z and Ctrl+Y play it again, as do
// the platform's own keys for these.
CoachKey coachKeyOf(const QKeyEvent &key);
