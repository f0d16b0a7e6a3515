// How Pilorine's start-up, manual moves and replay steps compare with the
// toolkit's own baseline, measured in the same run.

#include "iguhanoi.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

int windowWidgetCount = 0;

// Runs the probe in a fresh process and returns its measurement in seconds.
double probe(const std::string &arguments)
{
    const std::string command = std::string(PILORINE_STARTUP_PROBE) + " " + arguments;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    long long ns = -1;
    if (std::fscanf(pipe, "%lld", &ns) != 1)
        ns = -1;
    pclose(pipe);
    return ns / 1e9;
}

void runProbe(benchmark::State &state, const std::string &arguments)
{
    for (auto _ : state) {
        const double seconds = probe(arguments);
        if (seconds < 0) {
            state.SkipWithError("the start-up probe failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void StartupBareWindow(benchmark::State &state)
{
    runProbe(state, "bare " + std::to_string(windowWidgetCount));
}

void StartupPilorine(benchmark::State &state) { runProbe(state, "pilorine"); }

// A click and the repaint it causes.
void clickAndPaint(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void ClickOnEmptyHandler(benchmark::State &state)
{
    QMainWindow window;
    auto *button = new QPushButton("Rien", &window);
    QObject::connect(button, &QPushButton::clicked, [] {});
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        clickAndPaint(button);
}

void ManualMove(benchmark::State &state)
{
    TForm1 form;
    form.show();
    form.MenuModeManuelClick();
    QCoreApplication::processEvents();
    // Disc 1 back and forth between towers 1 and 2, 2 and 1: always legal.
    auto *there = form.findChild<QPushButton *>("ButtonMvt12");
    auto *back = form.findChild<QPushButton *>("ButtonMvt21");
    bool forward = true;
    for (auto _ : state) {
        clickAndPaint(forward ? there : back);
        forward = !forward;
    }
    if (form.board().HAUTEUR[1] + form.board().HAUTEUR[2] != 4)
        state.SkipWithError("the moves did not happen");
}

void AutomaticStep(benchmark::State &state)
{
    TForm1 form;
    form.show();
    form.findChild<QComboBox *>("NbDisques")->setCurrentIndex(8);
    form.NbDisquesChange();
    form.MenuModeAutomaticClick();
    QCoreApplication::processEvents();
    auto *avance = form.findChild<QPushButton *>("AvanceUnMvt");
    auto *recule = form.findChild<QPushButton *>("ReculeUnMvt");
    clickAndPaint(avance);  // away from the start, so both buttons work
    bool forward = true;
    for (auto _ : state) {
        clickAndPaint(forward ? avance : recule);
        forward = !forward;
    }
    if (form.film().PTMVT < 1 || form.film().PTMVT > 2)
        state.SkipWithError("the steps did not happen");
}

// Prints each measurement as usual, then the ratios the README reports.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        ratio("start-up", "StartupPilorine", "StartupBareWindow", 1.3);
        ratio("manual move", "ManualMove", "ClickOnEmptyHandler", 3.0);
        ratio("automatic step", "AutomaticStep", "ClickOnEmptyHandler", 3.0);
    }

private:
    void ratio(const char *what, const std::string &measured, const std::string &baseline, double aim)
    {
        const auto m = find(measured), b = find(baseline);
        if (m < 0 || b <= 0)
            return;
        std::printf("%-15s %6.2fx its baseline (aim: within %.1fx)\n", what, m / b, aim);
    }
    double find(const std::string &prefix) const
    {
        for (const auto &[name, time] : seconds_)
            if (name.rfind(prefix, 0) == 0)
                return time;
        return -1;
    }
    std::map<std::string, double> seconds_;
};

}  // namespace

BENCHMARK(StartupBareWindow)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(StartupPilorine)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickOnEmptyHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK(ManualMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutomaticStep)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    {
        TForm1 form;
        windowWidgetCount = form.findChildren<QWidget *>().size();
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
