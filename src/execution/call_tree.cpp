#include "execution/call_tree.h"

#include "execution/cached_text_delegate.h"
#include "execution/execution_texts.h"
#include "execution/row_said_on_focus.h"
#include "execution_navigation.h"
#include "program_replay.h"
#include "replay/replay.h"
#include "replay/replay_texts.h"
#include "speech/spoken_texts.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace {

constexpr int kMoveRole = Qt::UserRole;      // a move item's move
constexpr int kCallRole = Qt::UserRole + 1;  // a call item's index
constexpr int kProgramCallRole = Qt::UserRole + 2;  // a pupil's call item's step

}  // namespace

CallTree::CallTree(QWidget *parent, Replay *replay) : QObject(parent), replay_(replay)
{
    tree_ = new QTreeWidget(parent);
    tree_->setObjectName("ArbreAppels");
    tree_->setAccessibleName("Arbre des appels");
    tree_->setColumnCount(1);
    // A header that shows: a hidden one would still be read out.
    tree_->setHeaderLabel("Appels et mouvements");
    tree_->setUniformRowHeights(true);
    tree_->setItemDelegate(new CachedTextDelegate(tree_));
    // A row wider than the tree scrolls it sideways rather than be cut off.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree_->setTextElideMode(Qt::ElideNone);
    // A double click takes the replay to the item; folding the item back
    // there would hide what the pupil asked for. The arrows beside the items
    // and the keyboard still fold and unfold.
    tree_->setExpandsOnDoubleClick(false);
    connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { activated(item); });
    // Coming into the tree, a screen reader hears the row at work, which
    // became current without a word.
    sayRowOnFocus(tree_);
    // A call's rows are made when it is opened; the pupil hears it open.
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        const QVariant call = item->data(0, kCallRole);
        if (call.isValid())
            populate(call.toUInt());
        if (!showing_)
            emit said(QString("Ouvert%1 %2.").arg(QChar(0xA0) + QString(':'), item->text(0)));
    });
    // A branch the pupil closes is theirs from then on.
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        if (showing_)
            return;
        openedByReplay_.erase(item);
        emit said(QString("Ferm\u00e9%1 %2.").arg(QChar(0xA0) + QString(':'), item->text(0)));
    });
}

void CallTree::activated(QTreeWidgetItem *item)
{
    // A move: its instruction. A call: its entry, the board as it stood
    // before the call's first move. Then where the replay went, in words.
    const hanoi::ExecutionTrace &trace = replay_->trace();
    if (trace.hasProgram()) {
        const QVariant step = item->data(0, kProgramCallRole);
        if (step.isValid())
            replay_->goToInstruction(trace.positionOfProgramStep(step.toUInt()));
        else
            replay_->goToMove(item->data(0, kMoveRole).toUInt());
        emit said(spokenText(QString::fromStdString(hanoi::programPositionText(trace, replay_->instruction()))));
        return;
    }
    const QVariant call = item->data(0, kCallRole);
    if (call.isValid())
        replay_->goToInstruction(trace.entryOf(calls_[call.toUInt()].range));
    else
        replay_->goToMove(item->data(0, kMoveRole).toUInt());
    emit said(instructionText(trace, replay_->instruction()));
}

void CallTree::buildProgram()
{
    const hanoi::ExecutionTrace &trace = replay_->trace();
    const std::vector<hanoi::ProgramStep> &steps = trace.programSteps();
    tree_->clear();
    openedByReplay_.clear();
    made_.clear();
    calls_.clear();
    programCalls_.assign(steps.size(), nullptr);
    programMoves_.assign(1, nullptr);
    const auto newItem = [this](int call) {
        QTreeWidgetItem *parent = call >= 0 ? programCalls_[std::size_t(call)] : nullptr;
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        // Shows a check box the pupil cannot tick.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, Qt::AccessibleDescriptionRole, QStringLiteral("\u00e0 venir"));
        made_.push_back(item);
        return item;
    };
    int widest = 0;
    const QFontMetrics metrics = tree_->fontMetrics();
    for (std::uint32_t p = 1; p <= trace.count(); ++p) {
        const auto i = std::size_t(trace.programStepAt(p));
        const hanoi::ProgramStep &step = steps[i];
        QTreeWidgetItem *item = nullptr;
        if (trace.at(p).kind == hanoi::Instruction::Move) {
            item = newItem(step.call);
            item->setData(0, kMoveRole, quint32(programMoves_.size()));
            programMoves_.push_back(item);
        } else if (step.kind == hanoi::ProgramStep::Kind::Call) {
            item = newItem(step.caller);
            item->setData(0, kProgramCallRole, quint32(i));
            programCalls_[i] = item;
        } else {
            continue;
        }
        refreshProgram(item);
        int depth = 0;
        for (const QTreeWidgetItem *up = item->parent(); up; up = up->parent())
            ++depth;
        widest = std::max(widest, (depth + 1) * tree_->indentation() + metrics.horizontalAdvance(item->text(0)));
    }
    const int box = tree_->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, tree_)
                    + tree_->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, tree_);
    tree_->header()->resizeSection(0, widest + box + 4 * metrics.averageCharWidth());
}

// A pupil's call is "en cours" from its call to its return included; a move
// is ticked once made.
void CallTree::refreshProgram(QTreeWidgetItem *item) const
{
    const hanoi::ExecutionTrace &trace = replay_->trace();
    const QVariant call = item->data(0, kProgramCallRole);
    int level = 1;
    for (const QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        ++level;
    if (call.isValid()) {
        const hanoi::ProgramStep &step = trace.programSteps()[call.toUInt()];
        const std::uint32_t from = trace.positionOfProgramStep(call.toUInt());
        const bool returned = step.returned >= 0 && shown_ > trace.positionOfProgramStep(std::size_t(step.returned));
        const Qt::CheckState state = shown_ < from ? Qt::Unchecked : returned ? Qt::Checked : Qt::PartiallyChecked;
        setRow(item, state, QString::fromStdString(hanoi::programCallSignature(step)), level);
    } else {
        const std::uint32_t k = item->data(0, kMoveRole).toUInt();
        const std::uint32_t p = trace.positionOfMove(k);
        const hanoi::ProgramStep &step = trace.programSteps()[std::size_t(trace.programStepAt(p))];
        const QString text = QString("Ligne %1, ").arg(step.line) + moveItemText(k, hanoi::moveOf(trace.at(p)), trace.at(p).call.n);
        setRow(item, trace.at(shown_).movesMade >= k ? Qt::Checked : Qt::Unchecked, text, level);
    }
}

void CallTree::setRow(QTreeWidgetItem *item, Qt::CheckState state, const QString &text, int level) const
{
    if (item->checkState(0) != state) {
        item->setCheckState(0, state);
        // The three states in words, for a screen reader, which reads a
        // box as ticked or not only.
        item->setData(0, Qt::AccessibleDescriptionRole,
                      state == Qt::Checked            ? QStringLiteral("termin\u00e9")
                      : state == Qt::PartiallyChecked ? QStringLiteral("en cours")
                                                      : QStringLiteral("\u00e0 venir"));
    }
    if (item->text(0) != text) {
        item->setText(0, text);
        item->setData(0, Qt::AccessibleTextRole, spokenText(text) + QString(", niveau %1").arg(level));
    }
}

// The move made at p, else the call at work there (none at module level).
QTreeWidgetItem *CallTree::programItemAt(std::uint32_t p) const
{
    const hanoi::ExecutionTrace &trace = replay_->trace();
    const int i = trace.programStepAt(p);
    if (i < 0)
        return nullptr;
    if (trace.at(p).kind == hanoi::Instruction::Move)
        return programMoves_[trace.at(p).movesMade];
    const int call = trace.programSteps()[std::size_t(i)].call;
    return call >= 0 ? programCalls_[std::size_t(call)] : nullptr;
}

void CallTree::build()
{
    const hanoi::DISQUE n = replay_->trace().discs();
    builtFor_ = n;
    tree_->clear();
    openedByReplay_.clear();
    made_.clear();
    calls_.clear();
    for (const hanoi::CallRange &r : hanoi::callRanges(n))
        calls_.push_back({r});
    if (!calls_.empty()) {
        makeCallItem(0, nullptr);
        populate(0);
    }
    fitColumn();
}

// The calls of a call's first half follow it; those of its second half come
// after them: 2^(m-1) - 1 calls each.
std::size_t CallTree::secondHalfOf(std::size_t i) const
{
    return i + (std::size_t(1) << (calls_[i].range.call.n - 1));
}

// The row's tick, its text and what a screen reader hears of it, for the
// instruction shown. Only what changed is set again.
void CallTree::refresh(QTreeWidgetItem *item) const
{
    const hanoi::ExecutionTrace &trace = replay_->trace();
    Qt::CheckState state;
    QString text;
    int level;
    const QVariant call = item->data(0, kCallRole);
    if (call.isValid()) {
        const hanoi::CallRange &r = calls_[call.toUInt()].range;
        const hanoi::CallState s = hanoi::callStateAt(trace, r, shown_);
        state = s == hanoi::CallState::Done ? Qt::Checked
              : s == hanoi::CallState::InProgress ? Qt::PartiallyChecked
                                                  : Qt::Unchecked;
        text = hidden_ && s == hanoi::CallState::NotStarted ? hiddenCallText(r.call.n).replace(QChar(0xA0), ' ')
                                                             : callText(r.call);
        level = r.depth + 1;
    } else {
        const std::uint32_t k = item->data(0, kMoveRole).toUInt();
        const hanoi::CallRange &r = calls_[item->parent()->data(0, kCallRole).toUInt()].range;
        state = hanoi::moveDoneAt(trace, k, shown_) ? Qt::Checked : Qt::Unchecked;
        const bool unknown = hidden_ && hanoi::callStateAt(trace, r, shown_) == hanoi::CallState::NotStarted;
        text = unknown ? QString("Mouvement %1%2: deplace(?, ?), disque %3").arg(k).arg(QChar(0xA0)).arg(r.call.n)
                       : moveItemText(k, {r.call.source, r.call.but}, r.call.n);
        level = r.depth + 2;
    }
    setRow(item, state, text, level);
}

QTreeWidgetItem *CallTree::makeCallItem(std::size_t i, QTreeWidgetItem *parent)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setData(0, kCallRole, quint32(i));
    // Shows a check box the pupil cannot tick.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(0, Qt::Unchecked);
    item->setData(0, Qt::AccessibleDescriptionRole, QStringLiteral("\u00e0 venir"));
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    calls_[i].item = item;
    refresh(item);
    made_.push_back(item);
    return item;
}

// A call's items in playing order: its first half's call, its own move, its
// second half's call (a one-disc call holds only its move).
void CallTree::populate(std::size_t i)
{
    Call &c = calls_[i];
    if (c.populated)
        return;
    c.populated = true;
    if (c.range.call.n > 1)
        makeCallItem(i + 1, c.item);
    auto *move = new QTreeWidgetItem(c.item);
    move->setData(0, kMoveRole, c.range.own);
    move->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    move->setCheckState(0, Qt::Unchecked);
    move->setData(0, Qt::AccessibleDescriptionRole, QStringLiteral("\u00e0 venir"));
    refresh(move);
    c.moveItem = move;
    made_.push_back(move);
    if (c.range.call.n > 1)
        makeCallItem(secondHalfOf(i), c.item);
    c.item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// Move k's item, made with the path down to it.
QTreeWidgetItem *CallTree::itemOfMove(std::uint32_t k)
{
    std::size_t i = 0;
    for (;;) {
        populate(i);
        const hanoi::CallRange &r = calls_[i].range;
        if (k == r.own)
            return calls_[i].moveItem;
        i = k < r.own ? i + 1 : secondHalfOf(i);
    }
}

// Call j's item, made with the path down to it.
QTreeWidgetItem *CallTree::itemOfCall(std::size_t j)
{
    std::size_t i = 0;
    while (i != j) {
        populate(i);
        i = j < secondHalfOf(i) ? i + 1 : secondHalfOf(i);
    }
    return calls_[i].item;
}

// Wide enough for the widest row the tree can show, at its depth: a row
// wider than the tree scrolls it sideways rather than be cut off. Rows of
// one depth differ only in their digits: a call's row is always as long,
// and the move with the most digits makes the longest move row.
void CallTree::fitColumn()
{
    std::vector<const Call *> longestMove(std::size_t(builtFor_) + 1, nullptr);
    for (const Call &c : calls_) {
        const Call *&longest = longestMove[c.range.depth];
        if (!longest || c.range.own > longest->range.own)
            longest = &c;
    }
    const QFontMetrics metrics = tree_->fontMetrics();
    int widest = 0;
    for (const Call *c : longestMove) {
        if (!c)
            continue;
        const hanoi::CallRange &r = c->range;
        const QString move = moveItemText(r.own, {r.call.source, r.call.but}, r.call.n);
        widest = std::max({widest, (r.depth + 1) * tree_->indentation() + metrics.horizontalAdvance(callText(r.call)),
                           (r.depth + 2) * tree_->indentation() + metrics.horizontalAdvance(move)});
    }
    const int box = tree_->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, tree_)
                    + tree_->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, tree_);
    tree_->header()->resizeSection(0, widest + box + 4 * metrics.averageCharWidth());
}

void CallTree::show(std::uint32_t p, bool hideCallsNotMade)
{
    const hanoi::ExecutionTrace &trace = replay_->trace();
    showing_ = true;
    if (trace.hasProgram()) {
        if (!builtForProgram_ || builtRecording_ != replay_->recordings()) {
            builtForProgram_ = true;
            builtRecording_ = replay_->recordings();
            builtFor_ = 0;
            shown_ = p;
            buildProgram();
        }
        if (p != shown_) {
            shown_ = p;
            for (QTreeWidgetItem *item : made_)
                refreshProgram(item);
        }
        QTreeWidgetItem *current = programItemAt(p);
        if (current) {
            keepPathOpen(current);
            tree_->setCurrentItem(current);
            tree_->scrollToItem(current);
        } else {
            for (QTreeWidgetItem *opened : openedByReplay_)
                opened->setExpanded(false);
            openedByReplay_.clear();
            tree_->setCurrentItem(nullptr);
        }
        showing_ = false;
        return;
    }
    if (builtForProgram_) {
        builtForProgram_ = false;
        builtFor_ = 0;
    }
    if (builtFor_ != trace.discs())
        build();
    if (calls_.empty()) {
        showing_ = false;
        return;
    }
    if (p != shown_ || hideCallsNotMade != hidden_) {
        shown_ = p;
        hidden_ = hideCallsNotMade;
        for (QTreeWidgetItem *item : made_)
            refresh(item);
    }
    const hanoi::CurrentRow row = hanoi::currentRowAt(trace, p);
    QTreeWidgetItem *current =
        row.kind == hanoi::CurrentRow::Kind::Move ? itemOfMove(row.index) : itemOfCall(row.index);
    keepPathOpen(current);
    tree_->setCurrentItem(current);
    tree_->scrollToItem(current);
    showing_ = false;
}

void CallTree::keepPathOpen(QTreeWidgetItem *current)
{
    std::set<QTreeWidgetItem *> path;
    for (QTreeWidgetItem *p = current->parent(); p; p = p->parent())
        path.insert(p);
    for (auto it = openedByReplay_.begin(); it != openedByReplay_.end();) {
        if (path.count(*it)) {
            ++it;
            continue;
        }
        (*it)->setExpanded(false);
        it = openedByReplay_.erase(it);
    }
    for (QTreeWidgetItem *p : path)
        if (!p->isExpanded()) {
            p->setExpanded(true);
            openedByReplay_.insert(p);
        }
}
