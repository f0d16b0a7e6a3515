#include "execution_window.h"

#include "call_ranges.h"
#include "replay.h"
#include "replay_texts.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMoveRole = Qt::UserRole;      // a move item's move
constexpr int kCallRole = Qt::UserRole + 1;  // a call item's index, from 1
constexpr QSize kInitialSize{860, 620};
const char *const kRecule = "Instruction pr\u00e9c\u00e9dente";
const char *const kAvance = "Instruction suivante";

// The lesson's listing of the procedure: its lines 42 to 52.
QStringList lessonListing()
{
    QFile file(":/texts/recursivite.txt");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n').mid(41, 11);
}

// A list whose rows only the replay chooses.
QListWidget *readOnlyList(QWidget *parent, const char *name, const char *accessibleName)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    // A row wider than the list scrolls it sideways rather than be cut off.
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

}  // namespace

ExecutionWindow::ExecutionWindow(QWidget *mainWindow, Replay *replay, QStyle *buttonStyle)
    : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow), replay_(replay), buttonStyle_(buttonStyle)
{
    setObjectName("FenetreAppels");
    setWindowTitle(QString("Pilorine ") + QChar(0x2014) + " ex\u00e9cution de hanoi");
    // The program ends when its main window closes, whether or not this one
    // is open; and this window takes the main window's fixed-pitch font.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_WindowPropagation, true);
    resize(kInitialSize);
    // Hidden, it does nothing when the replay moves: it catches up when shown.
    connect(replay_, &Replay::changed, this, [this] {
        if (isVisible())
            showPosition();
    });
}

void ExecutionWindow::createContents()
{
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("ArbreAppels");
    tree_->setAccessibleName("Arbre des appels");
    tree_->setColumnCount(1);
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    // A row wider than the tree scrolls it sideways rather than be cut off.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree_->setTextElideMode(Qt::ElideNone);
    // A double click takes the replay to the item; folding the item back
    // there would hide what the pupil asked for. The arrows beside the items
    // and the keyboard still fold and unfold.
    tree_->setExpandsOnDoubleClick(false);
    connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { activated(item); });
    // A branch the pupil closes is theirs from then on.
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        if (!showing_)
            openedByReplay_.erase(item);
    });

    ChoixLangage = new QComboBox(this);
    ChoixLangage->setObjectName("ChoixLangage");
    ChoixLangage->setAccessibleName("Langage");
    ChoixLangage->addItems({"Pseudo-code", "Python"});
    connect(ChoixLangage, &QComboBox::currentIndexChanged, this, [this] {
        fillListing();
        showPosition();
    });
    auto *languageLabel = new QLabel("&Langage", this);
    languageLabel->setBuddy(ChoixLangage);

    ListeCode = readOnlyList(this, "ListeCode", "Proc\u00e9dure hanoi");
    auto *codeLabel = new QLabel("Proc\u00e9dure hanoi", this);
    codeLabel->setBuddy(ListeCode);
    PileAppels = readOnlyList(this, "PileAppels", "Appels en cours");
    auto *stackLabel = new QLabel("Appels en cours", this);
    stackLabel->setBuddy(PileAppels);
    // The pupil may read the lists row by row; the row at work is always
    // the replay's.
    for (QListWidget *list : {ListeCode, PileAppels})
        connect(list, &QListWidget::currentRowChanged, this, [this] {
            if (!showing_)
                showPosition();
        });

    LabelEtape = new QLabel(this);
    LabelEtape->setObjectName("LabelEtape");
    LabelEtape->setWordWrap(true);
    LabelEtape->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelEtape->setMinimumHeight(3 * fontMetrics().lineSpacing());

    ReculeUneInstruction = new QPushButton(kRecule, this);
    ReculeUneInstruction->setObjectName("ReculeUneInstruction");
    ReculeUneInstruction->setToolTip("Maj+\u2190");
    AvanceUneInstruction = new QPushButton(kAvance, this);
    AvanceUneInstruction->setObjectName("AvanceUneInstruction");
    AvanceUneInstruction->setToolTip("Maj+\u2192");
    for (QPushButton *b : {ReculeUneInstruction, AvanceUneInstruction})
        b->setStyle(buttonStyle_);
    connect(ReculeUneInstruction, &QPushButton::clicked, this,
            [this] { replay_->goToInstruction(replay_->instruction() - 1); });
    connect(AvanceUneInstruction, &QPushButton::clicked, this,
            [this] { replay_->goToInstruction(replay_->instruction() + 1); });

    auto *steps = new QHBoxLayout;
    steps->addWidget(ReculeUneInstruction);
    steps->addWidget(AvanceUneInstruction);
    auto *language = new QHBoxLayout;
    language->addWidget(languageLabel);
    language->addWidget(ChoixLangage, 1);

    auto *right = new QVBoxLayout;
    right->addLayout(language);
    right->addWidget(codeLabel);
    right->addWidget(ListeCode, 3);
    right->addWidget(stackLabel);
    right->addWidget(PileAppels, 2);
    right->addWidget(LabelEtape);
    right->addLayout(steps);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tree_, 1);
    layout->addLayout(right, 1);

    // Tab goes from the steps to the listing, the calls and the tree.
    setTabOrder(AvanceUneInstruction, ReculeUneInstruction);
    setTabOrder(ReculeUneInstruction, ChoixLangage);
    setTabOrder(ChoixLangage, ListeCode);
    setTabOrder(ListeCode, PileAppels);
    setTabOrder(PileAppels, tree_);
    fillListing();
}

void ExecutionWindow::showAndRaise()
{
    show();
    raise();
    activateWindow();
}

bool ExecutionWindow::keepsKey(const QWidget *focused, const QKeyEvent &key) const
{
    const bool arrow = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right;
    return tree_ && focused == tree_ && arrow && !(key.modifiers() & Qt::ShiftModifier);
}

void ExecutionWindow::showEvent(QShowEvent *event)
{
    // Made when first needed, so that start-up pays nothing for it.
    if (!tree_)
        createContents();
    if (!placed_)
        placeBesideMainWindow();
    showPosition();
    QWidget::showEvent(event);
    emit shownChanged(true);
}

void ExecutionWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit shownChanged(false);
}

// To the right of the main window where the screen has room, else against
// the screen's right edge, over as little of the towers as it can. Then it
// keeps the place and size the pupil gives it.
void ExecutionWindow::placeBesideMainWindow()
{
    placed_ = true;
    const QRect main = mainWindow_->frameGeometry();
    const QRect available = mainWindow_->screen()->availableGeometry();
    const QSize size = frameSize().boundedTo(available.size());
    resize(size - (frameSize() - this->size()));
    const int x = main.right() + 1 + size.width() <= available.right() + 1 ? main.right() + 1
                                                                             : available.right() + 1 - size.width();
    const int y = std::clamp(main.top(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    move(x, y);
}

Listing ExecutionWindow::listing() const
{
    return ChoixLangage && ChoixLangage->currentIndex() == 1 ? Listing::Python : Listing::PseudoCode;
}

void ExecutionWindow::fillListing()
{
    showing_ = true;
    ListeCode->clear();
    ListeCode->addItems(listingLines(listing(), lessonListing()));
    showing_ = false;
}

void ExecutionWindow::activated(QTreeWidgetItem *item)
{
    // A move: its instruction. A call: its entry, the board as it stood
    // before the call's first move.
    const QVariant call = item->data(0, kCallRole);
    if (call.isValid()) {
        const CallItem &c = callItems_[call.toUInt() - 1];
        const hanoi::CallRange range{{}, c.first, c.own, c.last};
        replay_->goToInstruction(replay_->trace().entryOf(range));
    } else {
        replay_->goToMove(item->data(0, kMoveRole).toUInt());
    }
}

void ExecutionWindow::showPosition()
{
    if (!tree_)
        return;
    const hanoi::ExecutionTrace &trace = replay_->trace();
    const std::uint32_t p = replay_->instruction();
    showing_ = true;

    const hanoi::TraceStep &step = trace.at(p);
    const int line = lineOf(hanoi::linesOf(step.kind, step.call.n), listing());
    ListeCode->setCurrentRow(line - 1);  // none at position 0
    if (line == 0)
        ListeCode->clearSelection();

    const hanoi::CallsInProgress calls = trace.callsInProgress(p);
    PileAppels->clear();
    for (int i = 0; i < calls.count; ++i)
        PileAppels->addItem(frameText(calls.calls[i], listing()));
    PileAppels->setCurrentRow(calls.count - 1);

    LabelEtape->setText(instructionText(trace, p));
    ReculeUneInstruction->setEnabled(p > 0);
    AvanceUneInstruction->setEnabled(p < trace.count());

    if (treeFor_ != trace.discs())
        buildTree();
    showTree(replay_->move());
    showing_ = false;
}

// A call item holds, in playing order, the item of its first half, its own
// move, then the item of its second half.
void ExecutionWindow::buildTree()
{
    const hanoi::DISQUE n = replay_->trace().discs();
    treeFor_ = n;
    tree_->clear();
    openedByReplay_.clear();
    moveItems_.assign(n ? (1u << n) : 1, nullptr);
    callItems_.clear();
    if (n == 0)
        return;
    const std::vector<hanoi::CallRange> calls = hanoi::callRanges(n);
    std::vector<QTreeWidgetItem *> open(n + 1, nullptr);  // the last call item at each depth
    const auto checkable = [](QTreeWidgetItem *item) {
        // Shows a check box the pupil cannot tick.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(0, Qt::Unchecked);
    };
    for (const hanoi::CallRange &r : calls) {
        auto *item = r.depth == 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(open[r.depth - 1]);
        item->setText(0, callText(r.call));
        checkable(item);
        open[r.depth] = item;
        callItems_.push_back({item, r.first, r.own, r.last});
        item->setData(0, kCallRole, quint32(callItems_.size()));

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
}

void ExecutionWindow::showTree(std::uint32_t k)
{
    if (callItems_.empty())
        return;
    for (std::size_t j = 1; j < moveItems_.size(); ++j)
        moveItems_[j]->setCheckState(0, j <= k ? Qt::Checked : Qt::Unchecked);
    for (const CallItem &c : callItems_)
        c.item->setCheckState(0, k >= c.last    ? Qt::Checked
                                 : k >= c.first ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
    QTreeWidgetItem *current = k == 0 ? callItems_.front().item : moveItems_[k];
    keepPathOpen(current);
    tree_->setCurrentItem(current);
    tree_->scrollToItem(current);
}

void ExecutionWindow::keepPathOpen(QTreeWidgetItem *current)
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
