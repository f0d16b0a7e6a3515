#include "call_tree_window.h"

#include "call_ranges.h"
#include "replay_texts.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMoveRole = Qt::UserRole;  // where activating an item takes the replay
constexpr QSize kInitialSize{560, 640};

}  // namespace

CallTreeWindow::CallTreeWindow(QWidget *mainWindow) : QWidget(mainWindow, Qt::Window)
{
    setObjectName("FenetreAppels");
    setWindowTitle(QString("Pilorine ") + QChar(0x2014) + " arbre des appels");
    // The program ends when its main window closes, whether or not this one
    // is open; and this window takes the main window's fixed-pitch font.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_WindowPropagation, true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    resize(kInitialSize);
}

// The tree itself is made when the window is first shown: a pupil may never
// open it, and the start need not pay for it.
void CallTreeWindow::createTree()
{
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("ArbreAppels");
    tree_->setAccessibleName("Arbre des appels");
    tree_->setColumnCount(1);
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    // A double click takes the replay to the item, which shows it expanded;
    // folding the item back there would hide what the pupil asked for. The
    // arrows beside the items and the keyboard still fold and unfold.
    tree_->setExpandsOnDoubleClick(false);
    layout()->addWidget(tree_);
    connect(tree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { emit replayRequested(item->data(0, kMoveRole).toUInt()); });
}

void CallTreeWindow::setSolution(hanoi::DISQUE n)
{
    n_ = n;
    k_ = 0;
    built_ = false;
    if (isVisible())
        build();
}

void CallTreeWindow::setCursor(std::uint32_t k)
{
    k_ = k;
    if (isVisible() && built_)
        showCursor();
}

void CallTreeWindow::showAndRaise()
{
    show();
    raise();
    activateWindow();
}

void CallTreeWindow::showEvent(QShowEvent *event)
{
    // Built when first needed, so that start-up pays nothing for it.
    if (!tree_)
        createTree();
    if (!built_)
        build();
    else
        showCursor();
    QWidget::showEvent(event);
}

// A call item holds, in playing order, the item of its first half, its own
// move, then the item of its second half.
void CallTreeWindow::build()
{
    tree_->clear();
    moveItems_.assign(n_ ? (1u << n_) : 1, nullptr);
    callItems_.clear();
    if (n_ == 0) {
        built_ = true;
        return;
    }
    const std::vector<hanoi::CallRange> calls = hanoi::callRanges(n_);
    std::vector<QTreeWidgetItem *> open(n_ + 1, nullptr);  // the last call item at each depth
    const auto checkable = [](QTreeWidgetItem *item) {
        // Shows a check box the pupil cannot tick.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(0, Qt::Unchecked);
    };
    for (const hanoi::CallRange &r : calls) {
        auto *item = r.depth == 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(open[r.depth - 1]);
        item->setText(0, callText(r.call));
        item->setData(0, kMoveRole, r.last);
        checkable(item);
        open[r.depth] = item;
        callItems_.push_back({item, r.first, r.last});

        auto *move = new QTreeWidgetItem;
        move->setText(0, moveItemText(r.own, {r.call.source, r.call.but}, r.call.n));
        move->setData(0, kMoveRole, r.own);
        checkable(move);
        moveItems_[r.own] = move;
        // For m = 1 the move is the only child; otherwise the first half's
        // item, added next, goes before it.
        item->addChild(move);
    }
    // Now every call of m > 1 holds its move then its two halves: put the
    // move between them.
    for (const CallItem &c : callItems_)
        if (c.item->childCount() == 3)
            c.item->insertChild(1, c.item->takeChild(0));
    built_ = true;
    showCursor();
}

void CallTreeWindow::showCursor()
{
    if (callItems_.empty())
        return;
    for (std::size_t j = 1; j < moveItems_.size(); ++j)
        moveItems_[j]->setCheckState(0, j <= k_ ? Qt::Checked : Qt::Unchecked);
    for (const CallItem &c : callItems_)
        c.item->setCheckState(0, k_ >= c.last    ? Qt::Checked
                                 : k_ >= c.first ? Qt::PartiallyChecked
                                                 : Qt::Unchecked);
    QTreeWidgetItem *current = k_ == 0 ? callItems_.front().item : moveItems_[k_];
    tree_->setCurrentItem(current);
    tree_->scrollToItem(current);  // expands its ancestors
}
