// The pupil's program run by the system's Python 3 in a child process,
// under our runner, which speaks JSON lines over a pipe. Nothing here
// waits on the child: its lines are read as they come, and whatever it does
// (a crash, an endless loop, a memory bomb) ends the child, not Pilorine.
#pragma once

#include "program_run.h"
#include "types.h"

#include <QObject>
#include <QProcess>
#include <QString>

#include <memory>

class QTimer;

class ProgramProcess : public QObject {
    Q_OBJECT

public:
    explicit ProgramProcess(QObject *parent);
    ~ProgramProcess() override;

    // The Python 3 interpreter found on this system, or empty.
    static QString findPython();
    bool available() const { return !python_.isEmpty(); }
    // For the tests: another interpreter, or none.
    void usePython(const QString &program) { python_ = program; }

    // Runs `source` against n discs on tower 1. Does nothing while a run is
    // under way or without Python.
    void start(hanoi::DISQUE n, const QString &source, const hanoi::ProgramLimits &limits = {});
    bool running() const { return child_ != nullptr; }
    // The child's process id while it runs, else 0.
    qint64 processId() const { return child_ ? child_->processId() : 0; }
    // Ends the run under way, for `why`; the child is killed at once.
    void stop(hanoi::ProgramRun::Stop why);

    // The last run, once started (its moves, its verdict once finished).
    const hanoi::ProgramRun *run() const { return run_.get(); }
    hanoi::DISQUE discs() const { return discs_; }

    // How long a program may run, by the clock on the wall: the runner
    // counts its CPU time, this catches a program that sleeps or waits.
    void setWallLimitMs(int ms) { wallLimitMs_ = ms; }

signals:
    void started();
    // What the program printed since the last time.
    void printed(const QString &text);
    // The run is over: run() has its verdict.
    void finished();

private:
    void readLines();
    void childEnded(int exitCode, QProcess::ExitStatus status);
    void end();

    QString python_;
    QProcess *child_ = nullptr;
    QTimer *wallClock_ = nullptr;  // runs only while a program runs
    std::unique_ptr<hanoi::ProgramRun> run_;
    hanoi::DISQUE discs_ = 0;
    int wallLimitMs_ = 0;
};
