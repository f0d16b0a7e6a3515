#include "execution/execution_window.h"

#include "execution/call_guessing.h"
#include "execution/call_tree.h"
#include "execution/execution_rows.h"
#include "execution/listing_delegate.h"
#include "execution/row_said_on_focus.h"
#include "execution_navigation.h"
#include "program_replay.h"
#include "lesson/reading_pages.h"
#include "replay/replay.h"
#include "replay/replay_player.h"
#include "speech/announcer.h"
#include "speech/spoken_texts.h"
#include "typography/french_typography.h"
#include "widgets/focus.h"
#include "widgets/kept_in_view.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const char *const kRecule = "Instruction pr\u00e9c\u00e9dente";
const char *const kAvance = "Instruction suivante";
const char *const kRetour = "Jusqu'au retour";

// A list the pupil reads with the arrows: its cursor is the pupil's, the row
// at work is drawn highlighted and never selected.
QListWidget *readingList(QWidget *parent, const char *name, const char *accessibleName, ListingDelegate *rows)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows of their own widths: with uniform sizes, Qt gives every row the
    // last one's, and the listing's last line is its shortest.
    rows->setParent(list);
    list->setItemDelegate(rows);
    // A row wider than the list scrolls it sideways rather than be cut off.
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

}  // namespace

ExecutionWindow::ExecutionWindow(QWidget *parent, Replay *replay, QStyle *buttonStyle)
    : DockedView(parent), replay_(replay), buttonStyle_(buttonStyle)
{
    setObjectName("FenetreAppels");
    askForAccessibleRole(this, AccessibleRole::View);
    setWindowTitle(QString("Pilorine ") + QChar(0x2014) + " ex\u00e9cution de hanoi");
    setAccessibleName(windowTitle());
    // Hidden, it does nothing when the replay moves: it catches up when shown.
    connect(replay_, &Replay::changed, this, [this] {
        if (isVisible())
            showPosition();
    });
}

void ExecutionWindow::createContents()
{
    // The steps first: the focus starts on the first usable one, where the
    // replay's keys all work.
    ReculeUneInstruction = new QPushButton(kRecule, this);
    ReculeUneInstruction->setObjectName("ReculeUneInstruction");
    ReculeUneInstruction->setToolTip("Maj+\u2190");
    AvanceUneInstruction = new QPushButton(kAvance, this);
    AvanceUneInstruction->setObjectName("AvanceUneInstruction");
    AvanceUneInstruction->setToolTip("Maj+\u2192");
    BoutonRetour = new QPushButton(kRetour, this);
    BoutonRetour->setObjectName("BoutonRetour");
    BoutonRetour->setToolTip("Maj+Ctrl+\u2192 (Maj+Ctrl+\u2190 : au d\u00e9but de l'appel)");
    for (QPushButton *b : {ReculeUneInstruction, AvanceUneInstruction, BoutonRetour})
        b->setStyle(buttonStyle_);
    connect(ReculeUneInstruction, &QPushButton::clicked, this, [this] { stepInstruction(false); });
    connect(AvanceUneInstruction, &QPushButton::clicked, this, [this] { stepInstruction(true); });
    connect(BoutonRetour, &QPushButton::clicked, this, [this] { stepOut(true); });
    // Plays the procedure an instruction at a time, at the main window's speed.
    BoutonLectureInstructions = new QPushButton("Lecture", this);
    BoutonLectureInstructions->setObjectName("BoutonLectureInstructions");
    BoutonLectureInstructions->setToolTip("Touche P");
    BoutonLectureInstructions->setStyle(buttonStyle_);
    BoutonLectureInstructions->setMinimumWidth(
        std::max(BoutonLectureInstructions->sizeHint().width(),
                 BoutonLectureInstructions->fontMetrics().horizontalAdvance("Pause") + 16));
    showPlaying(playing_);
    connect(BoutonLectureInstructions, &QPushButton::clicked, this, &ExecutionWindow::playClicked);

    tree_ = new CallTree(this, replay_);
    connect(tree_, &CallTree::said, this, &ExecutionWindow::said);
    keepInViewWhenResized(tree_->view(), [view = tree_->view()] { return view->currentIndex(); });

    ChoixLangage = new QComboBox(this);
    ChoixLangage->setObjectName("ChoixLangage");
    askForAccessibleRole(ChoixLangage, AccessibleRole::NamedDropDown);
    ChoixLangage->setAccessibleName("Langage");
    ChoixLangage->addItems({"Pseudo-code", "Python"});
    ChoixLangage->view()->setAccessibleName("Langage");  // the list, heard as it opens
    connect(ChoixLangage, &QComboBox::currentIndexChanged, this, [this] {
        callGuessing_->setListing(listing());
        fillListing();
        showPosition();
        // Changed by the arrows on the closed list, it is not read out.
        emit said(QString("Langage%1 %2.").arg(colon(), ChoixLangage->currentText()));
    });
    languageLabel_ = new QLabel("&Langage", this);
    languageLabel_->setBuddy(ChoixLangage);

    codeRows_ = new ListingDelegate(this, true);
    ListeCode = readingList(this, "ListeCode", "Proc\u00e9dure hanoi", codeRows_);
    codeLabel_ = new QLabel("Proc\u00e9dure hanoi", this);
    codeLabel_->setBuddy(ListeCode);
    stackRows_ = new ListingDelegate(this, false);
    PileAppels = readingList(this, "PileAppels", "Appels en cours", stackRows_);
    auto *stackLabel = new QLabel("Appels en cours", this);
    stackLabel->setBuddy(PileAppels);
    // Coming into a list, the pupil's cursor starts on the row at work, and
    // a screen reader says it.
    for (auto [list, rows] : {std::pair{ListeCode, codeRows_}, {PileAppels, stackRows_}})
        sayRowOnFocus(list, [list = list, rows = rows] { return list->model()->index(rows->runningRow(), 0); });
    // In sight whatever the window's size: the pupil's cursor where the pupil
    // reads, else the row at work.
    const auto keepRunningRow = [](QListWidget *list, ListingDelegate *rows) {
        keepInViewWhenResized(list, [list, rows] {
            return list->hasFocus() ? list->currentIndex() : list->model()->index(rows->runningRow(), 0);
        });
    };
    keepRunningRow(ListeCode, codeRows_);
    keepRunningRow(PileAppels, stackRows_);

    LabelEtape = new QLabel(this);
    LabelEtape->setObjectName("LabelEtape");
    LabelEtape->setWordWrap(true);
    LabelEtape->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelEtape->setMinimumHeight(3 * fontMetrics().lineSpacing());
    LabelEtape->setStyle(buttonStyle_);  // keeps the layouts of the texts it shows

    steps_ = new QGridLayout;
    auto *language = new QHBoxLayout;
    language->addWidget(languageLabel_);
    language->addWidget(ChoixLangage, 1);

    auto *right = new QVBoxLayout;
    right->addLayout(language);
    right->addWidget(codeLabel_);
    right->addWidget(ListeCode, 3);
    right->addWidget(stackLabel);
    right->addWidget(PileAppels, 2);
    right->addWidget(LabelEtape);
    right->addLayout(steps_);
    callGuessing_ = new CallGuessing(this, right, replay_, buttonStyle_);
    connect(callGuessing_, &CallGuessing::promptChanged, this, [this] {
        showInstruction();
        changeQuietly(tree_->view(), [this] { tree_->show(replay_->instruction(), callGuessing_->isOn()); });
    });
    connect(callGuessing_, &CallGuessing::said, this, &ExecutionWindow::said);
    connect(callGuessing_, &CallGuessing::promptChanged, this, &ExecutionWindow::callGamesSwitched);

    // Beside the board, the tree above the procedure and the steps in two
    // rows.
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    layout_->setContentsMargins(6, 6, 6, 6);
    layout_->addWidget(tree_->view(), 1);
    layout_->addLayout(right, 1);
    QWidget *const buttons[] = {ReculeUneInstruction, AvanceUneInstruction, BoutonRetour, BoutonLectureInstructions};
    for (int i = 0; i < 4; ++i)
        steps_->addWidget(buttons[i], i / 2, i % 2);

    // Tab goes left to right through the steps, then the game, the listing,
    // the calls and the tree.
    setTabOrder(ReculeUneInstruction, AvanceUneInstruction);
    setTabOrder(AvanceUneInstruction, BoutonRetour);
    setTabOrder(BoutonRetour, BoutonLectureInstructions);
    setTabOrder(BoutonLectureInstructions, callGuessing_->firstControl());
    setTabOrder(callGuessing_->lastControl(), ChoixLangage);
    setTabOrder(ChoixLangage, ListeCode);
    setTabOrder(ListeCode, PileAppels);
    setTabOrder(PileAppels, tree_->view());
    fillListing();
    showWhoseRun();
}

QSize ExecutionWindow::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const Listing language : {Listing::PseudoCode, Listing::Python}) {
        for (const QString &line : listingLines(language, lessonListing()))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // The deepest calls of the replay, where their rows are longest.
        const hanoi::ExecutionTrace &trace = replay_->trace();
        for (std::uint32_t p = 0; p <= trace.count(); ++p) {
            const hanoi::CallsInProgress calls = trace.callsInProgress(p);
            if (calls.count < trace.discs())
                continue;
            for (int i = 0; i < calls.count; ++i)
                widest = std::max(widest, metrics.horizontalAdvance(frameText(calls.calls[i], language)));
            break;
        }
    }
    // The rows' margin (line numbers, the mark at work), their padding, the
    // list's frame and scroll bar, the view's margins.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int width = widest + (codeRows_ ? codeRows_->marginWidth(metrics) : 6 * metrics.averageCharWidth())
                      + 4 * metrics.averageCharWidth() + scrollBar + 4 + 12;
    const int height = 36 * metrics.lineSpacing();
    return QSize(width, height).expandedTo(layout_ ? layout_->totalMinimumSize() : QSize());
}

QWidget *ExecutionWindow::firstFocus() const
{
    if (!AvanceUneInstruction)
        return nullptr;
    return AvanceUneInstruction->isEnabled() ? AvanceUneInstruction : ReculeUneInstruction;
}

// The replay to instruction p, and the step said.
void ExecutionWindow::goAndSay(std::uint32_t p)
{
    replay_->goToInstruction(p);
    emit said(spokenStep());
}

void ExecutionWindow::followPlayer(const ReplayPlayer &player)
{
    connect(&player, &ReplayPlayer::stateChanged, this, [this, &player] { showPlaying(player.running()); });
}

void ExecutionWindow::showPlaying(bool running)
{
    playing_ = running;
    if (BoutonLectureInstructions)
        BoutonLectureInstructions->setText(running ? "Pause" : "Lecture");
}

QString ExecutionWindow::playInstruction()
{
    const std::uint32_t p = replay_->instruction();
    if (p >= replay_->trace().count())
        return {};
    replay_->goToInstruction(p + 1);
    return spokenStep();
}

void ExecutionWindow::goToEnd(bool end)
{
    replay_->goToInstruction(end ? replay_->trace().count() : 0);
    QString step = spokenStep();
    if (!step.isEmpty())
        step[0] = step[0].toLower();
    emit said((end ? QStringLiteral("Fin") : QString("D\u00e9but")) + colon() + ' ' + step);
}

bool ExecutionWindow::guessesCalls() const
{
    return callGuessing_ && callGuessing_->isOn();
}

void ExecutionWindow::stepInstruction(bool forward)
{
    const std::uint32_t p = replay_->instruction();
    if (forward ? p < replay_->trace().count() : p > 0)
        goAndSay(forward ? p + 1 : p - 1);
}

void ExecutionWindow::stepOver(bool forward)
{
    const hanoi::ExecutionTrace &trace = replay_->trace();
    const std::uint32_t p = replay_->instruction();
    if (trace.hasProgram()) {
        if (const std::optional<std::uint32_t> to = hanoi::programPositionOver(trace, p, forward))
            goAndSay(*to);
        return;
    }
    if (const std::optional<std::uint32_t> to = forward ? hanoi::stepOver(trace, p) : hanoi::stepOverBack(trace, p))
        goAndSay(*to);
}

void ExecutionWindow::stepOut(bool forward)
{
    const hanoi::ExecutionTrace &trace = replay_->trace();
    const std::uint32_t p = replay_->instruction();
    if (trace.hasProgram()) {
        if (const std::optional<std::uint32_t> to = hanoi::programPositionOut(trace, p, forward))
            goAndSay(*to);
        return;
    }
    if (const std::optional<std::uint32_t> to = forward ? hanoi::stepOut(trace, p) : hanoi::stepOutBack(trace, p))
        goAndSay(*to);
}

// "Ligne 3, si n = 1 alors : n = 4, la condition est fausse."; while the
// pupil is to guess the call, the question and what to type, never the
// answer.
QString ExecutionWindow::spokenStep() const
{
    if (replay_->trace().hasProgram())
        return spokenText(QString::fromStdString(hanoi::programPositionText(replay_->trace(), replay_->instruction())));
    QString prompt = callGuessing_ ? callGuessing_->prompt() : QString();
    if (!prompt.isEmpty())
        prompt += QStringLiteral(" Tapez la source puis le transit.");
    return spokenInstruction(replay_->trace(), replay_->instruction(), listing(), lines_, prompt);
}

bool ExecutionWindow::keyPressed(const QKeyEvent &key)
{
    if (!tree_ || !isVisible())
        return false;
    if (callGuessing_->keyPressed(key))
        return true;
    if (key.key() != Qt::Key_Right && key.key() != Qt::Key_Left)
        return false;
    const bool forward = key.key() == Qt::Key_Right;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier)
        stepOver(forward);
    else if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        stepOut(forward);
    else
        return false;
    return true;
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
    if (replay_->trace().hasProgram()) {
        LabelEtape->setText(QString::fromStdString(hanoi::programPositionText(replay_->trace(), replay_->instruction())));
        return;
    }
    const QString prompt = callGuessing_->prompt();
    LabelEtape->setText(prompt.isEmpty() ? instructionText(replay_->trace(), replay_->instruction(), listing())
                                         : prompt);
}

bool ExecutionWindow::keepsKey(const QWidget *focused, const QKeyEvent &key) const
{
    // Home and End go to a list's first and last rows, the drop-down's
    // first and last items.
    if (tree_ && (key.key() == Qt::Key_Home || key.key() == Qt::Key_End))
        return focused == tree_->view() || focused == ListeCode || focused == PileAppels || focused == ChoixLangage;
    const bool arrow = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right;
    return tree_ && focused == tree_->view() && arrow && !(key.modifiers() & Qt::ShiftModifier);
}

void ExecutionWindow::showEvent(QShowEvent *event)
{
    showPosition();
    QWidget::showEvent(event);
    emit shownChanged(true);
}

void ExecutionWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit shownChanged(false);
}

QStringList ExecutionWindow::lessonListing()
{
    return procedureListing(readText(kRecursivite.text));
}

Listing ExecutionWindow::listing() const
{
    return ChoixLangage && ChoixLangage->currentIndex() == 1 ? Listing::Python : Listing::PseudoCode;
}

// What a screen reader says of a row: the line and its state for the
// listing ("ligne 8, en cours : deplace(source, but) ;"), the call and its
// place for the calls in progress ("appel 2 sur 3 : hanoi(n = 3, ...),
// ligne 9").
QString ExecutionWindow::describeRow(const QListWidget *list, int row) const
{
    const QListWidgetItem *item = list->item(row);
    if (!item)
        return {};
    if (list == ListeCode)
        return spokenText(listingRowText(row, item->text(), row == codeRows_->runningRow(),
                                         returning()));
    return spokenText(callRowText(row, list->count(), item->text()));
}

void ExecutionWindow::fillListing()
{
    const hanoi::ExecutionTrace &trace = replay_->trace();
    listedProgram_ = trace.hasProgram();
    listedRecording_ = replay_->recordings();
    changeQuietly(ListeCode, [this, &trace] {
        if (listedProgram_) {
            lines_.clear();
            for (const std::string &line : trace.programLines())
                lines_.push_back(QString::fromStdString(line).replace('\t', QStringLiteral("    ")));
        } else {
            lines_ = listingLines(listing(), lessonListing());
        }
        fillListingRows(ListeCode, lines_, [this](int row) { return describeRow(ListeCode, row); });
    });
}

void ExecutionWindow::showWhoseRun()
{
    const bool program = listedProgram_;
    setWindowTitle(QString("Pilorine ") + QChar(0x2014)
                   + (program ? " ex\u00e9cution de mon programme" : " ex\u00e9cution de hanoi"));
    const QString name = program ? QStringLiteral("Mon programme") : QStringLiteral("Proc\u00e9dure hanoi");
    ListeCode->setAccessibleName(name);
    codeLabel_->setText(name);
    // A pupil's program is the Python they wrote, with calls of their own:
    // no language to choose (the choice kept for the procedure), no call to
    // guess.
    setEnabledKeepingFocusOnPage(ChoixLangage, !program);
    ChoixLangage->setVisible(!program);
    languageLabel_->setVisible(!program);
    callGuessing_->setAvailable(!program);
}

// Whether the row at work is a return, marked "↩".
bool ExecutionWindow::returning() const
{
    const hanoi::ExecutionTrace &trace = replay_->trace();
    const std::uint32_t p = replay_->instruction();
    if (trace.hasProgram()) {
        const int i = trace.programStepAt(p);
        return i >= 0 && trace.programSteps()[std::size_t(i)].kind == hanoi::ProgramStep::Kind::Return;
    }
    return trace.at(p).kind == hanoi::Instruction::End;
}

void ExecutionWindow::showPosition()
{
    if (!tree_)
        return;
    const hanoi::ExecutionTrace &trace = replay_->trace();
    const std::uint32_t p = replay_->instruction();
    if (trace.hasProgram() != listedProgram_ || (listedProgram_ && listedRecording_ != replay_->recordings())) {
        fillListing();
        showWhoseRun();
    }

    // The line at work and the calls in progress, outermost first.
    const WorkAt work = workAt(trace, p, listing());
    const int line = work.line;
    const QStringList &calls = work.calls;
    showRunningRow(ListeCode, codeRows_, line - 1, returning());

    // The tree's current row and the calls in progress change with their
    // selection models silent, also in the view the pupil is in.
    changeQuietly(PileAppels, [&] {
        showCallRows(PileAppels, calls, [this](int row) { return describeRow(PileAppels, row); });
    });
    showRunningRow(PileAppels, stackRows_, int(calls.size()) - 1, false);

    callGuessing_->showPosition();
    showInstruction();
    setEnabledKeepingFocusOnPage(ReculeUneInstruction, p > 0);
    setEnabledKeepingFocusOnPage(AvanceUneInstruction, p < trace.count());
    setEnabledKeepingFocusOnPage(BoutonRetour, trace.hasProgram() ? hanoi::programPositionOut(trace, p, true).has_value()
                                                                   : hanoi::stepOut(trace, p).has_value());

    changeQuietly(tree_->view(), [&] { tree_->show(p, callGuessing_->isOn()); });
}
