// Started once per measurement by the start-up benchmark: times, in one fresh
// process, the span from creating the application object to the end of the
// window's first complete paint, and prints it in nanoseconds.
//
//   bench_startup_probe pilorine     the Pilorine window, as the program opens it
//   bench_startup_probe bare N       a bare QMainWindow with a three-command
//                                    menu bar and N plain child widgets

#include "french.h"
#include "iguhanoi.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Stops the clock once the first paint pass of the window is over.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *window, Clock::time_point start) : window_(window), start_(start) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Children are painted in the same pass; the queued call runs after it.
            QMetaObject::invokeMethod(this, [this] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_);
                std::printf("%lld\n", static_cast<long long>(ns.count()));
                QCoreApplication::quit();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *window_;
    Clock::time_point start_;
    bool seen_ = false;
};

std::unique_ptr<QMainWindow> bareWindow(int children)
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle("Pilorine");
    QMenuBar *bar = window->menuBar();
    for (const char *command : {"Quitter", "Mode manuel", "Mode automatique"})
        bar->addAction(command);
    auto *client = new QWidget;
    window->setCentralWidget(client);
    for (int i = 0; i < children; ++i)
        (new QWidget(client))->setGeometry(10 * (i % 100), 10 * (i / 100), 8, 8);
    window->resize(1200, 707);
    return window;
}

}  // namespace

int main(int argc, char *argv[])
{
    const bool pilorine = argc >= 2 && std::strcmp(argv[1], "pilorine") == 0;
    const int children = argc >= 3 ? std::atoi(argv[2]) : 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const Clock::time_point start = Clock::now();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    std::unique_ptr<QMainWindow> window;
    if (pilorine) {
        installQtFrenchTranslation(app);
        window = std::make_unique<TForm1>();
    } else {
        window = bareWindow(children);
    }
    FirstPaint firstPaint(window.get(), start);
    window->installEventFilter(&firstPaint);
    window->show();
    return app.exec();
}
