/*
 * Lets the pupil guess the replay's next move, with six buttons or two typed tower keys. A button
 * announces its guess by a signal, while a typed pair is handed back by keyPressed; neither is
 * scored until judge is called with the move really played. Each change of the replay sets which
 * guesses can be made, empties the verdict and drops a half-typed guess. One label serves for the
 * verdict, the waiting source and a refusal, so each replaces the one before.
 */
#include "coaching/guessing_game.h"

#include "coaching/coaching_texts.h"
#include "replay/replay.h"
#include "widgets/focus.h"
#include "board/tower_key.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr QRect kCaseDevineGeometry{790, 50, 280, 25};
constexpr int kDevineLeft = 790, kDevineStep = 95, kDevineTop = 80, kDevineRowStep = 28;
constexpr QSize kDevineSize{90, 25};
constexpr QRect kLabelDevineGeometry{790, 140, 285, 60};

// The six guesses in two rows of three, in reading order.
struct GuessButtonLayout {
    const char *name;
    hanoi::TOUR T1, T2;
    const char *caption;
};
// The order counts: entries 0 to 2 make the upper row and 3 to 5 the lower one, both here and in
// the layout, and the tab order follows it. lastControl names the last entry, 3 to 2, by its
// towers, so it must change if another comes last.
constexpr GuessButtonLayout kGuessButtons[] = {
    {"Devine12", 1, 2, "1 --> 2"}, {"Devine13", 1, 3, "1 --> 3"}, {"Devine21", 2, 1, "2 --> 1"},
    {"Devine23", 2, 3, "2 --> 3"}, {"Devine31", 3, 1, "3 --> 1"}, {"Devine32", 3, 2, "3 --> 2"},
};

// Index 4 is column 1 of row 1: x = 790 + 95 = 885 and y = 80 + 28 = 108.
QRect guessButtonGeometry(int index)
{
    return {QPoint(kDevineLeft + (index % 3) * kDevineStep, kDevineTop + (index / 3) * kDevineRowStep), kDevineSize};
}

}  // namespace

GuessingGame::GuessingGame(QWidget *page) : QObject(page)
{
    CaseDevine = placed(new QCheckBox("Deviner chaque mouvement", page), "CaseDevine", kCaseDevineGeometry);
    connect(CaseDevine, &QCheckBox::toggled, this, &GuessingGame::setShown);
    // Each button is put after the previous one in the tab order, starting from the check box.
    QWidget *previous = CaseDevine;
    for (int i = 0; i < 6; ++i) {
        const GuessButtonLayout &g = kGuessButtons[i];
        auto *button = placed(new QPushButton(g.caption, page), g.name, guessButtonGeometry(i));
        button->setVisible(false);
        button->setAccessibleName(QString("Tour %1 vers Tour %2").arg(g.T1).arg(g.T2));
        // Indexed by tower numbers from 1 to 3. Row 0, column 0 and the diagonal stay null, so a
        // lookup needs two different towers.
        Devine[g.T1][g.T2] = button;
        connect(button, &QPushButton::clicked, this, [this, g] { emit guessed(g.T1, g.T2); });
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    LabelDevine = wrappedLabel(page, "LabelDevine", kLabelDevineGeometry);
    LabelDevine->setVisible(false);
}

// Unticking hides the game and keeps the score.
void GuessingGame::setShown(bool on)
{
    for (const GuessButtonLayout &g : kGuessButtons)
        Devine[g.T1][g.T2]->setVisible(on);
    LabelDevine->setVisible(on);
    emit switched(on);
}

bool GuessingGame::isOn() const
{
    return CaseDevine->isChecked();
}

void GuessingGame::restart()
{
    score_.restart();
    towerKeys_.other();
    LabelDevine->clear();
}

// A first tower typed before the step was meant for the move that was next
// then: it is forgotten, or it would be scored with a tower typed after.
void GuessingGame::followReplay(const Replay &replay, const hanoi::Board &board)
{
    // The board is held by reference and read at each change, so it must live as long as this
    // connection. Nothing runs at the time of connecting: the guesses are first set by the next
    // change.
    connect(&replay, &Replay::changed, this, [this, &replay, &board] {
        showPosition(replay.move() >= replay.moveCount(), board);
        replayMoved();
    });
}

void GuessingGame::replayMoved()
{
    towerKeys_.other();
    LabelDevine->clear();
}

// The verdict's line shows the typed source while it waits: the verdict
// it replaces spoke of a guess already made.
void GuessingGame::forgetSource()
{
    if (towerKeys_.pending()) {
        towerKeys_.other();
        LabelDevine->clear();
    }
}

void GuessingGame::showPosition(bool replayAtEnd, const hanoi::Board &board)
{
    // At the end of the replay no move is left to guess, so even moves legal on the board are
    // disabled.
    for (const GuessButtonLayout &g : kGuessButtons)
        setEnabledKeepingFocusOnPage(Devine[g.T1][g.T2], !replayAtEnd && board.MVTPOSSIBLE(g.T1, g.T2));
}

void GuessingGame::judge(hanoi::MVT guess, hanoi::MVT played, hanoi::DISQUE disc, std::uint32_t k)
{
    const bool right = score_.judge(k, guess.T1 == played.T1 && guess.T2 == played.T2);
    // The score is read after judge has updated it, and the text names the move played, not the
    // guess, so a wrong guess is answered with the right one.
    LabelDevine->setText(guessText(right, disc, played, score_.right(), score_.total()));
    emit said(LabelDevine->text());
}

bool GuessingGame::keyPressed(const QKeyEvent &key, hanoi::MVT &guess)
{
    // Emptied before any return, so that the caller never reads an old guess.
    guess = {};
    // A modifier leaves the typed source alone: on a French keyboard Shift may be pressed again
    // between the two digits.
    if (!CaseDevine->isChecked() || isModifierKey(key))
        return false;
    if (const hanoi::TOUR t = towerOfKey(key)) {
        // Typing 1 then 3: the first key leaves 1 pending, shows it and returns with no guess; the
        // second leaves nothing pending, empties the line and gives the guess 1 to 3. Both keys
        // count as used.
        const hanoi::TowerKeys::Result typed = towerKeys_.tower(t);
        if (const hanoi::TOUR source = towerKeys_.pending()) {
            LabelDevine->setText(pendingSourceText(source));
            emit said(LabelDevine->text());
        } else {
            LabelDevine->clear();
        }
        if (typed.move)
            guess = typed.mvt;
        return true;
    }
    forgetSource();
    return false;
}

void GuessingGame::refuse(hanoi::MVT guess, const hanoi::Board &board)
{
    // A legal move can still be impossible to guess, as when the replay is at its end; no rule
    // forbids it then, so nothing is said.
    if (board.MVTPOSSIBLE(guess.T1, guess.T2))
        return;
    LabelDevine->setText(forbiddenMoveText(guess.T1, guess.T2, board));
    emit said(LabelDevine->text());
}

bool GuessingGame::canGuess(hanoi::TOUR T1, hanoi::TOUR T2) const
{
    // A button counts as visible only if the page holding it is visible too, so a guess is also
    // refused while the page is hidden.
    return Devine[T1][T2]->isEnabled() && Devine[T1][T2]->isVisible();
}

PlacedRows GuessingGame::rows()
{
    const auto guessButton = [this](int i) {
        QPushButton *button = Devine[kGuessButtons[i].T1][kGuessButtons[i].T2];
        return Placed{button, guessButtonGeometry(i), sizeForCaption(button, kGuessButtons[i].caption)};
    };
    // A wrong guess has the longer wording, and a score out of the 2^9 - 1 = 511 moves of nine
    // discs has the most digits.
    const QString longestGuess = guessText(false, hanoi::NMAX, {1, 3}, 510, 511);
    // The longest refusal: the largest disc, alone on its tower, onto the
    // next one.
    hanoi::Board largestOnNext;
    largestOnNext.N = hanoi::NMAX;
    largestOnNext.POSE(hanoi::NMAX, 1);
    largestOnNext.POSE(hanoi::NMAX - 1, 2);
    const QString longestRefusal = forbiddenMoveText(1, 2, largestOnNext);
    const int verdictWidth = kLabelDevineGeometry.width();
    // The label must hold whichever text wraps to more lines at its width.
    const int verdictHeight = std::max(wrappedHeight(LabelDevine, verdictWidth, longestGuess),
                                       wrappedHeight(LabelDevine, verdictWidth, longestRefusal));
    return {
        {{CaseDevine, kCaseDevineGeometry, CaseDevine->sizeHint()}},
        {guessButton(0), guessButton(1), guessButton(2)},
        {guessButton(3), guessButton(4), guessButton(5)},
        {{LabelDevine, kLabelDevineGeometry, {0, verdictHeight}}},
    };
}

// The three guesses of a row side by side, however wide they grew.
void GuessingGame::fitRowsSideBySide()
{
    // The first button of a row stays put and the others go from left to right, since each is
    // placed from its neighbour's final position. Call it once the buttons have their sizes. The
    // gap kept is 95 - 90 = 5, and right() is the last pixel inside, hence the + 1. A left button
    // at 790 grown to 110 wide ends at 899, so the next moves from 885 to 905; max leaves a button
    // that already has room where it is.
    for (int row = 0; row < 2; ++row)
        for (int i = row * 3 + 1; i < row * 3 + 3; ++i) {
            QWidget *left = Devine[kGuessButtons[i - 1].T1][kGuessButtons[i - 1].T2];
            QWidget *button = Devine[kGuessButtons[i].T1][kGuessButtons[i].T2];
            button->move(std::max(button->x(), left->geometry().right() + 1 + kDevineStep - kDevineSize.width()),
                         button->y());
        }
}

QWidget *GuessingGame::firstControl() const { return CaseDevine; }

QWidget *GuessingGame::lastControl() const { return Devine[3][2]; }
