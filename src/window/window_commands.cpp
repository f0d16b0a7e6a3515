// The keys that stand for the window's commands, in the main window, the
// execution window and the graph window, and the moves they ask for.

#include "window/iguhanoi.h"

#include "coaching/guessing_game.h"
#include "coaching/manual_coach.h"
#include "execution/execution_window.h"
#include "graph/graph_window.h"
#include "replay/replay.h"
#include "platform/pupil_settings.h"
#include "speech/announcer.h"
#include "speech/spoken_texts.h"
#include "typography/french_typography.h"
#include "window/command_keys.h"
#include "window/view_docks.h"
#include "window/window_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

#include <optional>

using hanoi::DISQUE;
using hanoi::NMAX;
using hanoi::TOUR;

// One instruction of the procedure forward or back, in the execution window,
// opened first if it is closed: an instruction step nobody can see is lost
// on the pupil.
void TForm1::stepInstruction(bool forward)
{
    // A pupil's film known by its moves alone has no steps to go through.
    if (replay_->pupilFilm() && !replay_->trace().hasProgram())
        return;
    if (!FenetreAppels->isVisible())
        docks_->open(FenetreAppels);
    FenetreAppels->stepInstruction(forward);
}

bool TForm1::replayKey(const QKeyEvent &key)
{
    return ::replayKey(key, {ReculeUnMvt, AvanceUnMvt, ReculeUnAppel, AvanceUnAppel},
                       [this](bool forward) { stepInstruction(forward); });
}

// Keys that work wherever the focus is on the page, as the buttons they
// stand for, and only while those buttons are usable.
bool TForm1::keyCommand(const QKeyEvent &key)
{
    if (isFullScreenKey(key)) {
        toggleFullScreen();
        return true;
    }
    if (viewsKey(key))
        return true;
    // R: what was said last, for a pupil who missed it.
    if (isRepeatKey(key)) {
        announcer_->sayAgain();
        return true;
    }
    if (isGraphKey(key)) {
        BoutonGraphe->click();
        return true;
    }
    if (isProgramKey(key)) {
        BoutonProgramme->click();
        return true;
    }
    if (playMode_->mode() != PageState::Idle && isBoardKey(key)) {
        sayBoard();
        return true;
    }
    if (playMode_->mode() == PageState::Automatic) {
        // Two tower keys guess the next move, while the game is shown.
        hanoi::MVT guess;
        if (guessing_->keyPressed(key, guess)) {
            if (guess.T1 && guessing_->canGuess(guess.T1, guess.T2))
                DevineClick(guess.T1, guess.T2);
            else if (guess.T1)
                guessing_->refuse(guess, board_);
            return true;
        }
        if (const std::optional<bool> end = replayEndKey(key)) {
            goToReplayEnd(*end);
            return true;
        }
        return playerKey(key) || replayKey(key);
    }
    if (playMode_->mode() == PageState::Manual) {
        // Two tower keys: the move's button, if usable.
        hanoi::MVT typed;
        const bool used = coach_->keyPressed(key, typed);
        if (typed.T1)
            askMove(typed);
        return used;
    }
    return false;
}

// Full screen and back, the menu bar kept; the board grows with the window.
void TForm1::toggleFullScreen()
{
    const bool full = !isFullScreen();
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    announcer_->say(full ? QStringLiteral("Plein \u00e9cran.") : QStringLiteral("Fin du plein \u00e9cran."));
}

// A move asked for by tower keys, clicks, a drop, or the keys that take a
// move back and play it again: made by its button's handler when the rules
// allow it, so that it counts and is said as any other; else the hint's line
// says why not. The handler, not a click: the button may be on a page that
// is not shown, and no key presses a button out of sight.
void TForm1::askMove(hanoi::MVT move)
{
    if (ButtonMvt[move.T1][move.T2]->isEnabled())
        ButtonMvtClick(move.T1, move.T2);
    else
        coach_->moveRefused(move.T1, move.T2);
}

bool TForm1::closeOrQuitKey(const QKeyEvent &key, QWidget *view)
{
    if (key.key() == Qt::Key_Escape && !(key.modifiers() & ~Qt::KeypadModifier)) {
        view->hide();  // the focus back on the page
        return true;
    }
    if (key.matches(QKeySequence::Quit) || (key.key() == Qt::Key_Q && key.modifiers() == Qt::ControlModifier)) {
        MenuQuitterClick();
        return true;
    }
    return false;
}

bool TForm1::viewsKey(const QKeyEvent &key)
{
    if (!WindowKeys::keptByNoControl(key))
        return false;
    if (key.key() == Qt::Key_F6) {
        docks_->focusNext(!(key.modifiers() & Qt::ShiftModifier));
        return true;
    }
    const int step = key.key() == Qt::Key_Minus                                     ? docks_->textStep() - 1
                     : key.key() == Qt::Key_0 || key.key() == Qt::Key_Agrave ? 0
                                                                                      : docks_->textStep() + 1;
    if (docks_->setTextStep(step))
        settings_->setValue(kViewsTextKey, docks_->textStep());
    announcer_->sayInstead(QString("Texte des vues%1 %2%3%").arg(colon()).arg(docks_->textPercent()).arg(kNoBreakSpace));
    return true;
}

// In the execution view: the replay's keys, Escape closes it, Ctrl+Q
// quits as in the main window.
bool TForm1::executionWindowKey(const QKeyEvent &key)
{
    if (viewsKey(key))
        return true;
    if (FenetreAppels->keyPressed(key))
        return true;
    if (closeOrQuitKey(key, FenetreAppels))
        return true;
    if (isBoardKey(key)) {
        sayBoard();
        return true;
    }
    if (isRepeatKey(key)) {
        announcer_->sayAgain();
        return true;
    }
    // P plays the instructions here, + and - change the one speed.
    if (playerKey(key, true))
        return true;
    if (const std::optional<bool> end = replayEndKey(key)) {
        FenetreAppels->goToEnd(*end);
        return true;
    }
    return replayKey(key);
}

// In the graph window: its zoom and neighbour keys, Escape closes it, Ctrl+Q quits as in
// the main window, T reads the board and how far the goal is; the other
// keys are the main window's (tower keys, the replay's arrows).
bool TForm1::graphWindowKey(const QKeyEvent &key)
{
    if (viewsKey(key))
        return true;
    if (FenetreGraphe->keyPressed(key))
        return true;
    if (closeOrQuitKey(key, FenetreGraphe))
        return true;
    if (isBoardKey(key)) {
        announcer_->sayInstead(spokenText(FenetreGraphe->positionText()));
        return true;
    }
    return keyCommand(key);
}
