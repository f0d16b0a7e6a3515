// The view of the graph of positions: every position of the current disc
// count and the moves between them, the game marked on it, how many there
// are and how far the goal is. It follows the board, the replay and the
// mode, whichever of them changed, once the action that changed them is
// over.
#pragma once

#include "board.h"
#include "played_path.h"
#include "replay/play_mode.h"
#include "state_graph.h"
#include "types.h"
#include "widgets/docked_view.h"

#include <cstdint>
#include <memory>

class GraphView;
class QBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class BoardChanges;
class QStyle;
class Replay;

class GraphWindow : public DockedView {
    Q_OBJECT

public:
    // A view docked in the main window; its contents are made when it is
    // first shown. `manualPath` is the pupil's positions since the last
    // restack, kept by the manual coach.
    GraphWindow(QWidget *parent, const hanoi::Board &board, const BoardChanges &boardChanges, const Replay &replay,
                const PlayMode &mode, const hanoi::PlayedPath &manualPath, QStyle *controlStyle);
    ~GraphWindow() override;

    // The board, the replay or the mode changed: shown, the window catches up once
    // the action is over (a restack puts many discs down: one update);
    // hidden, it catches up when shown.
    void follow();
    QSize sizeHint() const override;
    // The graph itself, where its keys are.
    QWidget *firstFocus() const override;

    // 0 fits the graph, + and − zoom around the current position, Alt and
    // the arrows look further that way, each saying what it did. On the
    // graph itself ↓ and ↑ read the current position's neighbours one by
    // one, and Enter plays the one read, in manual mode. Says whether it
    // used the key.
    bool keyPressed(const QKeyEvent &key);

    // Where the board stands, in words, and how far the goal is.
    QString positionText() const;

    GraphView *view() const { return view_; }

signals:
    // A click on a position one move away, in manual mode.
    void moveAsked(hanoi::TOUR T1, hanoi::TOUR T2);
    // Enter on the neighbour read, in manual mode: the move to it.
    void moveChosen(hanoi::TOUR T1, hanoi::TOUR T2);
    // What a key did, for a screen reader.
    void said(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void createContents() override;
    bool contentsMade() const override { return view_ != nullptr; }

private:
    void arrangeTexts();
    void catchUp();
    void showLegend();
    void readNeighbour(int step);
    void playNeighbour();

    const hanoi::Board &board_;
    const Replay &replay_;
    const PlayMode &mode_;
    const hanoi::PlayedPath &manualPath_;
    QStyle *controlStyle_;

    PlayMode::Mode legendFor_ = PlayMode::Mode::Idle;
    bool legendForPupil_ = false;
    // A pupil's film's positions, from the full tower, of the replay's
    // recording `filmRecording_`.
    std::vector<std::uint32_t> filmPath_;
    std::uint32_t filmRecording_ = 0;
    std::unique_ptr<hanoi::StateGraph> graph_;  // for the current disc count
    bool catchingUp_ = false;  // an update is on its way
    // The neighbour read last, of the position numbered chosenFrom_ with
    // chosenDiscs_ discs; -1 before the first.
    int chosen_ = -1;
    std::uint32_t chosenFrom_ = 0;
    hanoi::DISQUE chosenDiscs_ = 0;

    QBoxLayout *layout_ = nullptr;
    QWidget *texts_ = nullptr;  // the labels and the button
    GraphView *view_ = nullptr;
    QLabel *LabelGraphe = nullptr;
    QLabel *LabelPosition = nullptr;
    QLabel *LabelLegende = nullptr;
    QPushButton *BoutonAjuster = nullptr;
};
