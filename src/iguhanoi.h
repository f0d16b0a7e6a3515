// The Pilorine window: the board drawn with panels, the menu bar, and the
// notebook with the two mode pages and the three reading pages.
#pragma once

#include "board.h"
#include "film.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class Announcer;
class CallOnBoard;
class DiscPanel;
class ExecutionWindow;
class Replay;
class QAction;
class GuessingGame;
class ManualCoach;
class QStyle;
class QKeyEvent;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// Where each disc stands on screen, in client-area pixels.
constexpr int BASE = 350;          // bottom edge of every stack
constexpr int DISCEPAISSEUR = 25;  // height of every disc

class TForm1 : public QMainWindow, private hanoi::PlacementObserver {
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
    enum class PageState { Idle, Manual, Automatic };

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
    void DevineClick(hanoi::TOUR T1, hanoi::TOUR T2);

    // The handler of the six move buttons ButtonMvt12 ... ButtonMvt32: moves
    // the top disc of T1 onto T2. Reachable only while the move is legal.
    void ButtonMvtClick(hanoi::TOUR T1, hanoi::TOUR T2);

private:
    void createControls();
    void createMenu();
    void createNotebook();
    void createManualPage(QWidget *page);
    void createAutomaticPage(QWidget *page);
    void createReadingPages();
    void fitToFont();

    void FormCreate();
    void HABILLAGE();
    void setPageState(PageState state);
    void MAJBOUTONS();
    void showReplayPosition();
    void showCallOnBoard();
    void sayBoard();
    void sayReplayPosition(const QString &after = {});
    bool keyCommand(const QKeyEvent &key);
    bool replayKey(const QKeyEvent &key);
    bool executionWindowKey(const QKeyEvent &key);

    void discPlaced(hanoi::DISQUE d, hanoi::TOUR t, std::uint8_t level) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void setIcon();
    void placeOnScreen();
    void keepFrameOnScreen();

    hanoi::Board board_;
    Replay *replay_ = nullptr;  // the one writer of the film and its cursors
    Announcer *announcer_ = nullptr;  // what a screen reader says after an action

    // Geometry tables, indexed from 1 and filled at start-up.
    std::array<std::uint16_t, 4> AXE{};      // x of each tower's axis
    std::array<std::uint16_t, 10> DISCDL{};  // half width of each disc

    QWidget *client_ = nullptr;  // the designed client area, scrolled when the window is smaller
    QAction *MenuQuitter = nullptr;
    QAction *MenuModeManuel = nullptr;
    QAction *MenuModeAutomatic = nullptr;
    std::array<QLabel *, 4> LabelTour{};  // [1..3]
    QLabel *LabelNbDisques = nullptr;
    QLabel *LabelMode = nullptr;
    QComboBox *NbDisques = nullptr;
    std::array<DiscPanel *, 10> Panel{};  // [1..9]: the disc widgets
    QTabWidget *PageControl1 = nullptr;
    QWidget *PageManuel = nullptr;
    QWidget *PageAutomatic = nullptr;
    QWidget *PageRegles = nullptr;
    QWidget *PageRecursivite = nullptr;
    QWidget *PageAPropos = nullptr;
    std::array<std::array<QPushButton *, 4>, 4> ButtonMvt{};  // [from][to]
    QPushButton *ReculeUnMvt = nullptr;
    QPushButton *AvanceUnMvt = nullptr;
    QLabel *LabelMouvement = nullptr;  // which move the replay stands at
    QLabel *LabelAppels = nullptr;     // the recursive calls that recorded it
    std::array<QPlainTextEdit *, 3> memos_{};  // the three reading texts
    QPushButton *ReculeUnAppel = nullptr;  // the replay by whole calls
    QPushButton *AvanceUnAppel = nullptr;
    QLabel *LabelBloc = nullptr;          // what the last jump did
    QPushButton *BoutonArbre = nullptr;   // shows the execution window
    ExecutionWindow *FenetreAppels = nullptr;
    bool executionShown_ = false;
    CallOnBoard *callOnBoard_ = nullptr;  // the towers' roles and the framed discs
    PageState pageState_ = PageState::Idle;

    ManualCoach *coach_ = nullptr;       // move count, hint, tower keys
    GuessingGame *guessing_ = nullptr;  // guessing the replay's next move

    QStyle *style_ = nullptr;  // marks the focus and the selected command
    bool iconSet_ = false;
};

// The program's one window, set while it exists.
extern TForm1 *FORM1;
