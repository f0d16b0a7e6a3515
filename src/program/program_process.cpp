#include "program/program_process.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The runner travels in the program's resources (program.qrc).
QString runnerSource()
{
    QFile file(QStringLiteral(":/program/pilorine_runner.py"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

ProgramProcess::ProgramProcess(QObject *parent) : QObject(parent), python_(findPython())
{
    wallClock_ = new QTimer(this);
    wallClock_->setSingleShot(true);
    connect(wallClock_, &QTimer::timeout, this, [this] { stop(hanoi::ProgramRun::Stop::Time); });
}

// Children killed and not yet reaped are waited for here, the program or
// its view closing: killed, they end at once.
ProgramProcess::~ProgramProcess()
{
    for (QProcess *child : findChildren<QProcess *>()) {
        child->disconnect(this);
        child->kill();
        child->waitForFinished(1000);
    }
}

QString ProgramProcess::findPython()
{
    QString found = QStandardPaths::findExecutable(QStringLiteral("python3"));
#ifdef Q_OS_WIN
    // Windows' installer names it python.exe.
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(QStringLiteral("python"));
#endif
    return found;
}

void ProgramProcess::start(hanoi::DISQUE n, const QString &source, const hanoi::ProgramLimits &limits)
{
    if (child_ || python_.isEmpty())
        return;
    discs_ = n;
    run_ = std::make_unique<hanoi::ProgramRun>(n, limits);
    child_ = new QProcess(this);
    child_->setProcessChannelMode(QProcess::SeparateChannels);
    // Its stderr says only what the runner itself could not catch; the
    // verdict then comes from its exit.
    child_->setStandardErrorFile(QProcess::nullDevice());
    connect(child_, &QProcess::readyReadStandardOutput, this, &ProgramProcess::readLines);
    connect(child_, &QProcess::finished, this, &ProgramProcess::childEnded);
    connect(child_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            childEnded(-1, QProcess::CrashExit);
    });
    // -I: no PYTHON* variable, user site-packages or current folder changes
    // what runs. The runner is given on the command line (16 KB, well below
    // Windows' 32 K characters), so nothing is written to disc.
    child_->start(python_, {QStringLiteral("-I"), QStringLiteral("-c"), runnerSource()});
    if (!child_)
        return;  // it could not start: the run has ended, its verdict said
    QByteArray request = QByteArray::fromStdString(hanoi::programRequest(n, source.toStdString(), limits));
    request += '\n';
    child_->write(request);
    child_->closeWriteChannel();
    wallClock_->start(wallLimitMs_ ? wallLimitMs_ : limits.seconds * 1000);
    emit started();
}

void ProgramProcess::readLines()
{
    if (!child_)
        return;
    while (child_->canReadLine()) {
        QByteArray line = child_->readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        run_->readLine(line.toStdString());
        if (run_->finished())
            break;
    }
    const std::string out = run_->takeOutput();
    if (!out.empty())
        emit printed(QString::fromStdString(out));
    if (run_->finished())
        end();
}

void ProgramProcess::childEnded(int exitCode, QProcess::ExitStatus status)
{
    if (!child_)
        return;
    // Its last lines may still wait in the pipe; a line cut short is read
    // as it is.
    readLines();
    if (!child_)
        return;
    const QByteArray rest = child_->readAll();
    if (!rest.isEmpty())
        run_->readLine(rest.toStdString());
    if (!run_->finished())
        run_->childEnded(exitCode, status == QProcess::CrashExit);
    end();
}

void ProgramProcess::stop(hanoi::ProgramRun::Stop why)
{
    if (!child_)
        return;
    run_->stop(why);
    end();
}

// The run is over: the child, if still there, is killed and forgotten (it
// is deleted once it has ended, never waited for here).
void ProgramProcess::end()
{
    wallClock_->stop();
    QProcess *child = child_;
    child_ = nullptr;
    child->disconnect(this);
    if (child->state() != QProcess::NotRunning) {
        connect(child, &QProcess::finished, child, &QObject::deleteLater);
        child->kill();
    } else {
        child->deleteLater();
    }
    const std::string out = run_->takeOutput();
    if (!out.empty())
        emit printed(QString::fromStdString(out));
    emit finished();
}
