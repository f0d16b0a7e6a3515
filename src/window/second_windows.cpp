// The execution view, the graph of positions and the pupil's program: made,
// docked, connected and opened; their places kept between runs.

#include "window/iguhanoi.h"

#include "board/board_view.h"
#include "coaching/manual_coach.h"
#include "execution/execution_window.h"
#include "graph/graph_window.h"
#include "replay/execution_shown.h"
#include "program/program_window.h"
#include "platform/pupil_settings.h"
#include "replay/playing.h"
#include "replay/replay.h"
#include "replay/replay_player.h"
#include "speech/announcer.h"
#include "speech/spoken_texts.h"
#include "widgets/notebook.h"
#include "window/view_docks.h"
#include "window/window_keys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTabBar>
#include <QWidget>

#include <initializer_list>
#include <vector>

using hanoi::DISQUE;
using hanoi::NMAX;
using hanoi::TOUR;

namespace {

// Where the views' places and text size are kept.
const char *const kGeometryKey = "fenetre/geometrie";
const char *const kStateKey = "fenetre/disposition";
const char *const kTextKey = kViewsTextKey;

}  // namespace

// The views dock on the right; the focus comes back from them to the page,
// where it was, else to the page's first control.
void TForm1::createViewDocks()
{
    docks_ = new ViewDocks(
        this, [this] { return boardOnScreen(); },
        [this]() -> QWidget * {
            QWidget *page = PageControl1->currentWidget();
            for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
                if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                    return w;
            return PageControl1->tabBar();
        });
}

// The views are hidden as the window's children go, after this class's part
// of it is gone: what they say then must reach nobody here.
void TForm1::disconnectViews()
{
    for (QObject *view : std::initializer_list<QObject *>{FenetreAppels, FenetreGraphe, FenetreProgramme})
        if (view)
            view->disconnect(this);
}

// The execution view has contents built when first shown; its keys are the
// replay's, and Escape closes it.
void TForm1::createExecutionWindow()
{
    if (!docks_)
        createViewDocks();
    FenetreAppels = new ExecutionWindow(this, replay_, style_);
    docks_->add(FenetreAppels, "DockAppels");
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

// The graph of positions has contents built when first shown. It follows the
// board, whatever put a disc down, the replay and the mode. A click there on
// a position one move away makes that move, as its button does; its keys are
// those of the main window, with its own for zooming and for the neighbours;
// what they do is said.
void TForm1::createGraphWindow()
{
    if (!docks_)
        createViewDocks();
    FenetreGraphe = new GraphWindow(this, board_, *boardChanges_, *replay_, *playMode_, coach_->path(), style_);
    docks_->add(FenetreGraphe, "DockGraphe");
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
// that made moves becomes the film; what it says is announced. Its keys are
// its own (F5, F8, Ctrl+O, Ctrl+S, Escape), F6 and the views' text size;
// Ctrl+Q is the menu's; none of the board's keys acts from it.
void TForm1::createProgramWindow()
{
    if (!docks_)
        createViewDocks();
    FenetreProgramme = new ProgramWindow(this, *settings_, [this] { return board_.N; });
    docks_->add(FenetreProgramme, "DockProgramme");
    connect(FenetreProgramme, &ProgramWindow::filmMade, this, &TForm1::showProgramFilm);
    connect(FenetreProgramme, &ProgramWindow::said, this,
            [this](const QString &text) { announcer_->sayInstead(spokenText(text)); });
    new WindowKeys(FenetreProgramme, [this](const QKeyEvent &key) { return viewsKey(key); });
}

// The client area as far as it shows.
std::vector<QRect> TForm1::boardOnScreen() const
{
    const QWidget *room = client_->parentWidget();
    const QRect shown(room->mapToGlobal(QPoint(0, 0)), room->size());
    const QRect board = QRect(client_->mapToGlobal(QPoint(0, 0)), client_->size()) & shown;
    return board.isEmpty() ? std::vector<QRect>{} : std::vector<QRect>{board};
}

void TForm1::BoutonArbreClick()
{
    docks_->open(FenetreAppels);
}

void TForm1::BoutonGrapheClick()
{
    docks_->open(FenetreGraphe);
}

// A broken or foreign value leaves the window where it opens and the views
// in their first places.
void TForm1::restoreViews()
{
    docks_->restore(settings_->value(kGeometryKey).toByteArray(), settings_->value(kStateKey).toByteArray());
    bool isNumber = false;
    const int step = settings_->value(kTextKey).toInt(&isNumber);
    if (isNumber)
        docks_->setTextStep(step);
}

// The views closed first: the window is kept at its size without them.
void TForm1::keepViews()
{
    settings_->setValue(kGeometryKey, docks_->saveGeometry());
    settings_->setValue(kStateKey, docks_->saveState());
}

void TForm1::closeEvent(QCloseEvent *event)
{
    keepViews();
    QMainWindow::closeEvent(event);
}

void TForm1::BoutonProgrammeClick()
{
    docks_->open(FenetreProgramme);
}
