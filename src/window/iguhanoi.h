// The Pilorine window: the board drawn with panels, the menu bar, and the
// notebook with the two mode pages and the three reading pages.
#pragma once

#include "board.h"
#include "film.h"
#include "program_run.h"
#include "replay/play_mode.h"
#include "window/automatic_page.h"
#include "window/manual_page.h"
#include "window/player_controls.h"
#include "window/reading_page_controls.h"

#include <QMainWindow>

#include <QRect>
#include <QStringList>

#include <array>
#include <functional>
#include <cstdint>
#include <vector>

class Announcer;
class BoardView;
class CallOnBoard;
class DiscPanel;
class ExecutionShown;
class ExecutionWindow;
class GraphWindow;
class ProgramWindow;
class BoardChanges;
class Replay;
class ScaledRoom;
class Playing;
class QAction;
class GuessingGame;
class ManualCoach;
class ViewDocks;
class PupilSettings;
class Notebook;
class QStyle;
class QKeyEvent;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The board the window shows.
    const hanoi::Board &board() const { return board_; }
    // The recorded solution and its replay cursor.
    const hanoi::Film &film() const;
    // The replay: the film and the instruction of the procedure at work.
    const Replay &replay() const { return *replay_; }

    // The three configurations of the notebook.
    using PageState = PlayMode::Mode;

public slots:
    void MenuQuitterClick();
    void MenuModeManuelClick();
    void NbDisquesChange();
    void MenuModeAutomaticClick();
    void AvanceUnMvtClick();
    void ReculeUnMvtClick();
    void AvanceUnAppelClick();
    void ReculeUnAppelClick();
    void BoutonArbreClick();
    void BoutonGrapheClick();
    void BoutonProgrammeClick();
    void DevineClick(hanoi::TOUR T1, hanoi::TOUR T2);
    void BoutonLectureClick();
    void ChoixVitesseChange();
    void CaseAnimationClick();
    void BoutonLectureInstructionsClick();

    // The handler of the six move buttons ButtonMvt12 ... ButtonMvt32: moves
    // the top disc of T1 onto T2. Reachable only while the move is legal.
    void ButtonMvtClick(hanoi::TOUR T1, hanoi::TOUR T2);

private:
    void createControls();
    void createMenu();
    void createNotebook();
    void connectManualPage();
    void connectAutomaticPage();
    void createExecutionWindow();
    void createGraphWindow();
    void createProgramWindow();
    // A run of the pupil's program made these moves from n discs: they
    // become the film, at its start, on the automatic page.
    void showProgramFilm(hanoi::DISQUE n, const std::vector<hanoi::MVT> &moves,
                         const std::vector<hanoi::ProgramStep> &steps, const QStringList &lines);
    void createViewDocks();
    void restackForNewFilm();
    void disconnectViews();
    // The board as far as it shows, on the screen: what a floating view must
    // not cover.
    std::vector<QRect> boardOnScreen() const;
    // The window's size and state and the views' places, kept between runs.
    void restoreViews();
    void keepViews();
    void fitToFont();

    void FormCreate();
    void HABILLAGE();
    void setPageState(PageState state);
    void MAJBOUTONS();
    void sayBoard();
    void sayReplayPosition(const QString &after = {});
    bool keyCommand(const QKeyEvent &key);
    void toggleFullScreen();
    void askMove(hanoi::MVT move);
    void stepInstruction(bool forward);
    bool replayKey(const QKeyEvent &key);
    bool executionWindowKey(const QKeyEvent &key);
    bool graphWindowKey(const QKeyEvent &key);
    // In a view: Escape closes it (the focus back on the page), Ctrl+Q
    // quits as in the window.
    bool closeOrQuitKey(const QKeyEvent &key, QWidget *view);
    // Anywhere: F6 and Shift+F6 go round the page and the open views;
    // Ctrl++, Ctrl+- and Ctrl+0 size the views' text.
    bool viewsKey(const QKeyEvent &key);
    void connectPlayer();
    // P (and the media keys) plays or pauses the move player, or the
    // instruction player; + and - change the speed.
    bool playerKey(const QKeyEvent &key, bool instructions = false);
    void playInstructionStep();
    void sayPlayingStart(hanoi::PlayerKind kind);
    void changeSpeed(int step);
    void updateGames();
    // Home and End: the replay's start or end at once.
    void goToReplayEnd(bool end);
    int glideMs(bool played) const;

    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    hanoi::Board board_;
    Replay *replay_ = nullptr;  // the one writer of the film and its cursors
    BoardChanges *boardChanges_ = nullptr;  // told after each move by hand and restack
    Announcer *announcer_ = nullptr;  // what a screen reader says after an action
    PupilSettings *settings_ = nullptr;  // the pupil's choices, kept for the next run

    // Geometry tables, indexed from 1 and filled at start-up.
    std::array<std::uint16_t, 4> AXE{};      // x of each tower's axis
    std::array<std::uint16_t, 10> DISCDL{};  // half width of each disc

    BoardView *client_ = nullptr;  // the board: the designed client area, drawn at the room's scale
    ScaledRoom *room_ = nullptr;  // the window's central widget, which the board fills
    QAction *MenuQuitter = nullptr;
    QAction *MenuModeManuel = nullptr;
    QAction *MenuModeAutomatic = nullptr;
    std::array<QLabel *, 4> LabelTour{};  // [1..3]
    QLabel *LabelNbDisques = nullptr;
    QLabel *LabelMode = nullptr;
    QComboBox *NbDisques = nullptr;
    QPushButton *BoutonGraphe = nullptr;  // shows the graph of positions
    QPushButton *BoutonProgramme = nullptr;  // shows the pupil's program
    PlayerControls player_{};  // in the strip above the board, in automatic mode
    QPushButton *&BoutonLecture = player_.BoutonLecture;
    QComboBox *&ChoixVitesse = player_.ChoixVitesse;
    QCheckBox *&CaseAnimation = player_.CaseAnimation;
    Playing *playing_ = nullptr;  // the move player and the execution window's instruction player
    std::array<DiscPanel *, 10> Panel{};  // [1..9]: the disc widgets
    Notebook *PageControl1 = nullptr;
    QWidget *PageManuel = nullptr;
    QWidget *PageAutomatic = nullptr;
    QWidget *PageRegles = nullptr;
    QWidget *PageRecursivite = nullptr;
    QWidget *PageAPropos = nullptr;
    ManualPage manual_;
    MoveButtons &ButtonMvt = manual_.ButtonMvt;
    AutomaticPage automatic_;
    QPushButton *&ReculeUnMvt = automatic_.ReculeUnMvt;
    QPushButton *&AvanceUnMvt = automatic_.AvanceUnMvt;
    QLabel *&LabelBloc = automatic_.LabelBloc;
    QPushButton *&ReculeUnAppel = automatic_.ReculeUnAppel;
    QPushButton *&AvanceUnAppel = automatic_.AvanceUnAppel;
    ReadingMemos memos_{};  // the three reading texts
    ExecutionWindow *FenetreAppels = nullptr;
    ExecutionShown *executionShown_ = nullptr;  // whether FenetreAppels is shown, which the board reads
    GraphWindow *FenetreGraphe = nullptr;
    ProgramWindow *FenetreProgramme = nullptr;
    ViewDocks *docks_ = nullptr;  // the two views, docked on the right
    CallOnBoard *callOnBoard_ = nullptr;  // the towers' roles and the framed discs
    PlayMode *playMode_ = nullptr;  // the mode, which the views read

    ManualCoach *&coach_ = manual_.coach;
    GuessingGame *&guessing_ = automatic_.guessing;

    QStyle *style_ = nullptr;  // marks the focus and the selected command
    bool firstPainted_ = false;
};

// The program's one window, set while it exists.
extern TForm1 *FORM1;
