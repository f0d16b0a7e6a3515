// The execution window: the recursive procedure running, bound to the
// replay. The tree of every call and move, the procedure's listing with the
// line at work, the calls in progress, what the instruction does, and steps
// by instruction.
#pragma once

#include "call_ranges.h"
#include "execution/execution_texts.h"
#include "types.h"

#include <QWidget>

#include <cstdint>
#include <set>
#include <vector>

class CallGuessing;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QStyle;
class QTreeWidget;
class QTreeWidgetItem;
class Replay;

class ExecutionWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own, owned by the main window and closed with it. Its
    // contents are made when it is first shown.
    ExecutionWindow(QWidget *mainWindow, Replay *replay, QStyle *buttonStyle);

    void showAndRaise();

    // Tower keys and Escape for the call guessing game; says whether it
    // used the key.
    bool keyPressed(const QKeyEvent &key);
    // A new replay: the call guessing score starts again.
    void restartGuesses();

    // The tree keeps the plain and Ctrl arrows to browse itself; Shift+arrows,
    // Escape and Ctrl+Q are the window's there too.
    bool keepsKey(const QWidget *focused, const QKeyEvent &key) const;

signals:
    // Shown or hidden: the board shows the call at work only while it is.
    void shownChanged(bool shown);
    // What a step by instruction or a guess wrote, for a screen reader.
    void said(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createContents();
    void placeBesideMainWindow();
    void buildTree();
    void showPosition();
    void showTree(std::uint32_t k);
    void fitTreeColumn();
    void keepPathOpen(QTreeWidgetItem *current);
    void fillListing();
    void showInstruction();
    void activated(QTreeWidgetItem *item);
    Listing listing() const;

    QWidget *mainWindow_;
    Replay *replay_;
    QStyle *buttonStyle_;

    QTreeWidget *tree_ = nullptr;
    QComboBox *ChoixLangage = nullptr;
    QListWidget *ListeCode = nullptr;
    QListWidget *PileAppels = nullptr;
    QLabel *LabelEtape = nullptr;
    QPushButton *ReculeUneInstruction = nullptr;
    QPushButton *AvanceUneInstruction = nullptr;
    CallGuessing *callGuessing_ = nullptr;

    bool placed_ = false;
    bool showing_ = false;       // the lists are being set from the replay
    hanoi::DISQUE treeFor_ = 0;  // the number of discs the tree was built for

    // The tree's items are made as they come into view: the path to the
    // replay's move, and the children of a call the pupil opens. A call's
    // calls follow it in the recursion's order, its first half's at i + 1.
    struct Call {
        hanoi::CallRange range;
        QTreeWidgetItem *item = nullptr;
        QTreeWidgetItem *moveItem = nullptr;
        bool populated = false;
    };
    std::vector<Call> calls_;
    std::vector<QTreeWidgetItem *> made_;  // every item made, to tick them
    std::uint32_t ticked_ = 0;             // the move the ticks show
    QTreeWidgetItem *makeCallItem(std::size_t i, QTreeWidgetItem *parent);
    void populate(std::size_t i);
    std::size_t secondHalfOf(std::size_t i) const;
    void tick(QTreeWidgetItem *item, std::uint32_t k) const;
    QTreeWidgetItem *itemOfMove(std::uint32_t k);

    // Branches the replay opened to show its move, closed again when it
    // moves elsewhere (those the pupil opened stay open).
    std::set<QTreeWidgetItem *> openedByReplay_;
};
