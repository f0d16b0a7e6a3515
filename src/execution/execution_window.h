// The execution view: the recursive procedure running, or a pupil's own
// program when the film is theirs, bound to the replay. The tree of every call and move, the procedure's listing with the
// line at work, the calls in progress, what the instruction does, and steps
// by instruction, over a call and out of it.
#pragma once

#include "execution/execution_texts.h"
#include "types.h"
#include "widgets/docked_view.h"

#include <QStringList>

#include <cstdint>

class CallGuessing;
class QBoxLayout;
class QGridLayout;
class CallTree;
class ListingDelegate;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QStyle;
class Replay;
class ReplayPlayer;

class ExecutionWindow : public DockedView {
    Q_OBJECT

public:
    // A view docked in the main window; its contents are made when it is
    // first shown.
    ExecutionWindow(QWidget *parent, Replay *replay, QStyle *buttonStyle);

    // Wide enough for the listing's longest line and the calls in progress
    // at the font, the tree above them.
    QSize sizeHint() const override;
    // The next step, where the replay's keys all work (not the tree, which
    // keeps the arrows).
    QWidget *firstFocus() const override;

    // One instruction forward or back; over a whole call ("Ctrl+→"), or out
    // of the call at work ("Jusqu'au retour"), and back. Each says the step.
    void stepInstruction(bool forward);
    void stepOver(bool forward);
    void stepOut(bool forward);

    // The window's own keys: tower keys and Escape for the call guessing
    // game, Ctrl+arrows over a call, Shift+Ctrl+arrows out of it. Says
    // whether it used the key.
    bool keyPressed(const QKeyEvent &key);
    // A new replay: the call guessing score starts again.
    void restartGuesses();

    // The instruction player's button shows what it would do after each
    // change of its state: "Lecture", "Pause".
    void followPlayer(const ReplayPlayer &player);
    // Takes the next instruction as a step does; gives what the step says,
    // for the player to say or not (empty at the end).
    QString playInstruction();
    // Home and End: the first instruction (before the outermost call) or
    // the last, said with "Début" or "Fin" first.
    void goToEnd(bool end);
    // Whether the pupil plays the call guessing game.
    bool guessesCalls() const;

    // The tree keeps the plain and Ctrl arrows to browse itself; Shift+arrows,
    // Escape and Ctrl+Q are the window's there too. The tree, the lists and
    // the drop-down keep Home and End. (The lists are read with ↑ and ↓,
    // which are theirs anyway.)
    bool keepsKey(const QWidget *focused, const QKeyEvent &key) const;

signals:
    // Shown or hidden: the board shows the call at work only while it is.
    void shownChanged(bool shown);
    // What a step by instruction or a guess wrote, for a screen reader.
    void said(const QString &text);
    // "Lecture" or "Pause" was pressed.
    void playClicked();
    // The call guessing game was ticked or unticked.
    void callGamesSwitched();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void createContents() override;
    bool contentsMade() const override { return tree_ != nullptr; }

private:
    void showPlaying(bool running);
    // The lesson's listing of the procedure.
    static QStringList lessonListing();
    void showPosition();
    void fillListing();
    void showInstruction();
    void goAndSay(std::uint32_t p);
    QString spokenStep() const;
    QString describeRow(const QListWidget *list, int row) const;
    Listing listing() const;
    // The procedure's run or a pupil's program: the title, the listing's
    // name, the language and the call guessing game follow.
    void showWhoseRun();
    bool returning() const;

    Replay *replay_;
    QStyle *buttonStyle_;

    CallTree *tree_ = nullptr;
    QComboBox *ChoixLangage = nullptr;
    QLabel *languageLabel_ = nullptr;
    QListWidget *ListeCode = nullptr;
    QLabel *codeLabel_ = nullptr;
    QListWidget *PileAppels = nullptr;
    ListingDelegate *codeRows_ = nullptr;
    ListingDelegate *stackRows_ = nullptr;
    QLabel *LabelEtape = nullptr;
    QPushButton *ReculeUneInstruction = nullptr;
    QPushButton *AvanceUneInstruction = nullptr;
    QPushButton *BoutonRetour = nullptr;
    QPushButton *BoutonLectureInstructions = nullptr;
    bool playing_ = false;  // the button's caption before it exists
    CallGuessing *callGuessing_ = nullptr;
    QBoxLayout *layout_ = nullptr;
    QGridLayout *steps_ = nullptr;

    QStringList lines_;  // the listing shown, kept for what a step says
    bool listedProgram_ = false;        // the listing is a pupil's program
    std::uint32_t listedRecording_ = 0;  // of that film
};
