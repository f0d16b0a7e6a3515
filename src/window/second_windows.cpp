// The execution window and the graph of positions: made, connected and
// opened.

#include "window/iguhanoi.h"

#include "board/board_view.h"
#include "board/call_on_board.h"
#include "coaching/manual_coach.h"
#include "execution/execution_window.h"
#include "graph/graph_window.h"
#include "replay/execution_shown.h"
#include "program/program_window.h"
#include "replay/playing.h"
#include "replay/replay.h"
#include "replay/replay_player.h"
#include "speech/announcer.h"
#include "speech/spoken_texts.h"
#include "widgets/notebook.h"
#include "window/window_keys.h"
#include "window/window_layout.h"

#include <QKeyEvent>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

using hanoi::DISQUE;
using hanoi::NMAX;
using hanoi::TOUR;

// The execution window has contents built when first shown; its keys are the
// replay's, and Escape closes it.
void TForm1::createExecutionWindow()
{
    FenetreAppels = new ExecutionWindow(this, replay_, style_);
    // It opens over none of the towers, their labels and the notebook's page
    // if it can.
    FenetreAppels->setAreasToKeepClear([this] {
        const QRect towers(0, kBoardTop, kClientWidth, callOnBoard_->bottom() - kBoardTop);
        return std::vector<QRect>{QRect(client_->mapToGlobal(towers.topLeft()), towers.size()),
                                  QRect(client_->mapToGlobal(PageControl1->pos()), PageControl1->size())};
    });
    connect(FenetreAppels, &ExecutionWindow::shownChanged, executionShown_, &ExecutionShown::set);
    new WindowKeys(
        FenetreAppels, [this](const QKeyEvent &key) { return executionWindowKey(key); },
        [this](const QWidget *focused, const QKeyEvent &key) { return FenetreAppels->keepsKey(focused, key); });
    connect(FenetreAppels, &ExecutionWindow::said, this,
            [this](const QString &text) { announcer_->sayInstead(spokenText(text)); });

    // Its player steps the procedure an instruction at a time, at the
    // speed of the main window's.
    ReplayPlayer *instructionPlayer = playing_->instructions();
    connect(FenetreAppels, &ExecutionWindow::playClicked, this, &TForm1::BoutonLectureInstructionsClick);
    connect(FenetreAppels, &ExecutionWindow::callGamesSwitched, this, &TForm1::updateGames);
    connect(FenetreAppels, &ExecutionWindow::shownChanged, this, [this](bool shown) {
        if (!shown) {
            playing_->stopInstructions();
            client_->landGlide();
        }
    });
    connect(playing_, &Playing::instructionDue, this, &TForm1::playInstructionStep);
    FenetreAppels->followPlayer(*instructionPlayer);
    connect(instructionPlayer, &ReplayPlayer::waiting, this, [this] {
        announcer_->say(playing_->guessAskedText(hanoi::PlayerKind::Instructions));
    });
    connect(instructionPlayer, &ReplayPlayer::finished, this,
            [this] { announcer_->say(QString("Fin de l'ex\u00e9cution de hanoi.")); });
}

// The graph window has contents built when first shown. It follows the
// board, whatever put a disc down, the replay and the mode. A click there on
// a position one move away makes that move, as its button does; its keys are
// those of the main window, with its own for zooming and for the neighbours;
// what they do is said.
void TForm1::createGraphWindow()
{
    FenetreGraphe = new GraphWindow(
        this, board_, *boardChanges_, *replay_, *playMode_, coach_->path(), [this] { return graphKeepsClear(); }, style_);
    connect(FenetreGraphe, &GraphWindow::moveAsked, this, [this](TOUR T1, TOUR T2) {
        if (playMode_->mode() == PageState::Manual && ButtonMvt[T1][T2]->isEnabled())
            ButtonMvtClick(T1, T2);
    });
    // Enter on a neighbour read from the keyboard: a move as typed ones are.
    connect(FenetreGraphe, &GraphWindow::moveChosen, this, [this](TOUR T1, TOUR T2) {
        if (playMode_->mode() == PageState::Manual)
            askMove({T1, T2});
    });
    connect(FenetreGraphe, &GraphWindow::said, this,
            [this](const QString &text) { announcer_->sayInstead(spokenText(text)); });
    new WindowKeys(FenetreGraphe, [this](const QKeyEvent &key) { return graphWindowKey(key); });
}

// The pupil's program: its runs against the board's number of discs; a run
// that made moves becomes the film; what it says is announced.
void TForm1::createProgramWindow()
{
    FenetreProgramme = new ProgramWindow(this, *settings_, [this] { return board_.N; });
    connect(FenetreProgramme, &ProgramWindow::filmMade, this, &TForm1::showProgramFilm);
    connect(FenetreProgramme, &ProgramWindow::said, this,
            [this](const QString &text) { announcer_->sayInstead(spokenText(text)); });
    connect(FenetreProgramme, &ProgramWindow::quitAsked, this, &TForm1::MenuQuitterClick);
}

// What the graph window must not cover when it opens, on the screen: the
// towers and the notebook, as far as they show, and the execution window.
std::vector<QRect> TForm1::graphKeepsClear() const
{
    const QWidget *viewport = client_->parentWidget();
    const QRect shown(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    const auto onScreen = [&](const QRect &r) { return QRect(client_->mapToGlobal(r.topLeft()), r.size()) & shown; };
    std::vector<QRect> areas;
    for (const QRect &r : {onScreen(QRect(0, kBoardTop, client_->width(), PageControl1->y() - kBoardTop)),
                           onScreen(PageControl1->geometry())})
        if (!r.isEmpty())
            areas.push_back(r);
    if (FenetreAppels->isVisible())
        areas.push_back(FenetreAppels->frameGeometry());
    return areas;
}

void TForm1::BoutonArbreClick()
{
    FenetreAppels->showAndRaise();
}

void TForm1::BoutonGrapheClick()
{
    FenetreGraphe->showAndRaise();
}

void TForm1::BoutonProgrammeClick()
{
    FenetreProgramme->showAndRaise();
}
