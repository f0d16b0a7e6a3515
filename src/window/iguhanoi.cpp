#include "window/iguhanoi.h"

#include "board/board_view.h"
#include "board/call_on_board.h"
#include "board/disc_panel.h"
#include "board/pointer_play.h"
#include "board_description.h"
#include "board_geometry.h"
#include "call_chain.h"
#include "call_ranges.h"
#include "coaching/guessing_game.h"
#include "coaching/manual_coach.h"
#include "execution/execution_window.h"
#include "graph/graph_window.h"
#include "player.h"
#include "replay/board_changes.h"
#include "replay/playing.h"
#include "replay/replay.h"
#include "replay/replay_player.h"
#include "replay/replay_texts.h"
#include "speech/announcer.h"
#include "speech/spoken_texts.h"
#include "widgets/focus.h"
#include "widgets/notebook.h"
#include "widgets/scaled_room.h"
#include "window/window_layout.h"
#include "window/window_placement.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QPushButton>
#include <QString>

#include <cstdint>


using hanoi::DISQUE;
using hanoi::NMAX;
using hanoi::TOUR;

TForm1 *FORM1 = nullptr;

// Once the window has shown itself, its frame is known: it is kept on the
// screen then.
void TForm1::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!firstPainted_) {
        firstPainted_ = true;
        QMetaObject::invokeMethod(this, [this] { keepFrameOnScreen(this); }, Qt::QueuedConnection);
    }
}

void TForm1::changeEvent(QEvent *event)
{
    // The controls have their new font by now (the board's, once back at
    // its designed scale): they are fitted to it as designed, then drawn at
    // the room's scale again.
    if (event->type() == QEvent::FontChange && PageControl1) {
        // No lay-out meanwhile: the design the room has is the old one.
        room_->setDesignedSize({});
        client_->setScale(1);
        fitToFont();
        client_->captureDesign();
        room_->setDesignedSize(client_->size());
    }
    QMainWindow::changeEvent(event);
}

// Runs once, before the window is first shown: sets up the geometry tables,
// dresses the discs and stacks four of them on tower 1.
void TForm1::FormCreate()
{
    board_.clearTowers();

    for (TOUR t = 1; t <= 3; ++t)
        AXE[t] = std::uint16_t(hanoi::TOWER_AXES[t]);
    for (DISQUE d = 1; d <= NMAX; ++d)
        DISCDL[d] = std::uint16_t(hanoi::discHalfWidth(d));

    HABILLAGE();

    board_.N = 4;
    NbDisques->setCurrentIndex(board_.N - 1);  // shows "4"; a pick from code runs no handler

    client_->showDiscs(board_.N);

    // The towers were cleared above.
    board_.stackOnFirstTower();
    boardChanges_->actionDone();
    replay_->rewind();

    setPageState(PageState::Idle);
    PageControl1->setTabText(PageControl1->indexOf(PageRegles), "Règles");
    PageControl1->setVisible(true);
}

// Gives every disc its size, number and colours, and puts the tower labels
// under the axes. Moves no disc.
void TForm1::HABILLAGE()
{
    for (DISQUE d = 1; d <= NMAX; ++d)
        client_->resizeDisc(d, QSize(2 * DISCDL[d], DISCEPAISSEUR));
    for (DISQUE d = 1; d <= NMAX; ++d)
        Panel[d]->setText(QString::number(d));

    // The colour of window backgrounds, unless a dark colour scheme makes it
    // unreadable on navy.
    const QColor numberColour = BoardView::numberColour();
    for (DISQUE d = 1; d <= NMAX; ++d) {
        QPalette palette = Panel[d]->palette();
        palette.setColor(QPalette::WindowText, numberColour);
        palette.setColor(QPalette::Window, BoardView::kDiscColour);
        Panel[d]->setPalette(palette);
    }

    for (TOUR t = 1; t <= 3; ++t)
        client_->moveTowerLabel(t, QPoint(AXE[t] - 15, 370));
    client_->placeRoles(kPageControlGeometry.top());
}

void TForm1::setPageState(PageState state)
{
    const bool manual = state == PageState::Manual;
    const bool automatic = state == PageState::Automatic;
    const int manualIndex = PageControl1->indexOf(PageManuel);
    const int automaticIndex = PageControl1->indexOf(PageAutomatic);

    // Enable the page before making it current, and make the new page current
    // before disabling the old one, so the notebook never settles on a
    // disabled page.
    PageControl1->setTabText(manualIndex, manual ? "Mode manuel" : "");
    PageControl1->setTabText(automaticIndex, automatic ? "Mode automatique" : "");
    if (manual)
        PageControl1->setTabEnabled(manualIndex, true);
    if (automatic)
        PageControl1->setTabEnabled(automaticIndex, true);

    PageControl1->setCurrentWidget(manual ? PageManuel : automatic ? PageAutomatic : PageRegles);

    if (!manual)
        PageControl1->setTabEnabled(manualIndex, false);
    if (!automatic)
        PageControl1->setTabEnabled(automaticIndex, false);
    PageControl1->setVisible(true);

    playMode_->set(state);
    // A new count, a new game, a new recording: whatever played is over.
    playing_->stop();
    client_->landGlide();
    showPlayerState(player_, playing_->moves()->player().state());
    BoutonLecture->setVisible(automatic);
    ChoixVitesse->setVisible(automatic);
    CaseAnimation->setVisible(manual || automatic);
    client_->pointerPlay()->setActive(manual);
    LabelBloc->clear();
    coach_->forgetSource();
    announcer_->forget();  // it spoke of the game left behind
    if (!automatic)
        FenetreAppels->hide();
}

// Enables exactly the buttons whose move is legal now.
void TForm1::MAJBOUTONS()
{
    for (const MoveButtonLayout &b : kMoveButtonLayouts)
        setEnabledKeepingFocusOnPage(ButtonMvt[b.T1][b.T2], board_.MVTPOSSIBLE(b.T1, b.T2));
}

// Starts, or starts again, a game by hand with the full stack on tower 1.
void TForm1::MenuModeManuelClick()
{
    board_.clearTowers();
    HABILLAGE();
    board_.stackOnFirstTower();
    boardChanges_->actionDone();
    replay_->rewind();
    setPageState(PageState::Manual);
    MAJBOUTONS();
    PageControl1->setVisible(true);

    coach_->start();
    for (int i : kMoveButtonReadingOrder) {
        QPushButton *button = ButtonMvt[kMoveButtonLayouts[i].T1][kMoveButtonLayouts[i].T2];
        if (giveFocusIfShown(button))
            break;
    }
}

void TForm1::ButtonMvtClick(TOUR T1, TOUR T2)
{
    client_->setGlideMs(glideMs(false));
    board_.FIGDEPLACE(T1, T2);
    client_->setGlideMs(0);
    boardChanges_->actionDone();
    MAJBOUTONS();

    const ManualCoach::MoveMade made = coach_->moveMade({T1, T2});
    announcer_->say(spokenMove(board_.PLANCHE[T2][board_.HAUTEUR[T2]], {T1, T2}, coach_->movesMade(),
                               hanoi::solutionLength(board_.N), made.step));
    announcer_->say(spokenText(made.won));
}

// The user picked a number of discs: abandon the game or replay under way and
// stack the new number on tower 1.
void TForm1::NbDisquesChange()
{
    board_.N = static_cast<DISQUE>(NbDisques->currentText().toInt());
    client_->showDiscs(board_.N);
    board_.EMPILE();
    boardChanges_->actionDone();
    setPageState(PageState::Idle);
    coach_->start();  // the game by hand is over: nothing left to take back
    guessing_->restart();
    FenetreAppels->restartGuesses();
}

// Records the whole solution for the current number of discs and opens the
// replay at its start.
// A new film, the solution's or a pupil's: the discs stacked on Tour 1 again
// and the guessing games' scores started again.
void TForm1::restackForNewFilm()
{
    board_.clearTowers();
    HABILLAGE();
    board_.stackOnFirstTower();
    boardChanges_->actionDone();
    guessing_->restart();
    FenetreAppels->restartGuesses();
}

void TForm1::MenuModeAutomaticClick()
{
    const bool again = playMode_->mode() == PageState::Automatic;
    restackForNewFilm();
    replay_->record(board_.N);  // stands before the first call; the views follow
    setPageState(PageState::Automatic);
    PageControl1->setVisible(true);
    giveFocusIfShown(AvanceUnMvt);
    // Coming into the mode, the page and its button are heard; once in it,
    // nothing else says that the solution started again.
    if (again)
        announcer_->sayInstead(spokenText(restartedText(replay_->moveCount())));
}

// As "Mode automatique" does, with the pupil's moves for the solution's:
// the board restacks, and the replay stands at the start of their film.
void TForm1::showProgramFilm(DISQUE n, const std::vector<hanoi::MVT> &moves,
                             const std::vector<hanoi::ProgramStep> &steps, const QStringList &lines)
{
    if (n != board_.N) {
        // The count changed while the program ran: the film is of the count it ran with.
        board_.N = n;
        NbDisques->setCurrentIndex(n - 1);
        client_->showDiscs(n);
    }
    restackForNewFilm();
    std::vector<std::string> programLines;
    programLines.reserve(std::size_t(lines.size()));
    for (const QString &line : lines)
        programLines.push_back(line.toStdString());
    replay_->recordProgram(board_.N, moves, steps, std::move(programLines));
    setPageState(PageState::Automatic);
    PageControl1->setVisible(true);
}

// The step buttons only ask the replay to move; what they show follows from
// where it then stands.
void TForm1::AvanceUnMvtClick()
{
    if (replay_->move() < replay_->moveCount()) {
        client_->setGlideMs(glideMs(playing_->playedStep()));
        replay_->goToMove(replay_->move() + 1);
        client_->setGlideMs(0);
        // Played moves are said, short, only at speeds the words can keep
        // up with, after "Lecture" when it is the first.
        if (!playing_->playedStep())
            sayReplayPosition();
        else if (hanoi::announcesEachMove(playing_->speed()))
            announcer_->say(spokenText(playedMoveText(replay_->move(), replay_->film().FILM[replay_->move()],
                                                      replay_->discOfMove(replay_->move()))));
    }
}

void TForm1::ReculeUnMvtClick()
{
    if (replay_->move() > 0) {
        client_->setGlideMs(glideMs(false));
        replay_->goToMove(replay_->move() - 1);
        client_->setGlideMs(0);
        sayReplayPosition();
    }
}

// "Mouvement 1 sur 15 : disque 1, Tour 1 vers Tour 2", then what else the
// action did.
void TForm1::sayReplayPosition(const QString &after)
{
    QString text = automatic_.LabelMouvement->text();
    if (!after.isEmpty())
        text += QLatin1String(". ") + after;
    announcer_->sayInstead(spokenText(text));
}

// The three towers, bottom to top.
void TForm1::sayBoard()
{
    announcer_->sayInstead(QString::fromStdString(hanoi::boardDescription(board_)));
}

// The pupil's guess of the next move: the replay takes that step, as
// "Avance d'un mouvement" does, and says whether the guess was right.
void TForm1::DevineClick(TOUR T1, TOUR T2)
{
    const std::uint32_t k = replay_->move();
    if (k >= replay_->moveCount())
        return;
    const hanoi::MVT played = replay_->film().FILM[k + 1];
    const DISQUE disc = replay_->discOfMove(k + 1);
    // The guess a playing replay waits for is its answer: playing goes on
    // once it is judged.
    playing_->guessed([&] {
        AvanceUnMvtClick();
        guessing_->judge({T1, T2}, played, disc, k + 1);
    });
}

// Plays the largest call that starts with the next move, or else that move.
void TForm1::AvanceUnAppelClick()
{
    const std::uint32_t k = replay_->move();
    if (k >= replay_->moveCount() || replay_->pupilFilm())
        return;
    const hanoi::CallJump jump = hanoi::jumpForward(board_.N, k);
    const hanoi::MVT move = replay_->film().FILM[k + 1];
    const DISQUE disc = hanoi::callChainOf(board_.N, k + 1).disc;
    replay_->goToMove(jump.target);
    LabelBloc->setText(blockText(jump, move, disc, false));
    sayReplayPosition(LabelBloc->text());
}

// Takes back the largest call that ends with the last move played, or else
// that move.
void TForm1::ReculeUnAppelClick()
{
    const std::uint32_t k = replay_->move();
    if (k == 0 || replay_->pupilFilm())
        return;
    const hanoi::CallJump jump = hanoi::jumpBackward(board_.N, k);
    const hanoi::MVT move = replay_->film().FILM[k];
    const DISQUE disc = hanoi::callChainOf(board_.N, k).disc;
    replay_->goToMove(jump.target);
    LabelBloc->setText(blockText(jump, move, disc, true));
    sayReplayPosition(LabelBloc->text());
}

const hanoi::Film &TForm1::film() const
{
    return replay_->film();
}

void TForm1::MenuQuitterClick()
{
    close();
}
