/*
 * Guides a pupil who plays by hand: it counts the moves, turns two tower keys into a move and
 * shows a hint on request. keyPressed() only hands the move back through its argument; the count
 * goes up when moveMade() is called, and start() sets it to zero. Both also clear the hint and the
 * half-typed source, which belong to a position that is gone.
 */
#include "manual_coach.h"

#include "coaching_texts.h"
#include "shortest_solution.h"
#include "tower_key.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QRect kLabelCoupsGeometry{70, 130, 400, 20};
constexpr QRect kLabelSourceGeometry{476, 130, 200, 20};
constexpr QRect kBoutonIndiceGeometry{70, 160, 120, 25};
constexpr QRect kLabelIndiceGeometry{210, 164, 860, 48};
const char *const kIndice = "Indice";

}  // namespace

ManualCoach::ManualCoach(QWidget *page, const hanoi::Board &board) : QObject(page), board_(board)
{
    LabelCoups = placed(new QLabel(page), "LabelCoups", kLabelCoupsGeometry);
    LabelSource = placed(new QLabel(page), "LabelSource", kLabelSourceGeometry);
    BoutonIndice = placed(new QPushButton(kIndice, page), "BoutonIndice", kBoutonIndiceGeometry);
    BoutonIndice->setToolTip("Touche H");
    connect(BoutonIndice, &QPushButton::clicked, this, &ManualCoach::giveHint);
    LabelIndice = wrappedLabel(page, "LabelIndice", kLabelIndiceGeometry);
}

void ManualCoach::showCount()
{
    // The shortest solution takes 2^N - 1 moves: 3 discs give (1 << 3) - 1 = 7.
    LabelCoups->setText(moveCountText(movesMade_, (1u << board_.N) - 1));
}

void ManualCoach::start()
{
    movesMade_ = 0;
    showCount();
    LabelIndice->clear();
    forgetSource();
}

void ManualCoach::moveMade()
{
    ++movesMade_;
    showCount();
    LabelIndice->clear();
    forgetSource();
}

void ManualCoach::forgetSource()
{
    towerKeys_.other();
    LabelSource->clear();
}

// The first move of the shortest way from here to the whole tower on tower
// 3, and why, in the words of the recursion. Said only when asked.
void ManualCoach::giveHint()
{
    const hanoi::ShortestSolution s = hanoi::shortestSolution(board_.N, hanoi::positionOf(board_));
    LabelIndice->setText(hintText(s));
    // With no moves remaining the text still shows, but there is no move to signal.
    if (s.remaining > 0)
        emit hinted(s.from, s.to);
}

// True means the key was used here, not that a move is ready: a first tower key returns true with
// move still empty, so the caller has to look at move as well.
bool ManualCoach::keyPressed(const QKeyEvent &key, hanoi::MVT &move)
{
    move = {};
    if (isModifierKey(key))
        return false;  // forgets nothing
    // A source tower, then a target tower.
    if (const hanoi::TOUR t = towerOfKey(key)) {
        const hanoi::TowerKeys::Result typed = towerKeys_.tower(t);
        LabelSource->setText(towerKeys_.pending() ? pendingSourceText(towerKeys_.pending()) : QString());
        if (typed.move)
            move = typed.mvt;
        return true;
    }
    // Any other key forgets the source; H asks for the hint.
    forgetSource();
    if (key.key() == Qt::Key_H && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Through the button, so the key and the mouse share giveHint(), and a disabled button
        // ignores both.
        BoutonIndice->click();
        return true;
    }
    return false;
}

PlacedRows ManualCoach::rows()
{
    // Long texts for the largest board, so that the sizes reported for the rows do not depend on
    // the game in progress.
    const hanoi::ShortestSolution longestHint{(1u << hanoi::NMAX) - 1, 1, 1, 3, hanoi::NMAX, 3, 2};
    const QString longestCount = moveCountText(99999, (1u << hanoi::NMAX) - 1);
    return {
        {{LabelCoups, kLabelCoupsGeometry, LabelCoups->fontMetrics().size(0, longestCount)},
         {LabelSource, kLabelSourceGeometry, LabelSource->fontMetrics().size(0, pendingSourceText(3))}},
        {{BoutonIndice, kBoutonIndiceGeometry, sizeForCaption(BoutonIndice, kIndice)},
         {LabelIndice, kLabelIndiceGeometry,
          {0, wrappedHeight(LabelIndice, kLabelIndiceGeometry.width(), hintText(longestHint))}}},
    };
}

QWidget *ManualCoach::firstControl() const { return BoutonIndice; }
