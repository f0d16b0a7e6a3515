// Wall time of one user action, repaint included, beside an empty click in
// the same window, timed in-process by Google Benchmark. Run with
// --benchmark_repetitions and --benchmark_enable_random_interleaving (as
// scripts/bench.sh does): the ratios are then printed per repetition pair,
// as minimum, median and maximum.

#include "window/iguhanoi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

void clickAndPaint(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The Pilorine window, with one extra button whose handler does nothing.
struct Window {
    Window()
    {
        // Drawn like every button of the window.
        empty = new QPushButton("Rien", form.findChild<QWidget *>("ClientArea"));
        empty->setStyle(form.findChild<QPushButton *>("ButtonMvt12")->style());
        empty->setGeometry(20, 20, 80, 25);
        QObject::connect(empty, &QPushButton::clicked, [] {});
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window was not shown");
    }
    QPushButton *button(const char *name) { return form.findChild<QPushButton *>(name); }
    // The graph of positions shown, caught up with the game.
    void showGraph()
    {
        QTest::mouseClick(button("BoutonGraphe"), Qt::LeftButton);
        QWidget *graph = form.findChild<QWidget *>("FenetreGraphe");
        if (!QTest::qWaitForWindowExposed(graph))
            qFatal("the graph window was not shown");
        // The pupil plays on in the main window.
        QApplication::setActiveWindow(&form);
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the main window did not become active again");
        QCoreApplication::processEvents();
    }
    void replay(int discs)
    {
        form.findChild<QComboBox *>("NbDisques")->setCurrentIndex(discs - 1);
        form.NbDisquesChange();
        form.MenuModeAutomaticClick();
        QCoreApplication::processEvents();
    }
    TForm1 form;
    QPushButton *empty;
};

void EmptyClick(benchmark::State &state)
{
    Window w;
    for (auto _ : state)
        clickAndPaint(w.empty);
}

// A pupil's settings file of about 20 MB (the program's two keys among
// 200,000 others), read by the windows made while it lives; then the usual
// settings again.
class LargeSettings {
public:
    LargeSettings()
    {
        QByteArray text = "[animation]\ndisques=true\n[lecture]\nvitesse=2\n[autres]\n";
        const QByteArray filler(88, 'x');
        for (int i = 0; i < 200000; ++i)
            text += "cle" + QByteArray::number(i).rightJustified(6, '0') + '=' + filler + '\n';
        QFile file(dir_.filePath("Pilorine/Pilorine.conf"));
        if (!QDir().mkpath(dir_.filePath("Pilorine")) || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("the large settings file could not be written");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    ~LargeSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

private:
    QTemporaryDir dir_;
};

// The baseline of the two below: the empty click, with that file.
void EmptyClickLargeSettings(benchmark::State &state)
{
    LargeSettings settings;
    Window w;
    for (auto _ : state)
        clickAndPaint(w.empty);
}

// The speed changed from the keyboard (\u2193 and \u2191 on the closed
// list, in turn), with that file, until the events it posted are handled.
void SpeedChangeLargeSettings(benchmark::State &state)
{
    LargeSettings settings;
    Window w;
    w.replay(3);
    auto *speed = w.form.findChild<QComboBox *>("ChoixVitesse");
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(speed, down ? Qt::Key_Down : Qt::Key_Up);
        QCoreApplication::processEvents();
        down = !down;
    }
}

// "Animer les disques" clicked, with that file.
void AnimationClickLargeSettings(benchmark::State &state)
{
    LargeSettings settings;
    Window w;
    w.replay(3);
    auto *box = w.form.findChild<QCheckBox *>("CaseAnimation");
    for (auto _ : state) {
        QTest::mouseClick(box, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}

void manualMoves(benchmark::State &state, bool graph)
{
    Window w;
    w.form.MenuModeManuelClick();
    if (graph)
        w.showGraph();
    bool there = true;
    for (auto _ : state) {
        clickAndPaint(w.button(there ? "ButtonMvt12" : "ButtonMvt21"));
        there = !there;
    }
}

// Alternates two buttons of the 9-disc replay, away from its start.
void alternate(benchmark::State &state, const char *forward, const char *back, bool graph = false)
{
    Window w;
    w.replay(9);
    clickAndPaint(w.button("AvanceUnMvt"));
    if (graph)
        w.showGraph();
    bool ahead = true;
    for (auto _ : state) {
        clickAndPaint(w.button(ahead ? forward : back));
        ahead = !ahead;
    }
}

void ManualMove(benchmark::State &state) { manualMoves(state, false); }

void ManualMoveGraphOpen(benchmark::State &state) { manualMoves(state, true); }

void AutomaticStep(benchmark::State &state) { alternate(state, "AvanceUnMvt", "ReculeUnMvt"); }

void AutomaticStepGraphOpen(benchmark::State &state) { alternate(state, "AvanceUnMvt", "ReculeUnMvt", true); }

void CallJump(benchmark::State &state) { alternate(state, "AvanceUnAppel", "ReculeUnAppel"); }

void Guess(benchmark::State &state)
{
    Window w;
    w.replay(9);
    w.form.findChild<QCheckBox *>("CaseDevine")->click();
    for (auto _ : state) {
        if (w.form.film().PTMVT == w.form.film().NBMVT) {
            state.PauseTiming();
            w.replay(9);
            state.ResumeTiming();
        }
        const hanoi::MVT next = w.form.film().FILM[w.form.film().PTMVT + 1];
        clickAndPaint(w.button(qPrintable(QString("Devine%1%2").arg(next.T1).arg(next.T2))));
    }
}

// The graph of positions shown for the first time, with nine discs: its
// contents made, the graph of 19,683 positions built and drawn.
void GraphShown9(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        w->replay(9);
        state.ResumeTiming();
        w->showGraph();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

// The 9-disc replay to its end and back, 1,022 steps, against 1,022 empty
// clicks.
void Replay9ThereAndBack(benchmark::State &state)
{
    Window w;
    w.replay(9);
    for (auto _ : state) {
        for (int i = 0; i < 511; ++i)
            clickAndPaint(w.button("AvanceUnMvt"));
        for (int i = 0; i < 511; ++i)
            clickAndPaint(w.button("ReculeUnMvt"));
    }
}

void EmptyClicks1022(benchmark::State &state)
{
    Window w;
    for (auto _ : state)
        for (int i = 0; i < 1022; ++i)
            clickAndPaint(w.empty);
}

// Prints the runs as usual, then each ratio over the repetition pairs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nwall time, ratio to the empty click in the same window (min / median / max):\n");
        ratio("manual move", "ManualMove", "EmptyClick", 3.5);
        ratio("guess", "Guess", "EmptyClick", 3.5);
        ratio("call jump", "CallJump", "EmptyClick", 3.5);
        ratio("automatic step", "AutomaticStep", "EmptyClick", 5.0);
        ratio("9-disc replay", "Replay9ThereAndBack", "EmptyClicks1022", 0);
        std::printf("\nwall time with the graph of positions shown, ratio to the same action without it:\n");
        ratio("manual move", "ManualMoveGraphOpen", "ManualMove", 2.0);
        ratio("automatic step", "AutomaticStepGraphOpen", "AutomaticStep", 2.0);
        std::printf("\nwall time with a 20 MB settings file, ratio to the empty click with it:\n");
        ratio("speed change", "SpeedChangeLargeSettings", "EmptyClickLargeSettings", 0);
        ratio("gliding ticked", "AnimationClickLargeSettings", "EmptyClickLargeSettings", 0);
        const auto &shown = times_["GraphShown9"];
        if (!shown.empty()) {
            std::vector<double> ms(shown.begin(), shown.end());
            std::sort(ms.begin(), ms.end());
            std::printf("\ngraph of positions shown with nine discs, wall time (min / median / max): "
                        "%.1f / %.1f / %.1f ms\n",
                        ms.front(), ms[ms.size() / 2], ms.back());
        }
    }

private:
    void ratio(const char *what, const std::string &measured, const std::string &baseline, double aim)
    {
        const auto &m = times_[measured], &b = times_[baseline];
        std::vector<double> ratios;
        for (std::size_t i = 0; i < std::min(m.size(), b.size()); ++i)
            ratios.push_back(m[i] / b[i]);
        if (ratios.empty())
            return;
        std::sort(ratios.begin(), ratios.end());
        std::printf("  %-16s %5.2f / %5.2f / %5.2f", what, ratios.front(), ratios[ratios.size() / 2], ratios.back());
        if (aim > 0)
            std::printf("   (aim: at most %.1f)", aim);
        std::printf("\n");
    }
    std::map<std::string, std::vector<double>> times_;
};

}  // namespace

BENCHMARK(EmptyClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(ManualMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(ManualMoveGraphOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(Guess)->Unit(benchmark::kMicrosecond);
BENCHMARK(CallJump)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutomaticStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutomaticStepGraphOpen)->Unit(benchmark::kMicrosecond);
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)  // where settings are a file
BENCHMARK(EmptyClickLargeSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpeedChangeLargeSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimationClickLargeSettings)->Unit(benchmark::kMicrosecond);
#endif
BENCHMARK(GraphShown9)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Replay9ThereAndBack)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyClicks1022)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
