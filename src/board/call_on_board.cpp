/*
 * Turns the replay's state into role texts and disc frames: follow ties three signals to one
 * update, which hands show the current call or null. Geometry is separate: place reads the tower
 * labels' rectangles, so it must run again after they move, and bottom reads what place set.
 */
#include "board/call_on_board.h"

#include "board/disc_panel.h"
#include "replay/execution_shown.h"
#include "replay/play_mode.h"
#include "replay/replay.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int kGap = 4;  // between a tower's label and its role

}  // namespace

CallOnBoard::CallOnBoard(QWidget *client, const std::array<QLabel *, 4> &towerLabels,
                         const std::array<DiscPanel *, 10> &discs)
    : QObject(client), towers_(towerLabels), discs_(discs)
{
    for (int t = 1; t <= 3; ++t) {
        auto *role = new QLabel(client);
        role->setObjectName(QString("LabelRole%1").arg(t));
        role->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        roles_[t] = role;
    }
}

void CallOnBoard::place(int limit)
{
    const QFontMetrics metrics = roles_[1]->fontMetrics();
    // One size serves all three roles, whichever text each holds later.
    const QSize size(metrics.horizontalAdvance(QStringLiteral("transit")) + 2 * kGap, metrics.height());
    for (int t = 1; t <= 3; ++t) {
        const QRect tower = towers_[t]->geometry();
        QRect role(QPoint(tower.center().x() - size.width() / 2, tower.bottom() + 1 + kGap), size);
        // With a label's bottom() at 299 and a 16-pixel text height, the role spans 304 to 319; a
        // limit of 323 sends it beside the label, 324 does not.
        if (role.bottom() + kGap >= limit)
            role.moveTo(tower.right() + 1 + kGap, tower.top());
        roles_[t]->setGeometry(role);
    }
}

void CallOnBoard::show(const hanoi::HanoiCall *call)
{
    // "but" is reached by elimination, so the call's three towers must differ.
    for (int t = 1; t <= 3; ++t)
        roles_[t]->setText(!call                ? QString()
                           : t == call->source  ? QStringLiteral("source")
                           : t == call->transit ? QStringLiteral("transit")
                                                : QStringLiteral("but"));
    for (std::size_t d = 1; d < discs_.size(); ++d)
        discs_[d]->setFramed(call && d <= call->n);
}

void CallOnBoard::follow(const Replay &replay, const PlayMode &mode, const ExecutionShown &executionShown)
{
    const auto update = [this, &replay, &mode, &executionShown] {
        const std::uint32_t p = replay.instruction();
        // Decided before the trace is read, so at(p) is never asked for instruction 0.
        const bool shown = executionShown.shown() && mode.mode() == PlayMode::Mode::Automatic && p > 0 && !replay.pupilFilm();
        show(shown ? &replay.trace().at(p).call : nullptr);
    };
    // The lambda holds references to all three objects, so each must outlive these connections.
    connect(&replay, &Replay::changed, this, update);
    connect(&mode, &PlayMode::changed, this, update);
    connect(&executionShown, &ExecutionShown::changed, this, update);
}

int CallOnBoard::bottom() const
{
    int bottom = 0;
    for (int t = 1; t <= 3; ++t)
        bottom = std::max({bottom, towers_[t]->geometry().bottom() + 1, roles_[t]->geometry().bottom() + 1});
    return bottom;
}
