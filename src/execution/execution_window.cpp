#include "execution/execution_window.h"

#include "execution/cached_text_delegate.h"
#include "execution/call_guessing.h"
#include "call_ranges.h"
#include "replay/replay.h"
#include "lesson/reading_pages.h"
#include "replay/replay_texts.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr int kMoveRole = Qt::UserRole;      // a move item's move
constexpr int kCallRole = Qt::UserRole + 1;  // a call item's index, from 1
constexpr QSize kInitialSize{860, 720};
const char *const kRecule = "Instruction pr\u00e9c\u00e9dente";
const char *const kAvance = "Instruction suivante";

// The lesson's listing of the procedure: its lines 42 to 52.
QStringList lessonListing()
{
    return readText(kRecursivite.text).split('\n').mid(41, 11);
}

// A list whose rows only the replay chooses.
QListWidget *readOnlyList(QWidget *parent, const char *name, const char *accessibleName)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new CachedTextDelegate(list));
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
    // A call's rows are made when it is opened.
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        const QVariant call = item->data(0, kCallRole);
        if (call.isValid())
            populate(call.toUInt());
    });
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
    LabelEtape->setStyle(buttonStyle_);  // keeps the layouts of the texts it shows

    ReculeUneInstruction = new QPushButton(kRecule, this);
    ReculeUneInstruction->setObjectName("ReculeUneInstruction");
    ReculeUneInstruction->setToolTip("Maj+\u2190");
    AvanceUneInstruction = new QPushButton(kAvance, this);
    AvanceUneInstruction->setObjectName("AvanceUneInstruction");
    AvanceUneInstruction->setToolTip("Maj+\u2192");
    for (QPushButton *b : {ReculeUneInstruction, AvanceUneInstruction})
        b->setStyle(buttonStyle_);
    connect(ReculeUneInstruction, &QPushButton::clicked, this, [this] {
        replay_->goToInstruction(replay_->instruction() - 1);
        emit said(LabelEtape->text());
    });
    connect(AvanceUneInstruction, &QPushButton::clicked, this, [this] {
        replay_->goToInstruction(replay_->instruction() + 1);
        emit said(LabelEtape->text());
    });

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
    callGuessing_ = new CallGuessing(this, right, replay_, buttonStyle_);
    connect(callGuessing_, &CallGuessing::promptChanged, this, &ExecutionWindow::showInstruction);
    connect(callGuessing_, &CallGuessing::said, this, &ExecutionWindow::said);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tree_, 1);
    layout->addLayout(right, 1);

    // Tab goes from the steps to the listing, the calls and the tree.
    setTabOrder(AvanceUneInstruction, ReculeUneInstruction);
    setTabOrder(ReculeUneInstruction, callGuessing_->firstControl());
    setTabOrder(callGuessing_->firstControl(), ChoixLangage);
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

bool ExecutionWindow::keyPressed(const QKeyEvent &key)
{
    return callGuessing_ && isVisible() && callGuessing_->keyPressed(key);
}

void ExecutionWindow::restartGuesses()
{
    if (callGuessing_)
        callGuessing_->restart();
}

// What the instruction does, or, while the pupil is to guess the call it
// makes, that call with its arguments to find.
void ExecutionWindow::showInstruction()
{
    const QString prompt = callGuessing_->prompt();
    LabelEtape->setText(prompt.isEmpty() ? instructionText(replay_->trace(), replay_->instruction()) : prompt);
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
    if (call.isValid())
        replay_->goToInstruction(replay_->trace().entryOf(calls_[call.toUInt()].range));
    else
        replay_->goToMove(item->data(0, kMoveRole).toUInt());
}

void ExecutionWindow::showPosition()
{
    if (!tree_)
        return;
    const hanoi::ExecutionTrace &trace = replay_->trace();
    const std::uint32_t p = replay_->instruction();
    showing_ = true;

    // A view the pupil is not in changes its row without a word to the
    // accessibility layer: a focus event from a window in the background
    // would draw a screen reader there, and each selection event left an
    // object behind in the accessibility layer, so the program grew with
    // every step. The view with the focus tells its screen reader.
    const auto quietly = [this](QAbstractItemView *view, const std::function<void()> &change) {
        if (isActiveWindow() && view->hasFocus()) {
            change();
            return;
        }
        // Then only the rows that changed are drawn again.
        const QModelIndex before = view->currentIndex();
        {
            const QSignalBlocker silent(view->selectionModel());
            change();
        }
        view->update(before);
        view->update(view->currentIndex());
    };

    const hanoi::TraceStep &step = trace.at(p);
    const int line = lineOf(hanoi::linesOf(step.kind, step.call.n), listing());
    quietly(ListeCode, [&] {
        ListeCode->setCurrentRow(line - 1);  // none at position 0
        if (line == 0)
            ListeCode->clearSelection();
    });

    const hanoi::CallsInProgress calls = trace.callsInProgress(p);
    // Rows kept and rewritten where they changed: a step changes one or two.
    while (PileAppels->count() > calls.count)
        delete PileAppels->takeItem(PileAppels->count() - 1);
    for (int i = 0; i < calls.count; ++i) {
        const QString text = frameText(calls.calls[i], listing());
        if (i == PileAppels->count())
            PileAppels->addItem(text);
        else if (PileAppels->item(i)->text() != text)
            PileAppels->item(i)->setText(text);
    }
    quietly(PileAppels, [&] { PileAppels->setCurrentRow(calls.count - 1); });

    callGuessing_->showPosition();
    showInstruction();
    ReculeUneInstruction->setEnabled(p > 0);
    AvanceUneInstruction->setEnabled(p < trace.count());

    if (treeFor_ != trace.discs())
        buildTree();
    quietly(tree_, [&] { showTree(replay_->move()); });
    showing_ = false;
}

void ExecutionWindow::buildTree()
{
    const hanoi::DISQUE n = replay_->trace().discs();
    treeFor_ = n;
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
    fitTreeColumn();
}

// The calls of a call's first half follow it; those of its second half come
// after them: 2^(m-1) - 1 calls each.
std::size_t ExecutionWindow::secondHalfOf(std::size_t i) const
{
    return i + (std::size_t(1) << (calls_[i].range.call.n - 1));
}

void ExecutionWindow::tick(QTreeWidgetItem *item, std::uint32_t k) const
{
    Qt::CheckState state;
    const QVariant call = item->data(0, kCallRole);
    if (call.isValid()) {
        const hanoi::CallRange &r = calls_[call.toUInt()].range;
        state = k >= r.last ? Qt::Checked : k >= r.first ? Qt::PartiallyChecked : Qt::Unchecked;
    } else {
        state = item->data(0, kMoveRole).toUInt() <= k ? Qt::Checked : Qt::Unchecked;
    }
    if (item->checkState(0) != state) {
        item->setCheckState(0, state);
        // The three states in words, for a screen reader, which reads a
        // box as ticked or not only.
        item->setData(0, Qt::AccessibleDescriptionRole,
                      state == Qt::Checked            ? QStringLiteral("termin\u00e9")
                      : state == Qt::PartiallyChecked ? QStringLiteral("en cours")
                                                      : QStringLiteral("\u00e0 venir"));
    }
}

QTreeWidgetItem *ExecutionWindow::makeCallItem(std::size_t i, QTreeWidgetItem *parent)
{
    const hanoi::CallRange &r = calls_[i].range;
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, callText(r.call));
    item->setData(0, kCallRole, quint32(i));
    // Shows a check box the pupil cannot tick.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(0, Qt::Unchecked);
    item->setData(0, Qt::AccessibleDescriptionRole, QStringLiteral("\u00e0 venir"));
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    tick(item, ticked_);
    calls_[i].item = item;
    made_.push_back(item);
    return item;
}

// A call's items in playing order: its first half's call, its own move, its
// second half's call (a one-disc call holds only its move).
void ExecutionWindow::populate(std::size_t i)
{
    Call &c = calls_[i];
    if (c.populated)
        return;
    c.populated = true;
    if (c.range.call.n > 1)
        makeCallItem(i + 1, c.item);
    auto *move = new QTreeWidgetItem(c.item);
    move->setText(0, moveItemText(c.range.own, {c.range.call.source, c.range.call.but}, c.range.call.n));
    move->setData(0, kMoveRole, c.range.own);
    move->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    move->setCheckState(0, Qt::Unchecked);
    move->setData(0, Qt::AccessibleDescriptionRole, QStringLiteral("\u00e0 venir"));
    tick(move, ticked_);
    c.moveItem = move;
    made_.push_back(move);
    if (c.range.call.n > 1)
        makeCallItem(secondHalfOf(i), c.item);
    c.item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// Move k's item, made with the path down to it.
QTreeWidgetItem *ExecutionWindow::itemOfMove(std::uint32_t k)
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

// Wide enough for the widest row the tree can show, at its depth: a row
// wider than the tree scrolls it sideways rather than be cut off. Rows of
// one depth differ only in their digits: a call's row is always as long,
// and the move with the most digits makes the longest move row.
void ExecutionWindow::fitTreeColumn()
{
    std::vector<const Call *> longestMove(std::size_t(treeFor_) + 1, nullptr);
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

void ExecutionWindow::showTree(std::uint32_t k)
{
    if (calls_.empty())
        return;
    QTreeWidgetItem *current = k == 0 ? calls_.front().item : itemOfMove(k);
    if (k != ticked_) {
        ticked_ = k;
        for (QTreeWidgetItem *item : made_)
            tick(item, k);
    }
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
