// The designed window's making: its controls, menu bar and notebook, how
// they are connected to the handlers, and their sizes for the font.
#include "window/iguhanoi.h"

#include "board/board_view.h"
#include "board/pointer_play.h"
#include "coaching/guessing_game.h"
#include "coaching/manual_coach.h"
#include "platform/pilorine_style.h"
#include "platform/pupil_settings.h"
#include "board/call_on_board.h"
#include "replay/board_changes.h"
#include "replay/execution_shown.h"
#include "replay/play_mode.h"
#include "replay/replay.h"
#include "speech/announcer.h"
#include "speech/spoken_texts.h"
#include "widgets/count_drop_down.h"
#include "widgets/focus.h"
#include "widgets/layout_fit.h"
#include "widgets/notebook.h"
#include "widgets/page_background.h"
#include "widgets/scaled_room.h"
#include "window/main_menu.h"
#include "window/view_docks.h"
#include "window/window_keys.h"
#include "window/window_layout.h"
#include "window/window_placement.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <optional>

using hanoi::DISQUE;
using hanoi::NMAX;
using hanoi::TOUR;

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
    boardChanges_ = new BoardChanges(this);
    playMode_ = new PlayMode(this);
    executionShown_ = new ExecutionShown(this);
    announcer_ = new Announcer(this);
    settings_ = new PupilSettings(this);

    style_ = new PilorineStyle;
    style_->setParent(this);
    createMenu();
    createControls();
    createNotebook();
    fitToFont();
    placeOnScreen(this, kWindowPosition);
    restoreViews();
    new WindowKeys(this, [this](const QKeyEvent &key) { return keyCommand(key); });
    for (QWidget *control : findChildren<QWidget *>())
        if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control))
            control->setStyle(style_);

    board_.setObserver(client_);
    FORM1 = this;
    FormCreate();
    // The board as designed, which the room draws at its scale once shown.
    client_->captureDesign();
    room_->setDesignedSize(client_->size());
}

TForm1::~TForm1()
{
    delete docks_;  // it follows the focus, which moves while the window goes
    disconnectViews();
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
    // No layout: every control keeps its designed position, times the scale
    // the room draws the board at: the largest at which the designed client
    // area fits the window's central widget (what views docked beside it
    // leave), centred. At the designed size, the design to the pixel; only a
    // window too small even for the least scale scrolls.
    room_ = new ScaledRoom(this);
    room_->setObjectName("ClientScrollArea");
    client_ = new BoardView(board_, AXE, DISCDL);
    room_->setArea(client_, [this](double s) { client_->setScale(s); });
    setCentralWidget(room_);
    LabelTour = client_->towerLabels();
    Panel = client_->panels();
    callOnBoard_ = client_->callOnBoard();
    // A jump of the replay describes the board once, when it is over.
    connect(replay_, &Replay::boardChanging, client_, &BoardView::holdPlacements);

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

    BoutonProgramme = new QPushButton(kBoutonProgrammeCaption, client_);
    BoutonProgramme->setObjectName("BoutonProgramme");
    BoutonProgramme->setToolTip("Touche E");
    connect(BoutonProgramme, &QPushButton::clicked, this, &TForm1::BoutonProgrammeClick);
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
    createProgramWindow();
    memos_ = createReadingPages(PageControl1, PageRegles, PageRecursivite, PageAPropos);
    fillPagesWithFrameColour(PageControl1);
}

void TForm1::connectManualPage()
{
    for (const MoveButtonLayout &b : kMoveButtonLayouts)
        connect(ButtonMvt[b.T1][b.T2], &QPushButton::clicked, this, [this, b] { ButtonMvtClick(b.T1, b.T2); });
    // Only while the manual page is shown: else Space would make the move
    // from a button no one sees.
    connect(coach_, &ManualCoach::hinted, this, [this](TOUR T1, TOUR T2) { giveFocusIfShown(ButtonMvt[T1][T2]); });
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
    connectPlayer();
    // Where the replay stands, after any change, exactly as stepping there
    // move by move would leave it: the page, the guessing game and the call
    // on the board follow it, in that order.
    followReplayOnPage(automatic_, *replay_);
    guessing_->followReplay(*replay_, board_);
    callOnBoard_->follow(*replay_, *playMode_, *executionShown_);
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
    QRect programme(BoutonGraphe->geometry().right() + 1 + kBoutonProgrammeGap, kBoutonGrapheGeometry.top(), 0,
                    kBoutonGrapheGeometry.height());
    setGeometryAtLeast(BoutonProgramme, programme, sizeForCaption(BoutonProgramme, kBoutonProgrammeCaption));
    // A large font brings the mode's label, moved left, over it: it goes
    // down below the label.
    if (BoutonProgramme->geometry().intersects(LabelMode->geometry()))
        BoutonProgramme->move(BoutonProgramme->x(), LabelMode->geometry().bottom() + 1 + kLabelGap / 2);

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
