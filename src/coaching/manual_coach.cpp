#include "coaching/manual_coach.h"

#include "coaching/coach_keys.h"
#include "coaching/coaching_texts.h"
#include "shortest_solution.h"
#include "state_graph.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Beside the move buttons: the count and a typed source between the
// columns of the upper row, the hint's button between those of the lower
// row, and the hint across the page below them.
struct CoachLayout {
    QRect coups, source, indice, hint;
};
constexpr CoachLayout kBeside{{210, 30, 250, 20}, {616, 30, 200, 20}, {210, 82, 120, 25}, {70, 118, 1000, 100}};
// Below them, when a larger font leaves no room between the columns.
constexpr CoachLayout kBelow{{70, 118, 400, 20}, {476, 118, 200, 20}, {70, 146, 120, 25}, {210, 150, 860, 60}};
const char *const kIndice = "Indice";

}  // namespace

ManualCoach::ManualCoach(QWidget *page, const hanoi::Board &board) : QObject(page), board_(board)
{
    LabelCoups = placed(new QLabel(page), "LabelCoups", kBeside.coups);
    LabelSource = placed(new QLabel(page), "LabelSource", kBeside.source);
    BoutonIndice = placed(new QPushButton(kIndice, page), "BoutonIndice", kBeside.indice);
    BoutonIndice->setToolTip("Touche H");
    connect(BoutonIndice, &QPushButton::clicked, this, &ManualCoach::giveHint);
    LabelIndice = wrappedLabel(page, "LabelIndice", kBeside.hint);
}

void ManualCoach::showCount()
{
    LabelCoups->setText(moveCountText(movesMade(), hanoi::solutionLength(board_.N)));
}

void ManualCoach::start()
{
    path_.start(hanoi::indexOf(board_));
    showCount();
    LabelIndice->clear();
    forgetSource();
}

ManualCoach::MoveMade ManualCoach::moveMade(hanoi::MVT move)
{
    MoveMade made{path_.add(move, hanoi::indexOf(board_)), QString()};
    showCount();
    // Whichever way the last disc came onto Tour 3, the game is won.
    if (board_.HAUTEUR[3] == board_.N)
        made.won = wonText(movesMade(), hanoi::solutionLength(board_.N));
    LabelIndice->setText(made.won);
    forgetSource();
    return made;
}

void ManualCoach::moveRefused(hanoi::TOUR T1, hanoi::TOUR T2)
{
    path_.nextIs(hanoi::PlayedPath::Step::Played);
    LabelIndice->setText(forbiddenMoveText(T1, T2, board_));
    emit said(LabelIndice->text());
}

void ManualCoach::forgetSource()
{
    towerKeys_.other();
    LabelSource->clear();
    emit sourceChanged(0);
}

// The first move of the shortest way from here to the whole tower on tower
// 3, and why, in the words of the recursion. Said only when asked.
void ManualCoach::giveHint()
{
    const hanoi::ShortestSolution s = hanoi::shortestSolution(board_.N, hanoi::positionOf(board_));
    LabelIndice->setText(hintText(s));
    emit said(LabelIndice->text());
    if (s.remaining > 0)
        emit hinted(s.from, s.to);
}

bool ManualCoach::keyPressed(const QKeyEvent &key, hanoi::MVT &move)
{
    move = {};
    const CoachKey typed = coachKeyOf(key);
    if (typed.kind == CoachKey::Kind::Modifier)
        return false;  // forgets nothing
    // A source tower, then a target tower.
    if (typed.kind == CoachKey::Kind::Tower) {
        towerChosen(typed.tower, move);
        return true;
    }
    // Any other key forgets the source; H asks for the hint.
    forgetSource();
    if (typed.kind == CoachKey::Kind::Hint) {
        BoutonIndice->click();
        return true;
    }
    if (typed.kind == CoachKey::Kind::History) {
        const bool back = typed.step == hanoi::PlayedPath::Step::TakenBack;
        const hanoi::MVT asked = back ? path_.undoMove() : path_.redoMove();
        if (!asked.T1) {
            emit said(back ? nothingToUndoText() : nothingToRedoText());
            return true;
        }
        path_.nextIs(typed.step);
        move = asked;
        return true;
    }
    return false;
}

void ManualCoach::towerChosen(hanoi::TOUR t, hanoi::MVT &move)
{
    move = {};
    const hanoi::TowerKeys::Result typed = towerKeys_.tower(t);
    LabelSource->setText(towerKeys_.pending() ? pendingSourceText(towerKeys_.pending()) : QString());
    emit sourceChanged(towerKeys_.pending());
    // Said too: a pupil who cannot see the label hears which tower the next
    // key or click moves from.
    if (towerKeys_.pending())
        emit said(LabelSource->text());
    if (typed.move)
        move = typed.mvt;
}

PlacedRows ManualCoach::rows(bool besideTheButtons)
{
    const CoachLayout &at = besideTheButtons ? kBeside : kBelow;
    // The longest hint is the first of a nine-disc game: every disc is out
    // of place, and each gives a reason.
    hanoi::Position start{};
    start.fill(1);
    const QString longestHint = hintText(hanoi::shortestSolution(hanoi::NMAX, start));
    const QString longestCount = moveCountText(99999, hanoi::solutionLength(hanoi::NMAX));
    return {
        {{LabelCoups, at.coups, LabelCoups->fontMetrics().size(0, longestCount)},
         {LabelSource, at.source, LabelSource->fontMetrics().size(0, pendingSourceText(3))}},
        {{BoutonIndice, at.indice, sizeForCaption(BoutonIndice, kIndice)}},
        {{LabelIndice, at.hint, {0, wrappedHeight(LabelIndice, at.hint.width(), longestHint)}}},
    };
}

QWidget *ManualCoach::firstControl() const { return BoutonIndice; }
