// Home and End on the automatic page: the replay's start or end at once.

#include "window/iguhanoi.h"

#include "replay/replay.h"
#include "replay/replay_texts.h"
#include "speech/announcer.h"
#include "speech/spoken_texts.h"

// No glide: the board is set as the end it stands at. A play under way
// pauses first, and its pause is said before where the replay went.
void TForm1::goToReplayEnd(bool end)
{
    const std::uint32_t total = replay_->moveCount();
    replay_->goToMove(end ? total : 0);
    announcer_->sayInstead(spokenText(replayEndText(end, total)));
}
