/*
 * Couples two timed players to one replay and tells their own steps from everyone else's. A due
 * step raises keepsPlaying_ and is passed on as a signal; when the replay then announces its move,
 * pauseBeforeCommand sees the flag and lets playing go on. The flag is up only during the call, so
 * whoever takes the step must move the replay before returning.
 */
#include "replay/playing.h"

#include "replay/replay.h"
#include "replay/replay_player.h"
#include "replay/replay_texts.h"

#include <QScopedValueRollback>

Playing::Playing(Replay *replay, QObject *parent)
    : QObject(parent),
      replay_(replay),
      moves_(new ReplayPlayer(hanoi::PlayerKind::Moves, replay, this)),
      instructions_(new ReplayPlayer(hanoi::PlayerKind::Instructions, replay, this))
{
    setObjectName("Lecteurs");
    moves_->setObjectName("LecteurMouvements");
    instructions_->setObjectName("LecteurInstructions");
    connect(replay_, &Replay::aboutToMove, this, &Playing::pauseBeforeCommand);
    connect(replay_, &Replay::changed, this, &Playing::replayChanged);
    connect(moves_, &ReplayPlayer::stepDue, this, [this] {
        // The rollback restores the former value, not plain false, so nested steps leave an outer
        // one's flag up.
        const QScopedValueRollback keep(keepsPlaying_, true);
        const QScopedValueRollback played(playedStep_, true);
        emit moveDue();
    });
    connect(instructions_, &ReplayPlayer::stepDue, this, [this] {
        const QScopedValueRollback keep(keepsPlaying_, true);
        emit instructionDue();
    });
}

ReplayPlayer *Playing::player(hanoi::PlayerKind kind) const
{
    return kind == hanoi::PlayerKind::Moves ? moves_ : instructions_;
}

void Playing::playOrPause(hanoi::PlayerKind kind)
{
    ReplayPlayer *player = this->player(kind);
    if (player->running()) {
        player->pause();
        emit paused(false);
        return;
    }
    (player == moves_ ? instructions_ : moves_)->pause();
    // Told before play(), which may take the first step at once.
    emit starting(kind);
    // Run only when playing begins again from the start. Going back announces a move like any
    // command, and without the flag it would pause the player just started.
    player->play([this, kind] {
        const QScopedValueRollback keep(keepsPlaying_, true);
        if (kind == hanoi::PlayerKind::Moves)
            replay_->goToMove(0);
        else
            replay_->goToInstruction(0);
    });
}

bool Playing::setSpeed(int speed)
{
    // Both players are given the same speeds, so the first one's answer stands for both.
    if (!moves_->setSpeed(speed))
        return false;
    instructions_->setSpeed(speed);
    return true;
}

int Playing::speed() const
{
    return moves_->speed();
}

void Playing::setGames(hanoi::GuessingGames moves, hanoi::GuessingGames instructions)
{
    moves_->setGames(moves);
    instructions_->setGames(instructions);
}

void Playing::stop()
{
    moves_->stop();
    instructions_->stop();
}

void Playing::stopInstructions()
{
    instructions_->stop();
}

bool Playing::waits(hanoi::PlayerKind kind) const
{
    return player(kind)->player().state() == hanoi::Player::State::Waiting;
}

void Playing::guessed(const std::function<void()> &step)
{
    // Read before the step is taken, and kept for after it. When no guess was awaited, the step is
    // an ordinary command and pauses whatever plays.
    const bool answer = waits(hanoi::PlayerKind::Moves);
    {
        const QScopedValueRollback keep(keepsPlaying_, keepsPlaying_ || answer);
        step();
    }
    if (answer)
        moves_->answered();
}

// Any command on the replay but the players' own steps: playing pauses
// before it acts.
void Playing::pauseBeforeCommand(std::uint32_t p)
{
    if (keepsPlaying_)
        return;
    // The guess the instruction player waits for takes the next
    // instruction: it answers, and playing goes on.
    if (waits(hanoi::PlayerKind::Instructions) && p == replay_->instruction() + 1) {
        // The answer spans two signals: noted here before the move, passed to the player in
        // replayChanged after it. Standing at instruction 41, a request for 42 answers; one for 43
        // pauses.
        answering_ = true;
        return;
    }
    // Two separate calls, so that the second player is paused even when the first one was.
    const bool movesPaused = moves_->pause();
    const bool instructionsPaused = instructions_->pause();
    if (movesPaused || instructionsPaused)
        emit paused(true);
}

void Playing::replayChanged()
{
    if (answering_) {
        answering_ = false;
        instructions_->answered();
    }
}

QString Playing::pauseText() const
{
    return QString("Pause au mouvement %1 sur %2.").arg(replay_->move()).arg(replay_->moveCount());
}

QString Playing::guessAskedText(hanoi::PlayerKind kind) const
{
    if (kind == hanoi::PlayerKind::Instructions
        && replay_->trace().at(replay_->instruction() + 1).kind == hanoi::Instruction::Entry)
        return callGuessAskedText();
    // The free function of the same name, not this method. It takes the move to guess: after 36
    // moves played, 37.
    return ::guessAskedText(replay_->move() + 1);
}
