// The tree of every call and move of the solution (or of a pupil's program,
// its calls of their own functions and its moves), in the execution window,
// following the replay instruction by instruction: a call is "en cours"
// from its entry to its return included, "terminé" after it, "à venir"
// before; a move is ticked once made. Its rows are made as they come into
// view.
#pragma once

#include "call_ranges.h"
#include "types.h"

#include <QObject>

#include <cstdint>
#include <set>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class Replay;

class CallTree : public QObject {
    Q_OBJECT

public:
    CallTree(QWidget *parent, Replay *replay);

    QTreeWidget *view() const { return tree_; }

    // Shows instruction p: the ticks, the current row (the move made there,
    // else the innermost call at work) scrolled into view. While the pupil
    // guesses the calls, a call not made yet shows no arguments, and its
    // move no towers.
    void show(std::uint32_t p, bool hideCallsNotMade);

signals:
    // The replay went where the pupil pressed Enter, or a call was opened or
    // closed: what to tell a screen reader.
    void said(const QString &text);

private:
    struct Call {
        hanoi::CallRange range;
        QTreeWidgetItem *item = nullptr;
        QTreeWidgetItem *moveItem = nullptr;
        bool populated = false;
    };

    void build();
    void fitColumn();
    void activated(QTreeWidgetItem *item);
    QTreeWidgetItem *makeCallItem(std::size_t i, QTreeWidgetItem *parent);
    void populate(std::size_t i);
    std::size_t secondHalfOf(std::size_t i) const;
    void refresh(QTreeWidgetItem *item) const;
    QTreeWidgetItem *itemOfMove(std::uint32_t k);
    QTreeWidgetItem *itemOfCall(std::size_t j);
    void keepPathOpen(QTreeWidgetItem *current);
    // A pupil's program: every call and move made at once, in the order
    // the run made them, each under the call at work.
    void buildProgram();
    void refreshProgram(QTreeWidgetItem *item) const;
    QTreeWidgetItem *programItemAt(std::uint32_t p) const;
    void setRow(QTreeWidgetItem *item, Qt::CheckState state, const QString &text, int level) const;

    Replay *replay_;
    QTreeWidget *tree_;
    bool showing_ = false;        // the tree is being set from the replay
    hanoi::DISQUE builtFor_ = 0;  // the number of discs the rows are for
    bool builtForProgram_ = false;
    std::uint32_t builtRecording_ = 0;  // the pupil's film the rows are for
    std::vector<QTreeWidgetItem *> programCalls_;  // per step of the program, its Call's item
    std::vector<QTreeWidgetItem *> programMoves_;  // per move, from 1
    std::uint32_t shown_ = 0;     // the instruction the ticks show
    bool hidden_ = false;         // calls not made yet show no arguments

    // A call's calls follow it in the recursion's order, its first half's
    // at i + 1.
    std::vector<Call> calls_;
    std::vector<QTreeWidgetItem *> made_;  // every item made, to tick them
    // Branches the replay opened to show its position, closed again when it
    // moves elsewhere (those the pupil opened stay open).
    std::set<QTreeWidgetItem *> openedByReplay_;
};
