#include "window/iguhanoi.h"

#include "board/board_view.h"
#include "board/call_on_board.h"
#include "board/disc_panel.h"
#include "board/pointer_play.h"
#include "board_description.h"
#include "call_chain.h"
#include "call_ranges.h"
#include "coaching/guessing_game.h"
#include "coaching/manual_coach.h"
#include "execution/execution_window.h"
#include "graph/graph_window.h"
#include "platform/application_setup.h"
#include "platform/desktop_motion.h"
#include "platform/pilorine_style.h"
#include "replay/replay.h"
#include "replay/replay_player.h"
#include "replay/replay_texts.h"
#include "speech/announcer.h"
#include "speech/spoken_texts.h"
#include "widgets/count_drop_down.h"
#include "widgets/focus.h"
#include "widgets/layout_fit.h"
#include "widgets/notebook.h"
#include "widgets/page_background.h"
#include "window/command_keys.h"
#include "window/main_menu.h"
#include "window/window_keys.h"
#include "window/window_layout.h"
#include "window/window_placement.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>

#include <algorithm>

using hanoi::DISQUE;
using hanoi::NMAX;
using hanoi::TOUR;

TForm1 *FORM1 = nullptr;

namespace {

// Room kept between a label that a large font pushed left and what it would
// otherwise run into.
constexpr int kLabelGap = 4;

QLabel *placedLabel(QWidget *parent, const LabelLayout &l)
{
    auto *label = new QLabel(QString::fromUtf8(l.caption), parent);
    label->setObjectName(l.name);
    label->move(l.position);
    label->adjustSize();
    if (l.description)
        label->setAccessibleDescription(QString::fromUtf8(l.description));
    return label;
}

}  // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName("Form1");
    setWindowTitle("Pilorine");
    // Every control inherits the fixed-pitch face from the window.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    replay_ = new Replay(board_, this);
    announcer_ = new Announcer(this);

    style_ = new PilorineStyle;
    style_->setParent(this);
    createMenu();
    createControls();
    createNotebook();
    fitToFont();
    placeOnScreen(this, kWindowPosition);
    new WindowKeys(this, [this](const QKeyEvent &key) { return keyCommand(key); });
    for (QWidget *control : findChildren<QWidget *>())
        if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control))
            control->setStyle(style_);

    board_.setObserver(client_);
    FORM1 = this;
    FormCreate();
}

TForm1::~TForm1()
{
    board_.setObserver(nullptr);
    if (FORM1 == this)
        FORM1 = nullptr;
}

void TForm1::createMenu()
{
    const MainMenu menu = createMainMenu(this, style_);
    MenuQuitter = menu.MenuQuitter;
    MenuModeManuel = menu.MenuModeManuel;
    MenuModeAutomatic = menu.MenuModeAutomatic;
    connect(MenuQuitter, &QAction::triggered, this, &TForm1::MenuQuitterClick);
    connect(MenuModeManuel, &QAction::triggered, this, &TForm1::MenuModeManuelClick);
    connect(MenuModeAutomatic, &QAction::triggered, this, &TForm1::MenuModeAutomaticClick);
}

void TForm1::createControls()
{
    // No layout: every control keeps its absolute position when the window
    // is resized. A window smaller than the client area (a small screen)
    // scrolls it; at the designed size no scroll bar shows.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName("ClientScrollArea");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // not a stop on the way through the controls
    client_ = new BoardView(board_, AXE, DISCDL);
    scroll->setWidget(client_);
    setCentralWidget(scroll);
    LabelTour = client_->towerLabels();
    Panel = client_->panels();
    callOnBoard_ = client_->callOnBoard();

    // Before the disc count, as they read from left to right.
    player_ = createPlayerControls(client_);

    LabelNbDisques = placedLabel(client_, kLabelNbDisques);
    LabelMode = placedLabel(client_, kLabelMode);

    NbDisques = new CountDropDown(client_, QString::fromUtf8(kLabelMode.description));
    LabelNbDisques->setBuddy(NbDisques);
    NbDisques->setEditable(false);
    for (int d = 1; d <= NMAX; ++d)
        NbDisques->addItem(QString::number(d));
    NbDisques->setGeometry(kNbDisquesGeometry);
    // activated comes from the user's pick only (even of the item already
    // shown), never from setCurrentIndex.
    connect(NbDisques, &QComboBox::activated, this, &TForm1::NbDisquesChange);

    BoutonGraphe = new QPushButton(kBoutonGrapheCaption, client_);
    BoutonGraphe->setObjectName("BoutonGraphe");
    BoutonGraphe->setToolTip("Touche G");
    BoutonGraphe->setGeometry(kBoutonGrapheGeometry);
    connect(BoutonGraphe, &QPushButton::clicked, this, &TForm1::BoutonGrapheClick);
}

void TForm1::createNotebook()
{
    PageControl1 = new Notebook(client_);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setAccessibleName("Carnet");
    PageControl1->setGeometry(kPageControlGeometry);
    PageControl1->setVisible(false);  // shown once the board is set up

    auto addPage = [this](const char *name, const char *caption) {
        return PageControl1->addNamedPage(name, caption);
    };
    PageManuel = addPage("PageManuel", "Mode manuel");
    PageAutomatic = addPage("PageAutomatic", "Mode automatique");
    PageRegles = addPage("PageRegles", "Règles");
    PageRecursivite = addPage("PageRecursivite", "Récursivité");
    PageAPropos = addPage("PageAPropos", "A propos");

    manual_ = createManualPage(PageManuel, board_);
    connectManualPage();
    automatic_ = createAutomaticPage(PageAutomatic);
    connectAutomaticPage();
    createExecutionWindow();
    createGraphWindow();
    memos_ = createReadingPages(PageControl1, PageRegles, PageRecursivite, PageAPropos);
    fillPagesWithFrameColour(PageControl1);
}

void TForm1::connectManualPage()
{
    for (const MoveButtonLayout &b : kMoveButtonLayouts)
        connect(ButtonMvt[b.T1][b.T2], &QPushButton::clicked, this, [this, b] { ButtonMvtClick(b.T1, b.T2); });
    connect(coach_, &ManualCoach::hinted, this,
            [this](TOUR T1, TOUR T2) { ButtonMvt[T1][T2]->setFocus(Qt::OtherFocusReason); });
    connect(coach_, &ManualCoach::said, this, [this](const QString &text) { announcer_->say(spokenText(text)); });
    connect(coach_, &ManualCoach::sourceChanged, client_, &BoardView::markSource);

    // The pointer: a click names a tower as its key does, a drop asks for
    // the move from the tower the disc was taken from.
    PointerPlay *pointer = client_->pointerPlay();
    connect(pointer, &PointerPlay::towerClicked, this, [this](TOUR t) {
        hanoi::MVT chosen;
        coach_->towerChosen(t, chosen);
        if (chosen.T1)
            askMove(chosen);
    });
    connect(pointer, &PointerPlay::dropped, this, [this](TOUR from, TOUR to, QRect at) {
        coach_->forgetSource();
        if (!to)
            return;
        // Where motion is on, the disc glides from where it was let go.
        client_->glideNextFrom(at);
        askMove({from, to});
        client_->glideNextFrom(std::nullopt);
    });
    connect(pointer, &PointerPlay::said, this, [this](const QString &text) { announcer_->say(spokenText(text)); });
}

void TForm1::connectAutomaticPage()
{
    connect(ReculeUnMvt, &QPushButton::clicked, this, &TForm1::ReculeUnMvtClick);
    connect(AvanceUnMvt, &QPushButton::clicked, this, &TForm1::AvanceUnMvtClick);
    connect(ReculeUnAppel, &QPushButton::clicked, this, &TForm1::ReculeUnAppelClick);
    connect(AvanceUnAppel, &QPushButton::clicked, this, &TForm1::AvanceUnAppelClick);
    connect(automatic_.BoutonArbre, &QPushButton::clicked, this, &TForm1::BoutonArbreClick);
    connect(guessing_, &GuessingGame::guessed, this, &TForm1::DevineClick);
    connect(guessing_, &GuessingGame::said, this,
            [this](const QString &text) { announcer_->sayInstead(spokenText(text)); });
    connect(replay_, &Replay::changed, this, &TForm1::showReplayPosition);
    connectPlayer();
}

// Sizes the controls to the font they are drawn in. At the default font
// every control keeps its designed place and size. A larger font widens or
// heightens whatever would clip its text, never narrows anything, moves a
// label left rather than let it run into the drop-down or out of the window,
// and grows the notebook, and the client area with it, downward when a page
// needs more room.
void TForm1::fitToFont()
{
    setGeometryAtLeast(NbDisques, kNbDisquesGeometry,
                       {NbDisques->sizeHint().width(), dropDownHeight(NbDisques, kNbDisquesGeometry.height())});
    client_->fitToFont(kPageControlGeometry.top());
    const auto placeLabelBefore = [](QLabel *label, QPoint design, int limit) {
        label->adjustSize();
        label->move(std::min(design.x(), limit - kLabelGap - label->width()), design.y());
    };
    placeLabelBefore(LabelNbDisques, kLabelNbDisques.position, NbDisques->x());
    placeLabelBefore(LabelMode, kLabelMode.position, kClientWidth);
    setGeometryAtLeast(BoutonGraphe, kBoutonGrapheGeometry, sizeForCaption(BoutonGraphe, kBoutonGrapheCaption));

    fitPlayerControls(player_, std::min(600, LabelNbDisques->x() - kLabelGap), NbDisques->geometry());
    fitManualPage(manual_);
    fitAutomaticPage(automatic_);
    fitReadingPages(memos_);

    // Every control of every page, shown or not, must fit on its page.
    const int growth = PageControl1->growToFitPages(kPageControlGeometry, kPageBottomMargin);
    client_->resize(kClientWidth, kClientHeight + growth);

    // A native menu bar (macOS) takes no room in the window.
    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    resize(client_->width(), client_->height() + menuHeight);
}

// The window's icon is decoded once the window has shown itself: before, it
// would delay the first picture, and no one sees it sooner.
void TForm1::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!iconSet_) {
        iconSet_ = true;
        QMetaObject::invokeMethod(this, [this] { keepFrameOnScreen(this); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, [this] { setWindowIcon(windowIcon()); }, Qt::QueuedConnection);
    }
}

void TForm1::changeEvent(QEvent *event)
{
    // The controls have their new font by now.
    if (event->type() == QEvent::FontChange && PageControl1)
        fitToFont();
    QMainWindow::changeEvent(event);
}

// Runs once, before the window is first shown: sets up the geometry tables,
// dresses the discs and stacks four of them on tower 1.
void TForm1::FormCreate()
{
    board_.clearTowers();

    AXE = {0, 200, 600, 1000};
    for (DISQUE d = 1; d <= NMAX; ++d)
        DISCDL[d] = 20 * d;

    HABILLAGE();

    board_.N = 4;
    NbDisques->setCurrentIndex(board_.N - 1);  // shows "4"; a pick from code runs no handler

    client_->showDiscs(board_.N);

    // The towers were cleared above.
    board_.stackOnFirstTower();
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
        Panel[d]->resize(2 * DISCDL[d], DISCEPAISSEUR);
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
        LabelTour[t]->move(AXE[t] - 15, 370);
    callOnBoard_->place(kPageControlGeometry.top());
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

    pageState_ = state;
    // A new count, a new game, a new recording: whatever played is over.
    movePlayer_->stop();
    instructionPlayer_->stop();
    client_->landGlide();
    showPlayerState(player_, movePlayer_->player().state());
    BoutonLecture->setVisible(automatic);
    ChoixVitesse->setVisible(automatic);
    CaseAnimation->setVisible(manual || automatic);
    client_->pointerPlay()->setActive(manual);
    FenetreGraphe->setMode(manual      ? GraphWindow::Mode::Manual
                           : automatic ? GraphWindow::Mode::Automatic
                                       : GraphWindow::Mode::Idle);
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
    replay_->rewind();
    setPageState(PageState::Manual);
    MAJBOUTONS();
    PageControl1->setVisible(true);

    coach_->start();
    for (int i : kMoveButtonReadingOrder) {
        QPushButton *button = ButtonMvt[kMoveButtonLayouts[i].T1][kMoveButtonLayouts[i].T2];
        if (button->isEnabled()) {
            button->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void TForm1::ButtonMvtClick(TOUR T1, TOUR T2)
{
    client_->setGlideMs(glideMs(false));
    board_.FIGDEPLACE(T1, T2);
    client_->setGlideMs(0);
    MAJBOUTONS();

    coach_->moveMade();
    announcer_->say(spokenMove(board_.PLANCHE[T2][board_.HAUTEUR[T2]], {T1, T2}, coach_->movesMade(),
                               (1u << board_.N) - 1));
}

// The user picked a number of discs: abandon the game or replay under way and
// stack the new number on tower 1.
void TForm1::NbDisquesChange()
{
    board_.N = static_cast<DISQUE>(NbDisques->currentText().toInt());
    client_->showDiscs(board_.N);
    board_.EMPILE();
    setPageState(PageState::Idle);
    guessing_->restart();
    FenetreAppels->restartGuesses();
}

// Records the whole solution for the current number of discs and opens the
// replay at its start.
void TForm1::MenuModeAutomaticClick()
{
    board_.clearTowers();
    HABILLAGE();
    board_.stackOnFirstTower();
    guessing_->restart();
    FenetreAppels->restartGuesses();
    replay_->record(board_.N);  // stands before the first call; the views follow
    setPageState(PageState::Automatic);
    PageControl1->setVisible(true);
    AvanceUnMvt->setFocus(Qt::OtherFocusReason);
}

// The step buttons only ask the replay to move; what they show follows from
// where it then stands.
void TForm1::AvanceUnMvtClick()
{
    if (replay_->move() < replay_->moveCount()) {
        client_->setGlideMs(glideMs(playedStep_));
        replay_->goToMove(replay_->move() + 1);
        client_->setGlideMs(0);
        // Played moves are said only at speeds the words can keep up with,
        // after "Lecture" when it is the first.
        if (!playedStep_)
            sayReplayPosition();
        else if (hanoi::announcesEachMove(movePlayer_->speed()))
            announcer_->say(spokenText(automatic_.LabelMouvement->text()));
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

// Where the replay stands, after any change, exactly as stepping there move
// by move would leave it: the automatic page, the guessing game and the call
// on the board follow.
void TForm1::showReplayPosition()
{
    if (answering_) {
        answering_ = false;
        instructionPlayer_->answered();
    }
    const std::uint32_t k = replay_->move(), total = replay_->moveCount();
    showReplayOnPage(automatic_, board_.N, k, total);
    guessing_->showPosition(k >= total, board_);
    guessing_->replayMoved();
    showCallOnBoard();
}

// While the execution window is shown and a call is at work, the towers'
// roles in that call under their labels, and its discs framed.
void TForm1::showCallOnBoard()
{
    const std::uint32_t p = replay_->instruction();
    const bool shown = executionShown_ && pageState_ == PageState::Automatic && p > 0;
    callOnBoard_->show(shown ? &replay_->trace().at(p).call : nullptr);
}

// The pupil's guess of the next move: the replay takes that step, as
// "Avance d'un mouvement" does, and says whether the guess was right.
void TForm1::DevineClick(TOUR T1, TOUR T2)
{
    const std::uint32_t k = replay_->move();
    if (k >= replay_->moveCount())
        return;
    const hanoi::MVT played = replay_->film().FILM[k + 1];
    const DISQUE disc = hanoi::callChainOf(board_.N, k + 1).disc;
    // The guess the player waits for is its answer, not a command that
    // pauses it: playing goes on once it is judged.
    const bool answer = movePlayer_->player().state() == hanoi::Player::State::Waiting;
    {
        const QScopedValueRollback keep(keepsPlaying_, keepsPlaying_ || answer);
        AvanceUnMvtClick();
    }
    guessing_->judge({T1, T2}, played, disc, k + 1);
    if (answer)
        movePlayer_->answered();
}

// Plays the largest call that starts with the next move, or else that move.
void TForm1::AvanceUnAppelClick()
{
    const std::uint32_t k = replay_->move();
    if (k >= replay_->moveCount())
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
    if (k == 0)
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
