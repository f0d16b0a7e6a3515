// Steps, jumps and new replays, with the execution window open, as a pupil
// would for a long while; prints the resident memory (KiB) after the first
// 500 actions and after all of them. Run with the accessibility layer on,
// by memory_with_screen_reader_test.sh.

#include "window_driver.h"

#include <QFile>

#include <cstdio>

namespace {

long residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowDriver w;
    w.openReplay(6);
    w.openExecutionWindow();
    const char *const actions[] = {"AvanceUnMvt", "AvanceUnAppel", "ReculeUnMvt", "AvanceUneInstruction",
                                   "ReculeUnAppel"};
    long first = 0;
    for (int i = 1; i <= 3000; ++i) {
        if (i % 60 == 0)
            w.menu("MenuModeAutomatic");
        else
            w.clickIfUsable(w.button(actions[i % 5]));
        QApplication::processEvents();
        if (i == 500)
            first = residentKiB();
    }
    std::printf("%ld %ld\n", first, residentKiB());
    return 0;
}
