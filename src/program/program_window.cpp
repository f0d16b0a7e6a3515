/*
 * Lets a pupil write, open, save and run a Python program in a docked view, and reports what came
 * of it. The widgets and the process are made once, by createContents(), which the public actions
 * that need them call first. A run goes from run() to the process, whose printed signal fills the
 * output and whose finished signal leads to showVerdict(). Stopping the run or closing the view
 * only asks the process to stop, so the verdict comes by that same path. The text and the last
 * folder are kept in the settings.
 */
#include "program/program_window.h"

#include "platform/pupil_settings.h"
#include "program/program_editor.h"
#include "program/program_process.h"
#include "program/program_texts.h"
#include "speech/announcer.h"
#include "typography/french_typography.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStyle>
#include <QStringDecoder>
#include <QTextBlock>

#include <algorithm>

namespace {

// What pupils have already saved is found again by these two keys: renaming one loses it.
const char *const kTextKey = "programme/texte";
const char *const kFolderKey = "programme/dossier";
// In bytes; a file of exactly this size is still opened.
constexpr qint64 kLargestFile = 1024 * 1024;
// Past this count the oldest lines are dropped, so a program that prints without end doesn't fill
// the memory.
constexpr int kOutputLines = 1000;
// The editor's line, in characters, that the view asks room for.
constexpr int kLineWidth = 64;
// How long a screen reader takes to say "Exécution…".
constexpr qint64 kRunningHeardMs = 1500;

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &tip = {})
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

}  // namespace

// Makes no contents: the widgets and process_ stay null until createContents(). `discs` is kept
// and called at each run, so a run takes the number chosen at that moment. `settings` is held by
// reference and must outlive the view.
ProgramWindow::ProgramWindow(QWidget *mainWindow, PupilSettings &settings, std::function<hanoi::DISQUE()> discs)
    : DockedView(mainWindow), mainWindow_(mainWindow), settings_(settings), discs_(std::move(discs))
{
    setObjectName("FenetreProgramme");
    setWindowTitle(QString::fromUtf8("Pilorine — mon programme"));
    askForAccessibleRole(this, AccessibleRole::View);
}

ProgramWindow::~ProgramWindow() = default;

void ProgramWindow::createContents()
{
    // The editor's pointer tells that the contents exist, so calling this again costs nothing and
    // connects nothing twice.
    if (EditeurProgramme)
        return;
    process_ = new ProgramProcess(this);

    BoutonOuvrirProgramme = button(this, "BoutonOuvrirProgramme", QString::fromUtf8("Ouvrir…"), "Ctrl+O");
    BoutonEnregistrerProgramme =
        button(this, "BoutonEnregistrerProgramme", QString::fromUtf8("Enregistrer sous…"), "Ctrl+S");
    BoutonExecuterProgramme = button(this, "BoutonExecuterProgramme", QString::fromUtf8("Exécuter"), "F5, Ctrl+R");
    BoutonArreterProgramme = button(this, "BoutonArreterProgramme", QString::fromUtf8("Arrêter"));
    EditeurProgramme = new ProgramEditor(this);
    LabelProgramme = new QLabel(this);
    LabelProgramme->setObjectName("LabelProgramme");
    LabelProgramme->setWordWrap(true);
    // A verdict or a file name may hold "<" or "&": as plain text they are shown as they are, not
    // read as markup.
    LabelProgramme->setTextFormat(Qt::PlainText);
    LabelProgramme->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *sortieLabel = new QLabel(QString::fromUtf8("Ce que le programme a écrit (print)") + colon(), this);
    SortieProgramme = new QPlainTextEdit(this);
    SortieProgramme->setObjectName("SortieProgramme");
    SortieProgramme->setReadOnly(true);
    SortieProgramme->setMaximumBlockCount(kOutputLines);
    // Both text areas must exist by now, since this sets the font of each.
    fitFixedFont();
    SortieProgramme->setAccessibleName("Sortie du programme");
    sortieLabel->setBuddy(SortieProgramme);

    auto *commands = new QHBoxLayout;
    commands->addWidget(BoutonOuvrirProgramme);
    commands->addWidget(BoutonEnregistrerProgramme);
    commands->addStretch(1);
    commands->addWidget(BoutonExecuterProgramme);
    commands->addWidget(BoutonArreterProgramme);
    auto *column = new QVBoxLayout(this);
    column->addLayout(commands);
    column->addWidget(EditeurProgramme, 3);
    column->addWidget(LabelProgramme);
    column->addWidget(sortieLabel);
    column->addWidget(SortieProgramme, 1);
    // Tab goes from the editor to running and stopping, then to the file commands and the output,
    // which isn't the order on screen.
    setTabOrder(EditeurProgramme, BoutonExecuterProgramme);
    setTabOrder(BoutonExecuterProgramme, BoutonArreterProgramme);
    setTabOrder(BoutonArreterProgramme, BoutonOuvrirProgramme);
    setTabOrder(BoutonOuvrirProgramme, BoutonEnregistrerProgramme);
    setTabOrder(BoutonEnregistrerProgramme, SortieProgramme);

    const QVariant kept = settings_.value(kTextKey);
    // Without a kept string the pupil gets the frame to complete; a kept empty string stays empty.
    // The text is set before contentsChanged is connected, so loading it writes nothing back.
    EditeurProgramme->setPlainText(kept.typeId() == QMetaType::QString ? kept.toString() : firstProgramText());
    lastFolder_ = settings_.value(kFolderKey).toString();
    // In the settings object at once; its file is written at its own pace
    // and when Pilorine quits.
    connect(EditeurProgramme->document(), &QTextDocument::contentsChanged, this,
            [this] { settings_.setValue(kTextKey, EditeurProgramme->toPlainText()); });

    connect(BoutonExecuterProgramme, &QPushButton::clicked, this, &ProgramWindow::run);
    connect(BoutonArreterProgramme, &QPushButton::clicked, this, &ProgramWindow::stop);
    connect(BoutonOuvrirProgramme, &QPushButton::clicked, this, &ProgramWindow::askOpen);
    connect(BoutonEnregistrerProgramme, &QPushButton::clicked, this, &ProgramWindow::askSave);
    connect(process_, &ProgramProcess::printed, this, [this](const QString &text) {
        // A cursor of its own, put at the end, keeps the output in order wherever the pupil has
        // clicked in it. insertText() adds no line break, so a piece that stops in mid-line is
        // continued by the next.
        QTextCursor end(SortieProgramme->document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
        SortieProgramme->ensureCursorVisible();
    });
    connect(process_, &ProgramProcess::finished, this, &ProgramWindow::showVerdict);

    const auto shortcut = [this](const QKeySequence &keys, auto slot) {
        auto *s = new QShortcut(keys, this, slot);
        // Active while the focus is in this view or a child of it, so Escape or Ctrl+S pressed
        // elsewhere in the main window isn't taken here.
        s->setContext(Qt::WidgetWithChildrenShortcut);
    };
    shortcut(Qt::Key_F5, [this] { run(); });
    shortcut(Qt::CTRL | Qt::Key_R, [this] { run(); });
    shortcut(Qt::Key_F8, [this] { goToFaultLine(); });
    shortcut(Qt::CTRL | Qt::Key_O, [this] { askOpen(); });
    shortcut(Qt::CTRL | Qt::Key_S, [this] { askSave(); });
    shortcut(Qt::Key_Escape, [this] { close(); });

    showRunning(false);
    if (!process_->available())
        setMessage(pythonMissingText());
}

ProgramEditor *ProgramWindow::editor()
{
    createContents();
    return EditeurProgramme;
}

ProgramProcess *ProgramWindow::process()
{
    createContents();
    return process_;
}

bool ProgramWindow::running() const
{
    // process_ is null until the contents are made: a view not yet opened runs nothing.
    return process_ && process_->running();
}

QSize ProgramWindow::sizeHint() const
{
    QSize size = DockedView::sizeHint();
    if (EditeurProgramme) {
        const QMargins margins = layout()->contentsMargins();
        // Room for the text, the line numbers, the frame on both sides and the scroll bar. With an
        // "x" 8 pixels wide, the text alone asks for 64 * 8 = 512.
        const int line = EditeurProgramme->fontMetrics().horizontalAdvance(QString(kLineWidth, 'x'))
                         + EditeurProgramme->lineNumberWidth() + 2 * EditeurProgramme->frameWidth()
                         + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        size.setWidth(std::max(size.width(), line + margins.left() + margins.right()));
    }
    return size;
}

QWidget *ProgramWindow::firstFocus() const
{
    return EditeurProgramme;
}

void ProgramWindow::closed()
{
    // The stop takes effect before the call returns: showVerdict() has then run, while the view is
    // closing.
    if (running())
        process_->stop(hanoi::ProgramRun::Stop::ViewClosed);
}

void ProgramWindow::changeEvent(QEvent *event)
{
    DockedView::changeEvent(event);
    // Before the contents are made there is nothing to fit; createContents() does it then.
    if (event->type() == QEvent::FontChange && EditeurProgramme)
        fitFixedFont();
}

// The system's fixed-pitch font at the view's size, 10 points at least at
// the window's.
void ProgramWindow::fitFixedFont()
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFont shown = font();
    const QFont window = mainWindow_->font();
    // A QFont gives its size in points or in pixels, the other being -1, so the two fonts are
    // compared in a unit both have; failing that, the scale is 1.
    const qreal scale = shown.pointSizeF() > 0 && window.pointSizeF() > 0 ? shown.pointSizeF() / window.pointSizeF()
                        : shown.pixelSize() > 0 && window.pixelSize() > 0
                            ? qreal(shown.pixelSize()) / window.pixelSize()
                            : 1.0;
    // The minimum applies before the scale. With a fixed font of 9 points, a window at 10 and a
    // view at 15, 9 is raised to 10, then multiplied by 1.5: 15 points.
    fixed.setPointSizeF(std::max<qreal>(fixed.pointSizeF(), 10) * scale);
    EditeurProgramme->setFont(fixed);
    SortieProgramme->setFont(fixed);
    // sizeHint() depends on the editor's font, so the layout has to ask for it again.
    updateGeometry();
}

void ProgramWindow::showRunning(bool running)
{
    // "Exécuter" and "Arrêter" are never enabled together, and without Python the first stays
    // disabled under a caption that says why.
    const bool python = process_->available();
    BoutonExecuterProgramme->setText(python ? QString::fromUtf8("Exécuter") : pythonMissingCaption());
    BoutonExecuterProgramme->setEnabled(python && !running);
    BoutonArreterProgramme->setEnabled(running);
    // The focus stays in the view: on "Arrêter" while it runs, back on
    // "Exécuter" once over, if it was on the button disabled.
    if (running && BoutonExecuterProgramme->hasFocus())
        BoutonArreterProgramme->setFocus();
    else if (!running && BoutonArreterProgramme->hasFocus())
        BoutonExecuterProgramme->setFocus();
}

void ProgramWindow::setMessage(const QString &text)
{
    // Text and accessible name change together, or a screen reader would read out an old message.
    LabelProgramme->setText(text);
    LabelProgramme->setAccessibleName(text);
}

void ProgramWindow::run()
{
    createContents();
    // Asked again at each run, since usePython() may have changed the interpreter after the
    // buttons were last set.
    if (!process_->available()) {
        showRunning(false);
        setMessage(pythonMissingText());
        emit said(pythonMissingText());
        return;
    }
    if (process_->running())
        return;
    // The last run's mark and output go first, so that what is shown belongs to this run.
    EditeurProgramme->markFaultLine(0);
    SortieProgramme->clear();
    ranText_ = EditeurProgramme->toPlainText();  // the lines its steps name, whatever is typed meanwhile
    // If Python can't be launched, showVerdict() may run before this returns. Going on would then
    // cover its verdict with "Exécution…" and enable "Arrêter" with nothing to stop.
    process_->start(discs_(), ranText_);
    if (!process_->running())
        return;  // it ended as it started: its verdict is shown
    showRunning(true);
    setMessage(runningText());
    sinceRun_.start();
    emit said(runningText());
}

void ProgramWindow::stop()
{
    if (running())
        process_->stop(hanoi::ProgramRun::Stop::Button);
}

void ProgramWindow::showVerdict()
{
    // run() isn't null here: start() makes it before the process can emit finished. The next
    // start() replaces it, so a slot called from here must not start a run while `r` is in use.
    const hanoi::ProgramRun &r = *process_->run();
    showRunning(false);
    const QString verdict = QString::fromStdString(r.verdict());
    const QString python = QString::fromStdString(r.pythonLine());
    setMessage(python.isEmpty() ? verdict : verdict + '\n' + python);
    EditeurProgramme->markFaultLine(r.faultLine(), r.faultColumn());
    if (!r.moves().empty())
        emit filmMade(process_->discs(), r.moves(), r.steps(), ranText_.split('\n'));
    // A verdict sent right after "Exécution…" cuts it off before a screen
    // reader has said it: the verdict then says it again first.
    const bool quick = sinceRun_.isValid() && sinceRun_.elapsed() < kRunningHeardMs;
    // After 400 ms both are said, "Exécution…" then the verdict; after 3 seconds the verdict
    // alone. Python's own line is shown in the label but not said.
    emit said(quick ? runningText() + ' ' + verdict : verdict);
    // Comes last, once the buttons, the message, the mark and the film are up to date.
    emit runFinished();
}

void ProgramWindow::goToFaultLine()
{
    createContents();
    if (!EditeurProgramme->goToFaultLine()) {
        emit said(noFaultLineText());
        return;
    }
    EditeurProgramme->setFocus();
    // Reads the line under the cursor, which goToFaultLine() has just moved to the fault.
    emit said(faultLineText(EditeurProgramme->faultLine(), EditeurProgramme->textCursor().block().text()));
}

bool ProgramWindow::openFile(const QString &path)
{
    createContents();
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    // Each check comes before the editor is touched, so a refused file leaves the pupil's text as
    // it was.
    if (!file.open(QIODevice::ReadOnly)) {
        setMessage(fileUnreadableText(name, file.errorString()));
        emit said(LabelProgramme->text());
        return false;
    }
    // Checked before reading, so a huge file isn't loaded just to be refused.
    if (file.size() > kLargestFile) {
        setMessage(fileTooLargeText(name));
        emit said(LabelProgramme->text());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading fails midway; without this test, part of a
    // file could replace the program.
    if (file.error() != QFileDevice::NoError) {
        setMessage(fileUnreadableText(name, file.errorString()));
        emit said(LabelProgramme->text());
        return false;
    }
    // The bytes are the whole file: being stateless, the decoder counts a character cut short at
    // the end as an error instead of waiting for the rest. hasError() has its answer once the
    // result has been turned into a QString.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // A NUL is no part of a program's text either.
    if (utf8.hasError() || bytes.contains('\0')) {
        setMessage(fileNotUtf8Text(name));
        emit said(LabelProgramme->text());
        return false;
    }
    // A byte order mark still there after decoding would otherwise become the program's first
    // character.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // One step of undo: "Annuler" gives the text back.
    QTextCursor all(EditeurProgramme->document());
    // Done through a cursor because setPlainText() would clear the undo history.
    all.select(QTextCursor::Document);
    all.insertText(text);
    EditeurProgramme->moveCursor(QTextCursor::Start);
    lastFolder_ = QFileInfo(path).absolutePath();
    settings_.setValue(kFolderKey, lastFolder_);
    setMessage(fileOpenedText(name));
    emit said(LabelProgramme->text());
    return true;
}

bool ProgramWindow::saveFile(const QString &path)
{
    createContents();
    const QString name = QFileInfo(path).fileName();
    // QSaveFile writes to a temporary file that takes the old one's place at commit(), so a failed
    // save leaves the old file whole.
    QSaveFile file(path);
    QByteArray bytes = EditeurProgramme->toPlainText().toUtf8();
    // The final line break goes to the file, not to the editor; an empty program is saved as a
    // single line break.
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        setMessage(fileNotSavedText(name, file.errorString()));
        emit said(LabelProgramme->text());
        return false;
    }
    lastFolder_ = QFileInfo(path).absolutePath();
    settings_.setValue(kFolderKey, lastFolder_);
    setMessage(fileSavedText(name));
    emit said(LabelProgramme->text());
    return true;
}

void ProgramWindow::askOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, QString::fromUtf8("Ouvrir un programme"), lastFolder_,
                                                      QString::fromUtf8("Programmes Python (*.py)"));
    // An empty path means the dialog was cancelled: the text and the message stay.
    if (!path.isEmpty())
        openFile(path);
}

void ProgramWindow::askSave()
{
    QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8("Enregistrer le programme"), lastFolder_,
                                                QString::fromUtf8("Programmes Python (*.py)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".py");
    saveFile(path);
}
