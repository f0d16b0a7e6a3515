// The execution view and the graph of positions docked beside the board:
// their docks and names, the room the window makes for them and gives back,
// their places kept between runs, F6 and Escape, and their text's size.
// (Run on several screens.)

#include "graph/graph_view.h"
#include "platform/pupil_settings.h"
#include "private_settings.h"
#include "replay/replay.h"
#include "window_driver.h"

#include <QDockWidget>
#include <QListWidget>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>

namespace {

const QString kNbsp(QChar(0x00A0));

QString announced(const WindowDriver &w)
{
    QApplication::processEvents();
    return w.find("Annonces")->accessibleName();
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(focused(), key, modifiers);
}

// Shown and in sight: not behind another view's tab.
bool inFront(const QWidget *view)
{
    return view->isVisible() && !view->visibleRegion().isEmpty();
}

// A screen with room for the window beside both views (1920 × 1080).
bool roomy(const WindowDriver &w)
{
    return w.form->screen()->availableGeometry().width() >= 1900;
}

}  // namespace

class ViewDocksTest : public QObject {
    Q_OBJECT

    PrivateSettings settings_;

    // Where a widget is, in the main window's coordinates.
    static QRect inWindow(const WindowDriver &w, const QWidget *widget)
    {
        return QRect(widget->mapTo(w.form.get(), QPoint(0, 0)), widget->size());
    }

    // Every disc in play, every tower's name and the notebook in sight: on
    // the screen, in the window and clear of every view docked beside them.
    static void boardInSight(const WindowDriver &w)
    {
        const QRect screen = w.form->screen()->availableGeometry();
        QVERIFY(screen.contains(w.form->frameGeometry()));
        const QRect central = inWindow(w, w.form->centralWidget()) & w.form->rect();
        QStringList names{"LabelTour1", "LabelTour2", "LabelTour3", "PageControl1"};
        for (int d = 1; d <= w.form->board().N; ++d)
            names << QString("Panel%1").arg(d);
        for (const QString &name : names) {
            const QRect r = inWindow(w, w.find(name));
            QVERIFY2(central.contains(r), qPrintable(QString("%1 at %2,%3 %4x%5 outside %6,%7 %8x%9")
                                                         .arg(name).arg(r.x()).arg(r.y()).arg(r.width())
                                                         .arg(r.height()).arg(central.x()).arg(central.y())
                                                         .arg(central.width()).arg(central.height())));
        }
    }

private slots:
    void initTestCase() { QVERIFY(settings_.use()); }
    void init() { settings_.clear(); }

    // Both views dock on the right, each named as before in a dock of its
    // own, titled as before; they cover neither each other nor the board:
    // one above the other, or as tabs where the screen is short.
    void dockedBesideTheBoard()
    {
        WindowDriver w;
        w.openReplay(4);
        QWidget *execution = w.openExecutionWindow();
        QApplication::processEvents();
        boardInSight(w);
        QWidget *graph = w.openGraphWindow();
        QApplication::processEvents();
        boardInSight(w);
        const struct {
            QWidget *view;
            const char *dock;
            const char *title;
        } views[] = {{execution, "DockAppels", "Pilorine \u2014 ex\u00e9cution de hanoi"},
                     {graph, "DockGraphe", "Pilorine \u2014 graphe des positions"}};
        for (const auto &v : views) {
            auto *dock = w.find<QDockWidget>(v.dock);
            QCOMPARE(v.view->parentWidget(), dock);
            QCOMPARE(w.form->dockWidgetArea(dock), Qt::RightDockWidgetArea);
            QVERIFY(!dock->isFloating());
            QCOMPARE(dock->windowTitle(), QString(v.title));
            QCOMPARE(v.view->window(), w.form.get());
        }
        const QRect central = inWindow(w, w.form->centralWidget());
        // Behind a tab, a view is out of sight, not hidden.
        const auto shown = [&](QWidget *view) {
            return inFront(view) ? inWindow(w, view->parentWidget()) : QRect();
        };
        const QRect top = shown(execution), bottom = shown(graph);
        QVERIFY(!top.isEmpty() || !bottom.isEmpty());
        for (const QRect &r : {top, bottom})
            QVERIFY2(!r.intersects(central), qPrintable(QString("%1,%2").arg(r.x()).arg(r.y())));
        QVERIFY(!top.intersects(bottom));
        auto *dockAppels = w.find<QDockWidget>("DockAppels");
        const bool tabbed = w.form->tabifiedDockWidgets(dockAppels).contains(w.find<QDockWidget>("DockGraphe"));
        if (roomy(w)) {
            QVERIFY(!tabbed);
            QVERIFY(top.bottom() < bottom.top());
            // The graph keeps room enough for its names.
            QWidget *drawing = w.find("VueGraphe");
            QVERIFY2(drawing->width() >= 360 && drawing->height() >= 300,
                     qPrintable(QString("%1 x %2").arg(drawing->width()).arg(drawing->height())));
        } else if (tabbed) {
            // One tab in front: the other view is not shown.
            QVERIFY(top.isEmpty() != bottom.isEmpty());
            // Its button brings it in front.
            w.button("BoutonArbre")->click();
            QApplication::processEvents();
            QVERIFY(inFront(execution));
            QVERIFY(!inFront(graph));
        }

        // The pupil's program too: in a dock of its own, on the right, in
        // front once opened; the three views cover neither one another
        // nor the board; every tower and disc in sight.
        w.button("BoutonProgramme")->click();
        QWidget *program = w.find("FenetreProgramme");
        auto *dockProgramme = w.find<QDockWidget>("DockProgramme");
        QCOMPARE(program->parentWidget(), dockProgramme);
        QCOMPARE(w.form->dockWidgetArea(dockProgramme), Qt::RightDockWidgetArea);
        QCOMPARE(dockProgramme->windowTitle(), QString("Pilorine \u2014 mon programme"));
        QApplication::processEvents();
        QVERIFY(inFront(program));
        QVERIFY(program->isAncestorOf(focused()));
        QVERIFY(w.form->screen()->availableGeometry().contains(w.form->geometry()));
        const QRect centralNow = inWindow(w, w.form->centralWidget());
        std::vector<QRect> inSight;
        for (QWidget *view : {execution, graph, program})
            if (!shown(view).isEmpty())
                inSight.push_back(shown(view));
        for (std::size_t i = 0; i < inSight.size(); ++i) {
            QVERIFY(!inSight[i].intersects(centralNow));
            for (std::size_t j = i + 1; j < inSight.size(); ++j)
                QVERIFY(!inSight[i].intersects(inSight[j]));
        }
        boardInSight(w);
        if (roomy(w)) {
            // The program under the execution view, or as a tab beside the
            // graph: the editor tall enough to write in.
            QVERIFY(inSight.size() >= 2);
            QVERIFY(!w.form->tabifiedDockWidgets(dockAppels).contains(dockProgramme));
            QVERIFY2(w.find("EditeurProgramme")->height() >= 150,
                     qPrintable(QString::number(w.find("EditeurProgramme")->height())));
        }
    }

    // Opening a view, the window grows so that the board keeps its room,
    // where the screen allows; the second view also makes it taller if they
    // need it; closing them gives it all back. Never off the screen.
    void roomMadeAndGivenBack()
    {
        WindowDriver w;
        w.openReplay(4);
        QApplication::processEvents();
        const QRect before = w.form->geometry();
        const QSize board = w.form->centralWidget()->size();
        const QRect available = w.form->screen()->availableGeometry();
        QWidget *execution = w.openExecutionWindow();
        QApplication::processEvents();
        QVERIFY(available.contains(w.form->geometry()));
        const QRect withOne = w.form->geometry();
        if (roomy(w)) {
            QCOMPARE(w.form->centralWidget()->size(), board);
            QVERIFY(withOne.width() > before.width());
        } else {
            QVERIFY(w.form->centralWidget()->width() < board.width());
        }
        QWidget *graph = w.openGraphWindow();
        QApplication::processEvents();
        QVERIFY(available.contains(w.form->geometry()));
        if (roomy(w)) {
            // As wide; taller if both views need it.
            QCOMPARE(w.form->centralWidget()->width(), board.width());
            QVERIFY(w.form->centralWidget()->height() >= board.height());
        }
        graph->hide();
        QApplication::processEvents();
        QCOMPARE(w.form->geometry(), withOne);
        // Escape in the view closes it.
        w.activate();
        QApplication::processEvents();
        w.button("AvanceUneInstruction")->setFocus();
        press(Qt::Key_Escape);
        QVERIFY(!execution->isVisible());
        QTRY_COMPARE(w.form->geometry(), before);
        QTRY_COMPARE(w.form->centralWidget()->size(), board);
    }

    // At 1920 × 1080 the listing's lines, the calls in progress and the
    // tree's rows show whole, in either language: nothing to scroll
    // sideways.
    void rowsWholeBesideTheBoard()
    {
        WindowDriver w;
        if (!roomy(w))
            QSKIP("for a screen of 1920 pixels");
        w.openReplay(4);
        w.openExecutionWindow();
        const hanoi::ExecutionTrace &trace = w.form->replay().trace();
        std::uint32_t deepest = 0;
        while (trace.callsInProgress(deepest).count < trace.discs())
            ++deepest;
        for (std::uint32_t i = 0; i < deepest; ++i)
            w.button("AvanceUneInstruction")->click();
        for (int language = 0; language < 2; ++language) {
            w.find<QComboBox>("ChoixLangage")->setCurrentIndex(language);
            QApplication::processEvents();
            for (const char *name : {"ListeCode", "PileAppels"}) {
                auto *list = w.find<QListWidget>(name);
                const QFontMetrics metrics(list->font());
                int widest = 0;
                for (int i = 0; i < list->count(); ++i)
                    widest = std::max(widest, metrics.horizontalAdvance(list->item(i)->text()));
                QVERIFY2(list->viewport()->width() >= widest,
                         qPrintable(QString("%1: %2 < %3").arg(name).arg(list->viewport()->width()).arg(widest)));
                QVERIFY2(list->horizontalScrollBar()->maximum() == 0, name);
            }
            auto *tree = w.find<QTreeWidget>("ArbreAppels");
            QVERIFY2(tree->horizontalScrollBar()->maximum() == 0,
                     qPrintable(QString::number(tree->horizontalScrollBar()->maximum())));
        }
    }

    // The window's size and the views' places come back at the next run,
    // the views closed until asked for; a broken or foreign value gives the
    // window its designed place and the views theirs; a floating view kept
    // off the screen comes back on it.
    void placesKeptBetweenRuns()
    {
        QRect kept;
        {
            WindowDriver w;
            w.openReplay(3);
            w.openGraphWindow();
            w.find<QDockWidget>("DockGraphe")->setFloating(true);
            QApplication::processEvents();
            w.form->resize(w.form->width() - 40, w.form->height() - 20);
            kept = w.form->geometry();
            w.form->close();
        }
        {
            WindowDriver w;
            // (Placed before the platform knows the frame, the window may
            // sit lower by a title bar's height.)
            QCOMPARE(w.form->size(), kept.size());
            QVERIFY2((w.form->pos() - kept.topLeft()).manhattanLength() <= 30,
                     qPrintable(QString("%1,%2").arg(w.form->x()).arg(w.form->y())));
            auto *dock = w.find<QDockWidget>("DockGraphe");
            QVERIFY(!dock->isVisible());
            QVERIFY(dock->isFloating());
            // Put over the board, then off the screen, before the next runs.
            w.openGraphWindow();
            dock->move(w.form->centralWidget()->mapToGlobal(QPoint(100, 100)));
            w.form->close();
        }
        {
            WindowDriver w;
            w.openGraphWindow();
            auto *dock = w.find<QDockWidget>("DockGraphe");
            QVERIFY(dock->isFloating());
            QWidget *client = w.find("ClientArea");
            const QRect board = QRect(client->mapToGlobal(QPoint(0, 0)), client->size())
                                & QRect(client->parentWidget()->mapToGlobal(QPoint(0, 0)), client->parentWidget()->size());
            if (roomy(w))
                QVERIFY(!dock->frameGeometry().intersects(board));
            dock->move(5000, 5000);
            w.form->close();
        }
        {
            WindowDriver w;
            w.openGraphWindow();
            auto *dock = w.find<QDockWidget>("DockGraphe");
            QVERIFY(dock->isFloating());
            QTRY_VERIFY(dock->screen()->availableGeometry().contains(dock->frameGeometry()));
        }
        // The designed place, where nothing was kept.
        settings_.clear();
        QRect designed;
        {
            WindowDriver w;
            designed = w.form->geometry();
        }
        // Another window's, off every screen, its state of another version.
        QMainWindow foreign;
        auto *other = new QDockWidget("Autre");
        other->setObjectName("DockGraphe");
        foreign.addDockWidget(Qt::RightDockWidgetArea, other);
        other->setFloating(true);
        foreign.setGeometry(9000, 9000, 300, 200);
        const struct {
            QVariant geometry, state;
        } cases[] = {{QByteArray("\x01\x02 rien"), QString("quoi")},
                     {12, QByteArray()},
                     {foreign.saveGeometry(), foreign.saveState(7)}};
        for (const auto &c : cases) {
            {
                QSettings file(kSettingsOrganization, kSettingsApplication);
                file.setValue("fenetre/geometrie", c.geometry);
                file.setValue("fenetre/disposition", c.state);
            }
            WindowDriver w;
            QCOMPARE(w.form->geometry(), designed);
            QVERIFY(!w.find<QDockWidget>("DockGraphe")->isFloating());
            w.openGraphWindow();
            QCOMPARE(w.form->dockWidgetArea(w.find<QDockWidget>("DockGraphe")), Qt::RightDockWidgetArea);
        }
    }

    // F6 goes from the page to each open view in turn and back to where the
    // focus was on the page, Shift+F6 the other way, also from a text box;
    // Escape closes the view the focus is in and puts the focus back on
    // the page.
    void f6AndEscape()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(4);
        w.openExecutionWindow();
        w.openGraphWindow();
        w.activate();
        QPushButton *onPage = w.button("AvanceUnMvt");
        onPage->setFocus();
        QCOMPARE(focused(), onPage);
        QWidget *execution = w.find("FenetreAppels"), *graph = w.find("FenetreGraphe");
        const auto in = [](QWidget *view) { return focused() && view->isAncestorOf(focused()); };
        press(Qt::Key_F6);
        QVERIFY(in(execution));
        QApplication::processEvents();
        QVERIFY(inFront(execution));  // its tab in front, if tabbed
        press(Qt::Key_F6);
        QVERIFY(in(graph));
        QApplication::processEvents();
        QVERIFY(inFront(graph));
        QCOMPARE(focused(), w.find("VueGraphe"));
        press(Qt::Key_F6);
        QCOMPARE(focused(), onPage);
        press(Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(in(graph));
        press(Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(in(execution));
        w.find("ListeCode")->setFocus();  // a list, which keeps most keys
        press(Qt::Key_F6);
        QVERIFY(in(graph));
        press(Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focused(), w.find("ListeCode"));  // where it was in the view

        press(Qt::Key_Escape);
        QVERIFY(!execution->isVisible());
        QCOMPARE(focused(), onPage);
        // From the rules' text box.
        w.notebook()->setCurrentWidget(w.find("PageRegles"));
        QWidget *memo = w.find("MemoRegles");
        memo->setFocus();
        press(Qt::Key_F6);
        QVERIFY(in(graph));
        press(Qt::Key_Escape);
        QVERIFY(!graph->isVisible());
        QCOMPARE(focused(), memo);
        // With no view open, F6 leaves the focus on the page.
        press(Qt::Key_F6);
        QCOMPARE(focused(), memo);
    }

    // Floating, the execution view keeps its keys: the replay's, its own,
    // F6 back to the page, Escape.
    void keysOfAFloatingView()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(3);
        QWidget *execution = w.openExecutionWindow();
        auto *dock = w.find<QDockWidget>("DockAppels");
        dock->setFloating(true);
        QTRY_VERIFY(dock->isWindow() && dock->isVisible());
        QApplication::setActiveWindow(dock);
        QVERIFY(QTest::qWaitForWindowActive(dock));
        w.button("AvanceUneInstruction")->setFocus();
        QVERIFY(execution->isAncestorOf(focused()));
        press(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(w.form->replay().instruction(), 1u);
        press(Qt::Key_Right);
        QCOMPARE(w.form->film().PTMVT, 1u);
        press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);  // out of the call at work
        QVERIFY(w.form->replay().instruction() > 9u);
        // Another window: the platform activates it a moment later. (Made
        // a window, the view gave the page's focus to its first control.)
        const auto onThePage = [&] { return focused() && w.form->centralWidget()->isAncestorOf(focused()); };
        press(Qt::Key_F6);
        QTRY_VERIFY(onThePage());
        QWidget *back = focused();
        press(Qt::Key_F6);
        QTRY_VERIFY(focused() && execution->isAncestorOf(focused()));
        press(Qt::Key_Escape);
        QVERIFY(!execution->isVisible());
        QTRY_COMPARE(focused(), back);
    }

    // The pupil's program keeps its keys docked and floating: F5 runs,
    // F6 to the page and back, Escape closes it and gives the page the
    // focus; the views' text size reaches its editor, output and verdict;
    // Ctrl+Q quits from it.
    void keysOfTheProgramView_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::newRow("docked") << false;
        QTest::newRow("floating") << true;
    }
    void keysOfTheProgramView()
    {
        QFETCH(bool, floating);
        WindowDriver w;
        w.activate();
        QWidget *onPage = focused();
        QVERIFY(onPage && w.form->centralWidget()->isAncestorOf(onPage));
        press(Qt::Key_E);
        QWidget *program = w.find("FenetreProgramme");
        auto *dock = w.find<QDockWidget>("DockProgramme");
        QVERIFY(dock->isVisible());
        if (floating) {
            dock->setFloating(true);
            QTRY_VERIFY(dock->isWindow() && dock->isVisible());
            QApplication::setActiveWindow(dock);
            QVERIFY(QTest::qWaitForWindowActive(dock));
        }
        auto *editor = w.find<QPlainTextEdit>("EditeurProgramme");
        editor->setFocus();
        QCOMPARE(focused(), editor);
        editor->setPlainText("print('bonjour')\n");
        press(Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(w.find<QLabel>("LabelProgramme")->text().startsWith("Termin"), 20000);
        QCOMPARE(w.find<QPlainTextEdit>("SortieProgramme")->toPlainText(), QString("bonjour\n"));

        const auto sizes = [&] {
            return std::vector<qreal>{w.find("EditeurProgramme")->font().pointSizeF(),
                                      w.find("SortieProgramme")->font().pointSizeF(),
                                      w.find("LabelProgramme")->font().pointSizeF()};
        };
        const std::vector<qreal> before = sizes();
        press(Qt::Key_Plus, Qt::ControlModifier);
        const std::vector<qreal> larger = sizes();
        for (std::size_t i = 0; i < before.size(); ++i)
            QVERIFY2(qAbs(larger[i] - before[i] * 1.2) < 0.05, qPrintable(QString("%1: %2 %3").arg(i).arg(before[i]).arg(larger[i])));
        press(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(sizes(), before);

        press(Qt::Key_F6);
        QTRY_COMPARE(focused(), onPage);
        press(Qt::Key_F6, Qt::ShiftModifier);
        QTRY_COMPARE(focused(), editor);
        press(Qt::Key_Escape);
        QVERIFY(!program->isVisible());
        QVERIFY(!dock->isVisible());
        QTRY_COMPARE(focused(), onPage);

        press(Qt::Key_E);
        QTRY_VERIFY(focused() && program->isAncestorOf(focused()));
        QCOMPARE(dock->isFloating(), floating);
        press(Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!w.form->isVisible());
    }

    // Ctrl++ and Ctrl+- size the views' text in steps, the board's as it
    // was, up to the largest step and down to the smallest, Ctrl+0 back to
    // the window's; each says the size; the size is kept for the next run.
    // In the graph they leave its zoom alone (+ alone zooms it).
    void viewsTextSized()
    {
        {
            WindowDriver w;
            w.activate();
            w.openReplay(3);
            w.openExecutionWindow();
            w.openGraphWindow();
            const qreal base = w.form->font().pointSizeF();
            const QFont board = w.button("AvanceUnMvt")->font();
            const auto size = [&](const char *name) { return w.find(name)->font().pointSizeF(); };
            press(Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(announced(w), "Texte des vues" + kNbsp + ": 120" + kNbsp + "%");
            for (const char *name : {"ListeCode", "PileAppels", "ArbreAppels", "LabelEtape", "VueGraphe", "LabelGraphe"})
                QVERIFY2(qAbs(size(name) - base * 1.2) < 0.01, name);
            QCOMPARE(w.button("AvanceUnMvt")->font(), board);
            QCOMPARE(w.find<GraphView>("VueGraphe")->viewport().zoom(), 1.0);
            w.button("AvanceUnMvt")->setFocus();  // from the page too
            press(Qt::Key_Minus, Qt::ControlModifier);
            press(Qt::Key_Minus, Qt::ControlModifier);
            QCOMPARE(announced(w), "Texte des vues" + kNbsp + ": 85" + kNbsp + "%");
            QVERIFY(qAbs(size("ListeCode") - base * 0.85) < 0.01);
            for (int i = 0; i < 12; ++i)
                press(Qt::Key_Minus, Qt::ControlModifier);
            QCOMPARE(announced(w), "Texte des vues" + kNbsp + ": 70" + kNbsp + "%");
            press(Qt::Key_0, Qt::ControlModifier);
            QCOMPARE(announced(w), "Texte des vues" + kNbsp + ": 100" + kNbsp + "%");
            QCOMPARE(w.find("ListeCode")->font(), w.form->font());
            // As large as the screen holds the views, 300 % at most.
            for (int i = 0; i < 12; ++i)
                press(Qt::Key_Equal, Qt::ControlModifier);  // the key of + without Shift
            const int percent = int(std::lround(size("VueGraphe") * 100 / base));
            QVERIFY2(percent >= 120 && percent <= 300, qPrintable(QString::number(percent)));
            QCOMPARE(announced(w), "Texte des vues" + kNbsp + ": " + QString::number(percent) + kNbsp + "%");
            QApplication::processEvents();
            const QRect at = w.form->geometry();
            QVERIFY2(w.form->screen()->availableGeometry().contains(at),
                     qPrintable(QString("%1,%2 %3x%4 min %5 %6").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()).arg(w.form->minimumSizeHint().height()).arg(w.form->minimumSize().height())));
            if (roomy(w))
                QCOMPARE(percent, 300);
            press(Qt::Key_0, Qt::ControlModifier);
            press(Qt::Key_Plus, Qt::ControlModifier);
            w.form->close();
        }
        WindowDriver w;
        w.openReplay(3);
        w.openGraphWindow();
        QVERIFY(qAbs(w.find("VueGraphe")->font().pointSizeF() - w.form->font().pointSizeF() * 1.2) < 0.01);
    }
};

QTEST_MAIN(ViewDocksTest)
#include "view_docks_test.moc"
