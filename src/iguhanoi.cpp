#include "iguhanoi.h"

#include "announcer.h"
#include "board_description.h"
#include "call_chain.h"
#include "call_chain_label.h"
#include "call_on_board.h"
#include "call_ranges.h"
#include "contrast.h"
#include "disc_panel.h"
#include "execution_window.h"
#include "count_drop_down.h"
#include "focus.h"
#include "guessing_game.h"
#include "layout_fit.h"
#include "manual_coach.h"
#include "notebook.h"
#include "notebook_page.h"
#include "page_background.h"
#include "pilorine_style.h"
#include "reading_pages.h"
#include "replay.h"
#include "replay_texts.h"
#include "spoken_texts.h"
#include "window_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

using hanoi::DISQUE;
using hanoi::NMAX;
using hanoi::TOUR;

TForm1 *FORM1 = nullptr;

namespace {

// The window's static layout. Positions are in pixels, relative to the client
// area for controls on the window and to the page for controls on a page.

constexpr int kClientWidth = 1200;
constexpr int kClientHeight = 687;
constexpr QPoint kWindowPosition{28, 120};

struct LabelLayout {
    const char *name;
    int left, top;
    const char *caption;
};

// Labels size themselves to their text. The tower labels are moved under
// their towers at start-up.
constexpr LabelLayout kLabels[] = {
    {"LabelTour1", 480, 96, "Tour 1"},
    {"LabelTour2", 480, 176, "Tour 2"},
    {"LabelTour3", 480, 248, "Tour 3"},
    {"LabelNbDisques", 632, 16, "Nombre de disques"},
    {"LabelMode", 632, 48, "Dans le menu, sélectionner le mode [ manuel / automatique ]"},
};

constexpr QRect kLabelNbDisquesPosition{632, 16, 0, 0};
constexpr QRect kLabelModePosition{632, 48, 0, 0};
// Room kept between a label that a large font pushed left and what it would
// otherwise run into.
constexpr int kLabelGap = 4;

constexpr QRect kNbDisquesGeometry{760, 11, 52, 23};
constexpr QRect kPageControlGeometry{56, 416, 1088, 248};

struct MoveButtonLayout {
    const char *name;
    TOUR T1, T2;
    int left, top;
    const char *caption;
};

// One button per ordered pair of towers, in three columns by source tower.
constexpr MoveButtonLayout kMoveButtons[] = {
    {"ButtonMvt12", 1, 2, 70, 26, "Tour1 --> Tour 2"},
    {"ButtonMvt13", 1, 3, 70, 82, "Tour 1 --> Tour 3"},
    {"ButtonMvt21", 2, 1, 476, 26, "Tour 2 --> Tour 1"},
    {"ButtonMvt23", 2, 3, 476, 82, "Tour 2 --> Tour 3"},
    {"ButtonMvt31", 3, 1, 868, 26, "Tour 3 --> Tour 1"},
    {"ButtonMvt32", 3, 2, 868, 74, "Tour 3 --> Tour 2"},
};
// The same buttons in reading order: the upper row, then the lower one.
constexpr int kMoveButtonsReadingOrder[] = {0, 2, 4, 1, 3, 5};
constexpr QSize kMoveButtonSize{120, 25};
constexpr QRect kReculeGeometry{76, 50, 243, 25};
constexpr QRect kAvanceGeometry{532, 50, 232, 25};

// Above the step buttons, the jumps by whole calls; below them, the move the
// replay stands at, the chain of calls that recorded it (three rows for the
// deepest chains) and what the last jump did. The right-hand column holds the
// tree of calls' button.
constexpr QRect kReculeUnAppelGeometry{76, 12, 243, 25};
constexpr QRect kAvanceUnAppelGeometry{532, 12, 232, 25};
constexpr QRect kLabelMouvementGeometry{76, 82, 700, 20};
constexpr QRect kLabelAppelsGeometry{76, 104, 700, 54};
constexpr QRect kLabelBlocGeometry{76, 162, 700, 36};
constexpr QRect kBoutonArbreGeometry{790, 12, 150, 25};

// Height the notebook's tab bar and frame take from the notebook, beyond the
// tab bar's own height; and the room kept under the lowest control of a page.
constexpr int kNotebookFrame = 2;
constexpr int kPageBottomMargin = 2;
// The page's width, and the least room kept between two controls side by
// side when a larger font pushes them together.
constexpr int kPageWidth = 1080;
constexpr int kSideGap = 8;

const char *const kRecule = "Recule d'un mouvement";
const char *const kAvance = "Avance d'un mouvement";
const char *const kReculeUnAppel = "Recule d'un appel";
const char *const kAvanceUnAppel = "Avance d'un appel";
const char *const kArbre = "Ex\u00e9cution pas \u00e0 pas";

const QColor kNavy{0, 0, 128};

void setStepButton(QPushButton *button, const char *caption, bool enabled)
{
    button->setText(caption);
    setEnabledKeepingFocusOnPage(button, enabled);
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
    placeOnScreen();
    new WindowKeys(this, [this](const QKeyEvent &key) { return keyCommand(key); });
    for (QWidget *control : findChildren<QWidget *>())
        if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control))
            control->setStyle(style_);

    board_.setObserver(this);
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
    auto *bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    setMenuBar(bar);

    bar->setStyle(style_);

    // Three commands straight on the bar, no submenus, each with its Alt
    // letter: Alt+Q, Alt+M, Alt+A.
    MenuQuitter = bar->addAction("&Quitter");
    MenuQuitter->setObjectName("MenuQuitter");
    MenuQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(MenuQuitter, &QAction::triggered, this, &TForm1::MenuQuitterClick);

    MenuModeManuel = bar->addAction("&Mode manuel");
    MenuModeManuel->setObjectName("MenuModeManuel");
    connect(MenuModeManuel, &QAction::triggered, this, &TForm1::MenuModeManuelClick);

    MenuModeAutomatic = bar->addAction("Mode &automatique");
    MenuModeAutomatic->setObjectName("MenuModeAutomatic");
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
    client_ = new QWidget;
    client_->setObjectName("ClientArea");
    scroll->setWidget(client_);
    setCentralWidget(scroll);

    for (const LabelLayout &l : kLabels) {
        auto *label = new QLabel(l.caption, client_);
        label->setObjectName(l.name);
        label->move(l.left, l.top);
        label->adjustSize();
    }
    for (TOUR t = 1; t <= 3; ++t)
        LabelTour[t] = client_->findChild<QLabel *>(QString("LabelTour%1").arg(t));
    LabelNbDisques = client_->findChild<QLabel *>("LabelNbDisques");
    LabelMode = client_->findChild<QLabel *>("LabelMode");

    NbDisques = new CountDropDown(client_);
    LabelNbDisques->setBuddy(NbDisques);
    NbDisques->setEditable(false);
    for (int d = 1; d <= NMAX; ++d)
        NbDisques->addItem(QString::number(d));
    NbDisques->setGeometry(kNbDisquesGeometry);
    // activated comes from the user's pick only (even of the item already
    // shown), never from setCurrentIndex.
    connect(NbDisques, &QComboBox::activated, this, &TForm1::NbDisquesChange);

    for (DISQUE d = 1; d <= NMAX; ++d) {
        auto *panel = new DiscPanel(client_);
        panel->setObjectName(QString("Panel%1").arg(d));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAlignment(Qt::AlignCenter);
        panel->setAutoFillBackground(true);
        panel->setAccessibleName(QString("Disque %1").arg(d));
        Panel[d] = panel;
    }
    // Under each tower label, its role in the call the execution window
    // shows at work.
    callOnBoard_ = new CallOnBoard(client_, LabelTour, Panel);
}

void TForm1::createNotebook()
{
    PageControl1 = new Notebook(client_);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setAccessibleName("Carnet");
    PageControl1->setGeometry(kPageControlGeometry);
    PageControl1->setVisible(false);  // shown once the board is set up

    auto addPage = [this](const char *name, const char *caption) {
        auto *page = new NotebookPage;
        page->setObjectName(name);
        // Named for a screen reader, which may land on it with the focus,
        // and its tab too, though the mode tabs show no caption when idle.
        page->setAccessibleName(QString::fromUtf8(caption));
        // Where the keyboard focus rests when the control holding it is
        // disabled.
        page->setFocusPolicy(Qt::ClickFocus);
        const int index = PageControl1->addTab(page, caption);
        PageControl1->tabBar()->setAccessibleTabName(index, QString::fromUtf8(caption));
        return page;
    };
    PageManuel = addPage("PageManuel", "Mode manuel");
    PageAutomatic = addPage("PageAutomatic", "Mode automatique");
    PageRegles = addPage("PageRegles", "Règles");
    PageRecursivite = addPage("PageRecursivite", "Récursivité");
    PageAPropos = addPage("PageAPropos", "A propos");

    createManualPage(PageManuel);
    createAutomaticPage(PageAutomatic);
    createReadingPages();
    fillPagesWithFrameColour(PageControl1);
}

void TForm1::createManualPage(QWidget *page)
{
    for (const MoveButtonLayout &b : kMoveButtons) {
        auto *button = new QPushButton(b.caption, page);
        button->setObjectName(b.name);
        // Widened, never narrowed, when the font needs more room for the caption.
        const int width = std::max(kMoveButtonSize.width(), button->sizeHint().width());
        button->setGeometry(b.left, b.top, width, kMoveButtonSize.height());
        ButtonMvt[b.T1][b.T2] = button;
        // Said "Tour 1 vers Tour 2": a screen reader spells "-->" out.
        button->setAccessibleName(QString("Tour %1 vers Tour %2").arg(b.T1).arg(b.T2));
        button->setToolTip(QString("Touches %1 puis %2").arg(b.T1).arg(b.T2));
        connect(button, &QPushButton::clicked, this, [this, b] { ButtonMvtClick(b.T1, b.T2); });
    }

    coach_ = new ManualCoach(page, board_);
    connect(coach_, &ManualCoach::hinted, this,
            [this](TOUR T1, TOUR T2) { ButtonMvt[T1][T2]->setFocus(Qt::OtherFocusReason); });
    connect(coach_, &ManualCoach::said, this, [this](const QString &text) { announcer_->say(spokenText(text)); });

    // Tab goes through the page in reading order.
    QWidget *previous = nullptr;
    for (int i : kMoveButtonsReadingOrder) {
        QWidget *button = ButtonMvt[kMoveButtons[i].T1][kMoveButtons[i].T2];
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }
    QWidget::setTabOrder(previous, coach_->firstControl());
}

void TForm1::createAutomaticPage(QWidget *page)
{
    ReculeUnMvt = placed(new QPushButton(kRecule, page), "ReculeUnMvt", kReculeGeometry);
    connect(ReculeUnMvt, &QPushButton::clicked, this, &TForm1::ReculeUnMvtClick);
    AvanceUnMvt = placed(new QPushButton(kAvance, page), "AvanceUnMvt", kAvanceGeometry);
    connect(AvanceUnMvt, &QPushButton::clicked, this, &TForm1::AvanceUnMvtClick);

    LabelMouvement = placed(new QLabel(page), "LabelMouvement", kLabelMouvementGeometry);
    LabelAppels = placed(new CallChainLabel(page), "LabelAppels", kLabelAppelsGeometry);

    ReculeUnAppel = placed(new QPushButton(kReculeUnAppel, page), "ReculeUnAppel", kReculeUnAppelGeometry);
    connect(ReculeUnAppel, &QPushButton::clicked, this, &TForm1::ReculeUnAppelClick);
    AvanceUnAppel = placed(new QPushButton(kAvanceUnAppel, page), "AvanceUnAppel", kAvanceUnAppelGeometry);
    connect(AvanceUnAppel, &QPushButton::clicked, this, &TForm1::AvanceUnAppelClick);
    LabelBloc = wrappedLabel(page, "LabelBloc", kLabelBlocGeometry);

    BoutonArbre = placed(new QPushButton(kArbre, page), "BoutonArbre", kBoutonArbreGeometry);
    connect(BoutonArbre, &QPushButton::clicked, this, &TForm1::BoutonArbreClick);

    ReculeUnMvt->setToolTip("Touche \u2190");
    AvanceUnMvt->setToolTip("Touche \u2192");
    ReculeUnAppel->setToolTip("Ctrl+\u2190");
    AvanceUnAppel->setToolTip("Ctrl+\u2192");

    guessing_ = new GuessingGame(page);
    connect(guessing_, &GuessingGame::guessed, this, &TForm1::DevineClick);
    connect(guessing_, &GuessingGame::said, this,
            [this](const QString &text) { announcer_->sayInstead(spokenText(text)); });

    // Tab goes through the page in reading order: the calls' row, the
    // moves' row, then the guessing game.
    QWidget *order[] = {ReculeUnAppel, AvanceUnAppel, BoutonArbre, ReculeUnMvt, AvanceUnMvt,
                        guessing_->firstControl()};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // The execution window has contents built when first shown; its keys
    // are the replay's, and Escape closes it.
    FenetreAppels = new ExecutionWindow(this, replay_, style_);
    connect(FenetreAppels, &ExecutionWindow::shownChanged, this, [this](bool shown) {
        executionShown_ = shown;
        showCallOnBoard();
    });
    new WindowKeys(
        FenetreAppels, [this](const QKeyEvent &key) { return executionWindowKey(key); },
        [this](const QWidget *focused, const QKeyEvent &key) { return FenetreAppels->keepsKey(focused, key); });
    connect(replay_, &Replay::changed, this, &TForm1::showReplayPosition);
    connect(FenetreAppels, &ExecutionWindow::said, this,
            [this](const QString &text) { announcer_->sayInstead(spokenText(text)); });
}

void TForm1::createReadingPages()
{
    auto *image = new QLabel(PageRegles);
    image->setObjectName("Image1");
    image->setGeometry(kImage1Geometry);
    image->setPixmap(QPixmap(kImage1));
    image->setAccessibleName("Illustration\u00a0: une tour de disques sur le premier emplacement");

    memos_ = {createMemo(kRegles, PageRegles), createMemo(kRecursivite, PageRecursivite),
              createMemo(kAPropos, PageAPropos)};
    // The rules show at start; the lesson and the about text get their text
    // when their page is first opened, so that the start does not lay them
    // out for nothing.
    fillMemo(memos_[0], kRegles);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *page = PageControl1->widget(index);
        if (page == PageRecursivite)
            fillMemo(memos_[1], kRecursivite);
        else if (page == PageAPropos)
            fillMemo(memos_[2], kAPropos);
    });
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
    for (TOUR t = 1; t <= 3; ++t)
        LabelTour[t]->adjustSize();
    callOnBoard_->place(kPageControlGeometry.top());
    const auto placeLabelBefore = [](QLabel *label, QRect design, int limit) {
        label->adjustSize();
        label->move(std::min(design.left(), limit - kLabelGap - label->width()), design.top());
    };
    placeLabelBefore(LabelNbDisques, kLabelNbDisquesPosition, NbDisques->x());
    placeLabelBefore(LabelMode, kLabelModePosition, kClientWidth);

    // The manual page: the move buttons in their two rows, the count, the
    // typed source and the hint's button between their columns, and the
    // hint below, across the page. A font too large for that puts the
    // coach's controls in rows of their own below the buttons.
    const auto moveButton = [this](int i) {
        const MoveButtonLayout &b = kMoveButtons[i];
        QPushButton *button = ButtonMvt[b.T1][b.T2];
        return Placed{button, QRect(QPoint(b.left, b.top), kMoveButtonSize), sizeForCaption(button, b.caption)};
    };
    for (bool beside : {true, false}) {
        PlacedRows manual{{moveButton(0), moveButton(2), moveButton(4)},
                          {moveButton(1), moveButton(3), moveButton(5)}};
        const PlacedRows coach = coach_->rows(beside);
        if (beside) {
            manual[0].insert(manual[0].end(), coach[0].begin(), coach[0].end());
            manual[1].insert(manual[1].end(), coach[1].begin(), coach[1].end());
            manual.push_back(coach[2]);
        } else {
            manual.insert(manual.end(), coach.begin(), coach.end());
        }
        flowRows(manual);
        if (fitRowsInWidth(manual, kPageWidth - kPageBottomMargin, kSideGap))
            break;
    }

    // The automatic page. The right-hand column (the tree of calls' button,
    // then the guessing game) keeps its place unless a larger font would
    // run it past the page; the step buttons and the labels keep to its
    // left, the labels taking the rows their longest texts need (the
    // deepest chain of calls, the largest call undone).
    PlacedRows column{{{BoutonArbre, kBoutonArbreGeometry, sizeForCaption(BoutonArbre, kArbre)}}};
    for (auto &row : guessing_->rows())
        column.push_back(row);
    flowRows(column);
    guessing_->fitRowsSideBySide();
    int columnRight = 0;
    for (const auto &row : column)
        for (const Placed &p : row)
            columnRight = std::max(columnRight, p.control->geometry().right() + 1);
    const int columnShift = std::max(0, columnRight - (kPageWidth - kPageBottomMargin));
    for (const auto &row : column)
        for (const Placed &p : row)
            p.control->move(p.control->pos() - QPoint(columnShift, 0));
    const int leftPartRight = kBoutonArbreGeometry.left() - columnShift - kSideGap;

    const auto toLeftPart = [leftPartRight](QRect design) {
        design.setRight(std::min(design.right(), leftPartRight - 1));
        return design;
    };
    const QRect appels = toLeftPart(kLabelAppelsGeometry), bloc = toLeftPart(kLabelBlocGeometry);
    const QString longestBlock =
        blockText({0, true, hanoi::rangeOf({DISQUE(NMAX - 1), 1, 3, 2}, 1)}, {}, 0, true);
    const PlacedRows steps{
        {{ReculeUnAppel, kReculeUnAppelGeometry, sizeForCaption(ReculeUnAppel, kReculeUnAppel)},
         {AvanceUnAppel, kAvanceUnAppelGeometry, sizeForCaption(AvanceUnAppel, kAvanceUnAppel)}},
        {{ReculeUnMvt, kReculeGeometry, sizeForCaption(ReculeUnMvt, kRecule)},
         {AvanceUnMvt, kAvanceGeometry, sizeForCaption(AvanceUnMvt, kAvance)}},
    };
    PlacedRows automatic = steps;
    automatic.push_back({{LabelMouvement, toLeftPart(kLabelMouvementGeometry),
                          {0, LabelMouvement->fontMetrics().height()}}});
    automatic.push_back({{LabelAppels, appels, {0, wrappedHeight(LabelAppels, appels.width(), callChainText(NMAX, 1))}}});
    automatic.push_back({{LabelBloc, bloc, {0, wrappedHeight(LabelBloc, bloc.width(), longestBlock)}}});
    flowRows(automatic);
    fitRowsInWidth(steps, leftPartRight, kSideGap);

    for (QPlainTextEdit *memo : memos_) {
        // Tabs every eight characters, as the lesson's layout and listing expect.
        memo->setTabStopDistance(8 * QFontMetricsF(memo->font()).horizontalAdvance(' '));
    }
    for (const MemoLayout &m : {kRegles, kAPropos}) {
        // These two have no scroll bar: all their text must show.
        auto *memo = findChild<QPlainTextEdit *>(m.name);
        setGeometryAtLeast(memo, m.geometry, {0, memoHeightForText(memo, m.geometry.width(), readText(m.text))});
    }

    // Every control of every page, shown or not, must fit on its page.
    int pageNeeds = 0;
    for (int i = 0; i < PageControl1->count(); ++i)
        for (QWidget *control : PageControl1->widget(i)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            pageNeeds = std::max(pageNeeds, control->geometry().bottom() + 1 + kPageBottomMargin);
    const int pageHas = kPageControlGeometry.height() - PageControl1->tabBar()->sizeHint().height() - kNotebookFrame;
    const int growth = std::max(0, pageNeeds - pageHas);
    PageControl1->setGeometry(kPageControlGeometry.adjusted(0, 0, 0, growth));
    client_->resize(kClientWidth, kClientHeight + growth);

    // A native menu bar (macOS) takes no room in the window.
    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    resize(client_->width(), client_->height() + menuHeight);
}

// The window opens at its designed place and size where the screen has room
// for them. On a smaller screen, or with a font that grew the window, it
// opens in the screen's top left corner at the most the screen holds, and
// its client area scrolls: the title bar's buttons and every control stay
// within reach.
void TForm1::placeOnScreen()
{
    const QRect available = screen()->availableGeometry();
    const QRect designed(kWindowPosition, size());
    if (available.contains(designed)) {
        move(kWindowPosition);
        return;
    }
    move(available.topLeft());
    resize(size().boundedTo(available.size()));
}

// Once shown, the window manager's frame is known: a window that fitted the
// screen only without it is brought back inside.
void TForm1::keepFrameOnScreen()
{
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (available.contains(frame))
        return;
    const QSize border = frame.size() - size();
    move(available.topLeft());
    resize(size().boundedTo(available.size() - border));
}

// The window's icon is decoded once the window has shown itself: before, it
// would delay the first picture, and no one sees it sooner.
void TForm1::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!iconSet_) {
        iconSet_ = true;
        QMetaObject::invokeMethod(this, &TForm1::keepFrameOnScreen, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &TForm1::setIcon, Qt::QueuedConnection);
    }
}

void TForm1::setIcon()
{
    // Title bars and task switchers need no more; the desktop entry carries
    // the large sizes.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QString(":/icons/pilorine-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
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

    for (DISQUE d = 1; d <= NMAX; ++d)
        Panel[d]->setVisible(d <= board_.N);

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
    const QColor base = QApplication::palette().color(QPalette::Base);
    const hanoi::Rgb readable = hanoi::readableTextColour(
        {std::uint8_t(base.red()), std::uint8_t(base.green()), std::uint8_t(base.blue())},
        {std::uint8_t(kNavy.red()), std::uint8_t(kNavy.green()), std::uint8_t(kNavy.blue())});
    const QColor numberColour(readable.red, readable.green, readable.blue);
    for (DISQUE d = 1; d <= NMAX; ++d) {
        QPalette palette = Panel[d]->palette();
        palette.setColor(QPalette::WindowText, numberColour);
        palette.setColor(QPalette::Window, kNavy);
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
    LabelBloc->clear();
    coach_->forgetSource();
    if (!automatic)
        FenetreAppels->hide();
}

// Enables exactly the buttons whose move is legal now.
void TForm1::MAJBOUTONS()
{
    for (const MoveButtonLayout &b : kMoveButtons)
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
    for (int i : kMoveButtonsReadingOrder) {
        QPushButton *button = ButtonMvt[kMoveButtons[i].T1][kMoveButtons[i].T2];
        if (button->isEnabled()) {
            button->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void TForm1::ButtonMvtClick(TOUR T1, TOUR T2)
{
    board_.FIGDEPLACE(T1, T2);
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
    for (DISQUE d = 1; d <= NMAX; ++d)
        Panel[d]->setVisible(d <= board_.N);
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
        replay_->goToMove(replay_->move() + 1);
        sayReplayPosition();
    }
}

void TForm1::ReculeUnMvtClick()
{
    if (replay_->move() > 0) {
        replay_->goToMove(replay_->move() - 1);
        sayReplayPosition();
    }
}

// "Mouvement 1 sur 15 : disque 1, Tour 1 vers Tour 2", then what else the
// action did.
void TForm1::sayReplayPosition(const QString &after)
{
    QString text = LabelMouvement->text();
    if (!after.isEmpty())
        text += QLatin1String(". ") + after;
    announcer_->sayInstead(spokenText(text));
}

// The three towers, bottom to top.
void TForm1::sayBoard()
{
    announcer_->sayInstead(QString::fromStdString(hanoi::boardDescription(board_)));
}

// Where the replay stands, after any change: the step buttons, "Mouvement
// k / T : disque d, Tour a --> Tour b" and the calls of hanoi, as the lesson
// writes them, that recorded move k, exactly as stepping there move by move
// would leave them. A no-break space keeps the colon with its word, as
// French typography wants.
void TForm1::showReplayPosition()
{
    const std::uint32_t k = replay_->move(), total = replay_->moveCount();
    if (k > 0)
        setStepButton(ReculeUnMvt, kRecule, true);
    else
        setStepButton(ReculeUnMvt, "D\u00e9but", false);
    if (k < total)
        setStepButton(AvanceUnMvt, kAvance, true);
    else
        setStepButton(AvanceUnMvt, "Fin", false);

    QString position = QString("Mouvement %1 / %2").arg(k).arg(total);
    QString calls;
    if (k >= 1) {
        const hanoi::CallChain chain = hanoi::callChainOf(board_.N, k);
        position += QString("\u00A0: disque %1, Tour %2 --> Tour %3")
                        .arg(chain.disc)
                        .arg(chain.move.T1)
                        .arg(chain.move.T2);
        calls = callChainText(board_.N, k);
    }
    LabelMouvement->setText(position);
    LabelAppels->setText(calls);
    LabelBloc->clear();  // a jump says what it did once it has moved
    setEnabledKeepingFocusOnPage(AvanceUnAppel, k < total);
    setEnabledKeepingFocusOnPage(ReculeUnAppel, k > 0);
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
    AvanceUnMvtClick();
    guessing_->judge({T1, T2}, played, disc, k + 1);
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

void TForm1::BoutonArbreClick()
{
    FenetreAppels->showAndRaise();
}

// The replay's keys: → and ← a move, Ctrl+→ and Ctrl+← a call, as the
// buttons they stand for and only while those are usable; Shift+→ and
// Shift+← an instruction.
bool TForm1::replayKey(const QKeyEvent &key)
{
    if (key.key() != Qt::Key_Right && key.key() != Qt::Key_Left)
        return false;
    const bool forward = key.key() == Qt::Key_Right;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier) {
        const std::uint32_t p = replay_->instruction();
        if ((forward && p < replay_->trace().count()) || (!forward && p > 0)) {
            replay_->goToInstruction(forward ? p + 1 : p - 1);
            announcer_->sayInstead(spokenText(instructionText(replay_->trace(), replay_->instruction())));
        }
        return true;
    }
    QPushButton *button = modifiers == Qt::ControlModifier ? (forward ? AvanceUnAppel : ReculeUnAppel)
                          : modifiers == Qt::NoModifier    ? (forward ? AvanceUnMvt : ReculeUnMvt)
                                                           : nullptr;
    if (button && button->isEnabled())
        button->click();
    return button != nullptr;
}

// Keys that work wherever the focus is on the page, as the buttons they
// stand for, and only while those buttons are usable.
bool TForm1::keyCommand(const QKeyEvent &key)
{
    if (pageState_ != PageState::Idle && key.key() == Qt::Key_T
        && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        sayBoard();
        return true;
    }
    if (pageState_ == PageState::Automatic) {
        // Two tower keys guess the next move, while the game is shown.
        hanoi::MVT guess;
        if (guessing_->keyPressed(key, guess)) {
            if (guess.T1 && guessing_->canGuess(guess.T1, guess.T2))
                DevineClick(guess.T1, guess.T2);
            return true;
        }
        return replayKey(key);
    }
    if (pageState_ == PageState::Manual) {
        // Two tower keys: the move's button, if usable.
        hanoi::MVT typed;
        const bool used = coach_->keyPressed(key, typed);
        if (typed.T1) {
            if (ButtonMvt[typed.T1][typed.T2]->isEnabled())
                ButtonMvt[typed.T1][typed.T2]->click();
            else
                coach_->moveRefused(typed.T1, typed.T2);
        }
        return used;
    }
    return false;
}

// In the execution window: the replay's keys, Escape closes it, Ctrl+Q
// quits as in the main window.
bool TForm1::executionWindowKey(const QKeyEvent &key)
{
    if (FenetreAppels->keyPressed(key))
        return true;
    if (key.key() == Qt::Key_Escape && !(key.modifiers() & ~Qt::KeypadModifier)) {
        FenetreAppels->hide();
        return true;
    }
    if (key.matches(QKeySequence::Quit) || (key.key() == Qt::Key_Q && key.modifiers() == Qt::ControlModifier)) {
        MenuQuitterClick();
        return true;
    }
    if (key.key() == Qt::Key_T && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        sayBoard();
        return true;
    }
    return replayKey(key);
}

const hanoi::Film &TForm1::film() const
{
    return replay_->film();
}

void TForm1::discPlaced(DISQUE d, TOUR t, std::uint8_t level)
{
    Panel[d]->move(AXE[t] - DISCDL[d], BASE - level * DISCEPAISSEUR);
    // "Tour t, niveau h": one digit each, set in place (every move says it).
    QString description = QStringLiteral("Tour 0, niveau 0");
    description[5] = QChar('0' + t);
    description[15] = QChar('0' + level);
    Panel[d]->setAccessibleDescription(description);
    // What each tower holds, for a screen reader reading its label.
    for (TOUR tower = 1; tower <= 3; ++tower)
        LabelTour[tower]->setAccessibleDescription(QString::fromStdString(hanoi::towerContents(board_, tower)));
}

void TForm1::MenuQuitterClick()
{
    close();
}
