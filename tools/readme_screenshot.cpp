// Takes the README's screenshot: the window in the middle of an automatic
// replay of five discs, grabbed from the screen. scripts/screenshot.sh runs
// it under Xvfb.
//
//   readme_screenshot OUTPUT.png

#include "platform/application_setup.h"
#include "window/iguhanoi.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    setUpApplication(app);

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    // Five discs, automatic mode, eleven steps into the 31-move solution.
    auto *count = form.findChild<QComboBox *>("NbDisques");
    count->setCurrentIndex(4);
    form.NbDisquesChange();
    form.findChild<QAction *>("MenuModeAutomatic")->trigger();
    auto *avance = form.findChild<QPushButton *>("AvanceUnMvt");
    for (int step = 0; step < 11; ++step)
        QTest::mouseClick(avance, Qt::LeftButton);
    QTest::qWait(300);

    const QPixmap shot = form.screen()->grabWindow(0, form.x(), form.y(), form.frameGeometry().width(),
                                                   form.frameGeometry().height());
    return shot.save(argv[1]) ? 0 : 1;
}
