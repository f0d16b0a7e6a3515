// The pupil's program (FenetreProgramme): the editor where they write the
// procedure in Python, the commands that run and stop it, the verdict, and
// what the program printed. A view docked in the main window; its contents
// are made when it is first shown or run.
#pragma once

#include "program_run.h"
#include "types.h"
#include "widgets/docked_view.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ProgramEditor;
class ProgramProcess;
class PupilSettings;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class ProgramWindow : public DockedView {
    Q_OBJECT

public:
    // `discs` gives the number of discs a run starts from. The text is kept
    // in `settings` from one run of Pilorine to the next.
    ProgramWindow(QWidget *mainWindow, PupilSettings &settings, std::function<hanoi::DISQUE()> discs);
    ~ProgramWindow() override;

    // Wide enough for a line of 64 characters of the editor's font.
    QSize sizeHint() const override;
    // The editor.
    QWidget *firstFocus() const override;

    // Runs the editor's text, as "Exécuter" does, while it may.
    void run();
    // Ends the run under way, as "Arrêter" does.
    void stop();
    // F8: the cursor to the line at fault, and it said.
    void goToFaultLine();

    // Replaces the editor's text with the file's, if it is UTF-8 text; else
    // says why not and leaves the text. Says whether it opened it.
    bool openFile(const QString &path);
    bool saveFile(const QString &path);

    ProgramEditor *editor();
    ProgramProcess *process();
    bool running() const;

signals:
    // A run made moves, from n discs on tower 1: the film to show, with the
    // run step by step and the lines of the program that ran.
    void filmMade(hanoi::DISQUE n, const std::vector<hanoi::MVT> &moves,
                  const std::vector<hanoi::ProgramStep> &steps, const QStringList &lines);
    // A run is over, whatever it did.
    void runFinished();
    // What an action did, for a screen reader.
    void said(const QString &text);

protected:
    void createContents() override;
    bool contentsMade() const override { return EditeurProgramme != nullptr; }
    // Closing the view ends what runs in it.
    void closed() override;
    // The views' text size: the editor and the output keep their fixed
    // pitch at the view's size.
    void changeEvent(QEvent *event) override;

private:
    void fitFixedFont();
    void showRunning(bool running);
    void showVerdict();
    void askOpen();
    void askSave();
    void setMessage(const QString &text);

    QWidget *mainWindow_;  // whose font the views' text size is a share of
    PupilSettings &settings_;
    std::function<hanoi::DISQUE()> discs_;
    ProgramEditor *EditeurProgramme = nullptr;
    QPushButton *BoutonOuvrirProgramme = nullptr;
    QPushButton *BoutonEnregistrerProgramme = nullptr;
    QPushButton *BoutonExecuterProgramme = nullptr;
    QPushButton *BoutonArreterProgramme = nullptr;
    QLabel *LabelProgramme = nullptr;
    QPlainTextEdit *SortieProgramme = nullptr;
    ProgramProcess *process_ = nullptr;
    QString lastFolder_;
    QString ranText_;  // the program of the last run
    QElapsedTimer sinceRun_;  // since "Exécution…" was said
};
