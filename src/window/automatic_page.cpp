/*
 * Builds the automatic mode's page, fits it to its fonts and keeps it in step with a replay.
 * createAutomaticPage makes the controls, and fitAutomaticPage then sizes them for the longest
 * texts they will show, not for those shown now. After that, showReplayOnPage rewrites the page
 * from the replay's position, and followReplayOnPage has it do so at each change. LabelBloc is
 * shared: a new position clears it, and followPlayersOnPage writes a waiting player's question
 * there.
 */
#include "window/automatic_page.h"

#include "call_chain.h"
#include "call_ranges.h"
#include "coaching/guessing_game.h"
#include "replay/call_chain_label.h"
#include "replay/playing.h"
#include "replay/replay.h"
#include "replay/replay_player.h"
#include "replay/replay_texts.h"
#include "typography/french_typography.h"
#include "widgets/focus.h"
#include "widgets/layout_fit.h"
#include "window/window_layout.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <memory>

using hanoi::DISQUE;
using hanoi::NMAX;

namespace {

constexpr QRect kReculeGeometry{76, 50, 243, 25};
constexpr QRect kAvanceGeometry{532, 50, 232, 25};

// Above the step buttons, the jumps by whole calls; below them, the move the
// replay stands at, the chain of calls that recorded it (three rows for the
// deepest chains) and what the last jump did. The right-hand column holds the
// execution window's button.
constexpr QRect kReculeUnAppelGeometry{76, 12, 243, 25};
constexpr QRect kAvanceUnAppelGeometry{532, 12, 232, 25};
constexpr QRect kLabelMouvementGeometry{76, 82, 700, 20};
constexpr QRect kLabelAppelsGeometry{76, 104, 700, 54};
constexpr QRect kLabelBlocGeometry{76, 162, 700, 36};
constexpr QRect kBoutonArbreGeometry{790, 12, 150, 25};

// These captions are both shown and measured: fitAutomaticPage sizes the buttons by them, so a
// button has room for its caption even while it shows another text.
const char *const kRecule = "Recule d'un mouvement";
const char *const kAvance = "Avance d'un mouvement";
const char *const kReculeUnAppel = "Recule d'un appel";
const char *const kAvanceUnAppel = "Avance d'un appel";
const char *const kArbre = "Ex\u00e9cution pas \u00e0 pas";

void setStepButton(QPushButton *button, const char *caption, bool enabled)
{
    button->setText(caption);
    setEnabledKeepingFocusOnPage(button, enabled);
}

}  // namespace

// The controls are children of `page`, which owns them; the returned struct only carries pointers
// and can be copied freely. The labels stay empty until showReplayOnPage fills them.
AutomaticPage createAutomaticPage(QWidget *page)
{
    AutomaticPage a;
    a.ReculeUnMvt = placed(new QPushButton(kRecule, page), "ReculeUnMvt", kReculeGeometry);
    a.AvanceUnMvt = placed(new QPushButton(kAvance, page), "AvanceUnMvt", kAvanceGeometry);
    a.LabelMouvement = placed(new QLabel(page), "LabelMouvement", kLabelMouvementGeometry);
    a.LabelAppels = placed(new CallChainLabel(page), "LabelAppels", kLabelAppelsGeometry);
    a.ReculeUnAppel = placed(new QPushButton(kReculeUnAppel, page), "ReculeUnAppel", kReculeUnAppelGeometry);
    a.AvanceUnAppel = placed(new QPushButton(kAvanceUnAppel, page), "AvanceUnAppel", kAvanceUnAppelGeometry);
    a.LabelBloc = wrappedLabel(page, "LabelBloc", kLabelBlocGeometry);
    a.BoutonArbre = placed(new QPushButton(kArbre, page), "BoutonArbre", kBoutonArbreGeometry);

    a.ReculeUnMvt->setToolTip("Touche \u2190");
    a.AvanceUnMvt->setToolTip("Touche \u2192");
    a.ReculeUnAppel->setToolTip("Ctrl+\u2190");
    a.AvanceUnAppel->setToolTip("Ctrl+\u2192");

    a.guessing = new GuessingGame(page);

    // The tab order follows the rows on screen, not the order of creation above. It is chained
    // pair by pair from the start, and needs the guessing game to exist already for its first
    // control.
    QWidget *order[] = {a.ReculeUnAppel, a.AvanceUnAppel, a.BoutonArbre, a.ReculeUnMvt, a.AvanceUnMvt,
                        a.guessing->firstControl()};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return a;
}

// Places the right-hand column first, because its final position decides how much width is left
// for the step buttons and labels. Every position starts from the designed geometry, so the
// function can be called again after a change of font.
void fitAutomaticPage(const AutomaticPage &a)
{
    PlacedRows column{{{a.BoutonArbre, kBoutonArbreGeometry, sizeForCaption(a.BoutonArbre, kArbre)}}};
    for (auto &row : a.guessing->rows())
        column.push_back(row);
    flowRows(column);
    a.guessing->fitRowsSideBySide();
    // Taken only now, when the rows have their final widths. The + 1 makes it the first pixel to
    // the right of the column.
    int columnRight = 0;
    for (const auto &row : column)
        for (const Placed &p : row)
            columnRight = std::max(columnRight, p.control->geometry().right() + 1);
    // The whole column moves left by what it overruns, so its controls keep their places relative
    // to one another. An overrun of 20 puts the column's designed left edge at 770, and the left
    // part then ends kSideGap before that.
    const int columnShift = std::max(0, columnRight - (kPageWidth - kPageBottomMargin));
    for (const auto &row : column)
        for (const Placed &p : row)
            p.control->move(p.control->pos() - QPoint(columnShift, 0));
    const int leftPartRight = kBoutonArbreGeometry.left() - columnShift - kSideGap;

    const auto toLeftPart = [leftPartRight](QRect design) {
        // setRight keeps the left edge and changes the width, so a label is narrowed, never moved.
        // The - 1 is there because right() is the last pixel inside.
        design.setRight(std::min(design.right(), leftPartRight - 1));
        return design;
    };
    // The labels take the rows of their longest texts: the deepest chain of
    // calls, the largest call undone.
    const QRect appels = toLeftPart(kLabelAppelsGeometry), bloc = toLeftPart(kLabelBlocGeometry);
    const QString longestBlock =
        blockText({0, true, hanoi::rangeOf({DISQUE(NMAX - 1), 1, 3, 2}, 1)}, {}, 0, true);
    // Kept apart from the labels because only these rows go through fitRowsInWidth; the labels
    // have already been cut to the left part's width.
    const PlacedRows steps{
        {{a.ReculeUnAppel, kReculeUnAppelGeometry, sizeForCaption(a.ReculeUnAppel, kReculeUnAppel)},
         {a.AvanceUnAppel, kAvanceUnAppelGeometry, sizeForCaption(a.AvanceUnAppel, kAvanceUnAppel)}},
        {{a.ReculeUnMvt, kReculeGeometry, sizeForCaption(a.ReculeUnMvt, kRecule)},
         {a.AvanceUnMvt, kAvanceGeometry, sizeForCaption(a.AvanceUnMvt, kAvance)}},
    };
    PlacedRows automatic = steps;
    // A needed width of 0 keeps the label at its cut width; only its height may grow.
    automatic.push_back({{a.LabelMouvement, toLeftPart(kLabelMouvementGeometry),
                          {0, a.LabelMouvement->fontMetrics().height()}}});
    automatic.push_back(
        {{a.LabelAppels, appels, {0, wrappedHeight(a.LabelAppels, appels.width(), callChainText(NMAX, 1))}}});
    // Measured at the cut width: a narrower label breaks its text into more lines and needs more
    // height.
    automatic.push_back({{a.LabelBloc, bloc, {0, wrappedHeight(a.LabelBloc, bloc.width(), longestBlock)}}});
    // flowRows sets each control back to its designed left edge, so the sideways fitting has to
    // follow it. `steps` points to the same buttons, now at their grown sizes.
    flowRows(automatic);
    fitRowsInWidth(steps, leftPartRight, kSideGap);
}

// Rewrites the page from the replay alone and keeps nothing between calls. At move 0 of 7 the line
// reads "Mouvement 0 / 7", the chain is empty and the back button is disabled as "Début"; at move
// 7 the forward button is disabled as "Fin".
void showReplayOnPage(const AutomaticPage &a, const Replay &replay)
{
    const std::uint32_t k = replay.move(), total = replay.moveCount();
    if (k > 0)
        setStepButton(a.ReculeUnMvt, kRecule, true);
    else
        setStepButton(a.ReculeUnMvt, "D\u00e9but", false);
    if (k < total)
        setStepButton(a.AvanceUnMvt, kAvance, true);
    else
        setStepButton(a.AvanceUnMvt, "Fin", false);

    // A pupil's program has its moves, not the recursive solution's calls:
    // the jumps by calls have nothing to show; the execution window shows
    // their program when its steps came with the film.
    const bool calls = !replay.pupilFilm();
    QString position = QString("Mouvement %1 / %2").arg(k).arg(total);
    QString chain;
    // Moves count from 1: position 0 is the start, with no move to describe.
    if (k >= 1) {
        const hanoi::MVT move = replay.film().FILM[k];
        position += colon() + QString(" disque %1, Tour %2 --> Tour %3")
                        .arg(replay.discOfMove(k))
                        .arg(move.T1)
                        .arg(move.T2);
        if (calls)
            chain = callChainText(replay.trace().discs(), k);
    }
    // Set even when empty, so that going back to the start, or changing to a pupil's film, removes
    // the former chain.
    a.LabelMouvement->setText(position);
    a.LabelAppels->setText(chain);
    a.LabelBloc->clear();  // a jump says what it did once it has moved
    setEnabledKeepingFocusOnPage(a.AvanceUnAppel, calls && k < total);
    setEnabledKeepingFocusOnPage(a.ReculeUnAppel, calls && k > 0);
    setEnabledKeepingFocusOnPage(a.BoutonArbre, calls || replay.trace().hasProgram());
}

// Only later changes are followed: the first display needs its own call of showReplayOnPage. The
// page's pointers are copied into the lambda and the replay is held by reference. The label as
// context ends the connection when it is destroyed.
void followReplayOnPage(const AutomaticPage &page, const Replay &replay)
{
    QObject::connect(&replay, &Replay::changed, page.LabelMouvement, [page, &replay] { showReplayOnPage(page, replay); });
}

void followPlayersOnPage(const AutomaticPage &page, const Playing &playing)
{
    // Whether the line asks now: once no player waits, it is cleared only
    // if it asked, else it keeps what a jump said.
    auto asked = std::make_shared<bool>(false);
    // Each connection below gets its own copy of this lambda, so `asked` is a shared pointer: both
    // copies must see the same flag. `playing` is held by reference and must live as long as its
    // players can signal.
    const auto show = [page, &playing, asked] {
        QString text;
        if (playing.waits(hanoi::PlayerKind::Moves))
            text = playing.guessAskedText(hanoi::PlayerKind::Moves);
        else if (playing.waits(hanoi::PlayerKind::Instructions))
            text = playing.guessAskedText(hanoi::PlayerKind::Instructions);
        // If a player waits, its question replaces the text. When the wait ends, the line is
        // cleared once; later state changes find `asked` false and leave alone what a jump has
        // written since.
        if (!text.isEmpty())
            page.LabelBloc->setText(text);
        else if (*asked)
            page.LabelBloc->clear();
        *asked = !text.isEmpty();
    };
    // Either player's change runs the same check of both, and a waiting Moves player comes before
    // an Instructions one.
    for (hanoi::PlayerKind kind : {hanoi::PlayerKind::Moves, hanoi::PlayerKind::Instructions})
        QObject::connect(playing.player(kind), &ReplayPlayer::stateChanged, page.LabelBloc, show);
}
