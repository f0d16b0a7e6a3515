// The window as it opens: controls found by name, read back from the widgets.

#include "platform/application_setup.h"
#include "platform/pupil_settings.h"
#include "window_driver.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QWindow>

#include <cstdlib>

class StartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> w;
    TForm1 *form = nullptr;

    template <typename T>
    T *find(const QString &name)
    {
        return w->find<T>(name);
    }
    QWidget *client() { return w->find("ClientArea"); }

    static int distance(const QColor &a, const QColor &b)
    {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
               + std::abs(a.blue() - b.blue());
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);  // as the program does before its window
        w = std::make_unique<WindowDriver>();
        form = w->form.get();
    }
    void cleanupTestCase() { w.reset(); }

    void windowAndMenuBar()
    {
        QCOMPARE(FORM1, form);
        QCOMPARE(form->windowTitle(), QString("Pilorine"));
        // Its icon, set once it has shown itself, is in the resources.
        QVERIFY(!windowIcon().pixmap(16).isNull());
        // The designed client area, whatever the screen; the window itself
        // never larger than the screen (the display test tries several).
        QCOMPARE(client()->size(), QSize(1200, 687));
        QTRY_VERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
        QVERIFY(form->minimumSize() != form->maximumSize());  // resizable

        QMenuBar *bar = find<QMenuBar>("MainMenu1");
        QCOMPARE(form->menuBar(), bar);
        QStringList names, captions, mnemonics;
        for (QAction *a : bar->actions()) {
            names << a->objectName();
            captions << QString(a->text()).remove('&');
            mnemonics << QKeySequence::mnemonic(a->text()).toString();
            QVERIFY2(!a->menu(), "commands sit on the bar, without submenus");
        }
        QCOMPARE(names, QStringList({"MenuQuitter", "MenuModeManuel", "MenuModeAutomatic"}));
        QCOMPARE(captions, QStringList({"Quitter", "Mode manuel", "Mode automatique"}));
        QCOMPARE(mnemonics, QStringList({"Alt+Q", "Alt+M", "Alt+A"}));
    }

    // The application is known by the names the pupil's settings are kept
    // under: settings made from the application's names are theirs, and a
    // screen reader lists it as "Pilorine".
    void applicationNames()
    {
        QCOMPARE(QSettings().fileName(), QSettings(kSettingsOrganization, kSettingsApplication).fileName());
        QCOMPARE(QCoreApplication::applicationName(), QString("Pilorine"));
        QAccessibleInterface *app = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(app);
        QCOMPARE(app->text(QAccessible::Name), QString("Pilorine"));
    }

    void labelsAndDropDown()
    {
        const struct {
            const char *name;
            QPoint pos;
            const char *text;
        } labels[] = {
            {"LabelTour1", {185, 370}, "Tour 1"},
            {"LabelTour2", {585, 370}, "Tour 2"},
            {"LabelTour3", {985, 370}, "Tour 3"},
            {"LabelNbDisques", {632, 16}, "Nombre de disques"},
            {"LabelMode", {632, 48}, "Dans le menu, sélectionner le mode [ manuel / automatique ]"},
        };
        for (const auto &l : labels) {
            auto *label = find<QLabel>(l.name);
            QCOMPARE(label->parentWidget(), client());
            QCOMPARE(label->pos(), l.pos);
            QCOMPARE(label->text(), QString(l.text));
            QVERIFY(label->isVisible());
            QVERIFY2(label->width() >= label->sizeHint().width(), "the whole text shows");
        }

        auto *combo = find<QComboBox>("NbDisques");
        QCOMPARE(combo->geometry(), QRect(760, 11, 52, 23));
        QVERIFY(!combo->isEditable());
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(combo->currentText(), QString("4"));
    }

    void discsStackedOnTowerOne()
    {
        // Disc d is 40d wide and centred on x 200; disc 4 stands at level 1.
        for (int d = 1; d <= 9; ++d) {
            auto *panel = find<QLabel>(QString("Panel%1").arg(d));
            QCOMPARE(panel->parentWidget(), client());
            QCOMPARE(panel->size(), QSize(40 * d, 25));
            QCOMPARE(panel->text(), QString::number(d));
            QCOMPARE(panel->alignment(), Qt::AlignCenter);
            QCOMPARE(panel->frameStyle(), int(QFrame::Panel | QFrame::Raised));
            QCOMPARE(panel->isVisible(), d <= 4);
            if (d <= 4)
                QCOMPARE(panel->pos(), WindowDriver::onTowerOne(d));
        }
        const hanoi::Board &b = form->board();
        QCOMPARE(int(b.N), 4);
        QCOMPARE(int(b.HAUTEUR[1]), 4);
        QCOMPARE(int(b.HAUTEUR[2]) + int(b.HAUTEUR[3]), 0);
    }

    void discsRenderNavyWithANumberInTheWindowColour()
    {
        const QImage shot = client()->grab().toImage();
        const QColor navy(0, 0, 128);
        const QColor numberColour = QApplication::palette().color(QPalette::Base);
        for (int d = 1; d <= 4; ++d) {
            const QRect r = find<QLabel>(QString("Panel%1").arg(d))->geometry();
            // Just inside the bevel, left of the centred number.
            QCOMPARE(shot.pixelColor(r.left() + 4, r.center().y()), navy);
            QCOMPARE(shot.pixelColor(r.left() + 10, r.top() + 4), navy);
            int numberPixels = 0;
            // Antialiased glyphs have few pixels of the exact text colour:
            // count those nearer to it than to the fill, inside the bevel.
            for (int x = r.left() + 3; x <= r.right() - 3; ++x)
                for (int y = r.top() + 3; y <= r.bottom() - 3; ++y) {
                    const QColor c = shot.pixelColor(x, y);
                    numberPixels += distance(c, numberColour) < distance(c, navy);
                }
            QVERIFY2(numberPixels > 5, qPrintable(QString("disc %1 shows its number").arg(d)));
        }
        // Nothing navy where tower 2 would hold a disc.
        QVERIFY(shot.pixelColor(600, 337) != navy);
    }

    void notebookIsIdleOnTheRules()
    {
        auto *notebook = find<QTabWidget>("PageControl1");
        QVERIFY(notebook->isVisible());
        QCOMPARE(notebook->geometry(), QRect(56, 416, 1088, 248));
        QStringList pages, captions;
        for (int i = 0; i < notebook->count(); ++i) {
            pages << notebook->widget(i)->objectName();
            captions << notebook->tabText(i);
        }
        QCOMPARE(pages, QStringList({"PageManuel", "PageAutomatic", "PageRegles",
                                     "PageRecursivite", "PageAPropos"}));
        QCOMPARE(captions, QStringList({"", "", "Règles", "Récursivité", "A propos"}));
        QCOMPARE(notebook->currentWidget()->objectName(), QString("PageRegles"));
        for (int i = 0; i < notebook->count(); ++i)
            QCOMPARE(notebook->isTabEnabled(i), i >= 2);
    }

    void buttonsOnDisabledPagesCannotBeUsed()
    {
        const struct {
            const char *name;
            QRect geometry;
            const char *caption;
        } buttons[] = {
            {"ButtonMvt12", {70, 26, 120, 25}, "Tour1 --> Tour 2"},
            {"ButtonMvt13", {70, 82, 120, 25}, "Tour 1 --> Tour 3"},
            {"ButtonMvt21", {476, 26, 120, 25}, "Tour 2 --> Tour 1"},
            {"ButtonMvt23", {476, 82, 120, 25}, "Tour 2 --> Tour 3"},
            {"ButtonMvt31", {868, 26, 120, 25}, "Tour 3 --> Tour 1"},
            {"ButtonMvt32", {868, 74, 120, 25}, "Tour 3 --> Tour 2"},
            {"ReculeUnMvt", {76, 50, 243, 25}, "Recule d'un mouvement"},
            {"AvanceUnMvt", {532, 50, 232, 25}, "Avance d'un mouvement"},
        };
        auto *notebook = find<QTabWidget>("PageControl1");
        for (const auto &b : buttons) {
            auto *button = find<QPushButton>(b.name);
            QCOMPARE(button->pos(), b.geometry.topLeft());
            QCOMPARE(button->height(), b.geometry.height());
            QVERIFY(button->width() >= b.geometry.width());
            QVERIFY2(button->width() >= button->sizeHint().width(), "the whole caption shows");
            QCOMPARE(button->text(), QString(b.caption));
            QVERIFY(!button->isEnabled());
            QSignalSpy clicked(button, &QPushButton::clicked);
            QTest::mouseClick(button, Qt::LeftButton);
            button->animateClick();
            QTest::qWait(0);
            QCOMPARE(clicked.count(), 0);
        }
        // Neither can the user open the disabled pages from the tab strip.
        auto *tabs = notebook->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(notebook->currentWidget()->objectName(), QString("PageRegles"));
    }

    void everyControlUsesTheFixedPitchFace()
    {
        const QString family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        for (const char *name : {"Panel1", "LabelMode", "NbDisques", "ButtonMvt12", "PageControl1"}) {
            const QFont font = find<QWidget>(name)->font();
            QCOMPARE(font.family(), family);
            const QFontMetrics metrics(font);
            QVERIFY2(metrics.horizontalAdvance('i') == metrics.horizontalAdvance('W'), name);
        }
    }

    // One face for the whole window: the application's font is the window's,
    // so that no text box or control starts from another family (matching
    // and loading a second one would slow the start).
    void oneFontFamilyEverywhere()
    {
        const QString family = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
        QCOMPARE(QFontInfo(QApplication::font()).family(), family);
        for (QWidget *widget : form->findChildren<QWidget *>())
            QVERIFY2(QFontInfo(widget->font()).family() == family, qPrintable(widget->objectName()));
        for (QPlainTextEdit *memo : form->findChildren<QPlainTextEdit *>())
            QVERIFY2(QFontInfo(memo->document()->defaultFont()).family() == family, qPrintable(memo->objectName()));
    }

    // Title bars and task switchers show the program's icon, in the sizes
    // built into it.
    void windowsShowTheProgramsIcon()
    {
        const QList<QSize> sizes = {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
        QTest::qWait(0);  // past the first paint's queued work
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->windowIcon().availableSizes(), sizes);
        QCOMPARE(form->windowHandle()->icon().availableSizes(), sizes);
        for (int size : {16, 64}) {
            const QImage fromWindow = form->windowIcon().pixmap(size).toImage();
            QCOMPARE(fromWindow.size(), QSize(size, size));
            QCOMPARE(fromWindow.convertToFormat(QImage::Format_ARGB32),
                     QImage(QString(":/icons/pilorine-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32));
        }
    }

    // Resized, the window draws the board larger or smaller, every control
    // in proportion; back at its designed size, every control is where it
    // was to the pixel.
    void resizingScalesTheBoardAndBack()
    {
        const QSize designed = form->size();
        const QRect disc = find<QWidget>("Panel4")->geometry();
        const QRect notebook = find<QWidget>("PageControl1")->geometry();
        form->resize(900, 500);
        QTest::qWait(10);
        QVERIFY(find<QWidget>("Panel4")->width() < disc.width());
        QVERIFY(find<QWidget>("PageControl1")->width() < notebook.width());
        form->resize(designed);
        QTest::qWait(10);
        QCOMPARE(find<QWidget>("Panel4")->geometry(), disc);
        QCOMPARE(find<QWidget>("PageControl1")->geometry(), notebook);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
