// The window on other desktops: larger fonts and higher DPI, a dark colour
// scheme, a screen smaller than the window.

#include "contrast.h"
#include "replay/call_chain_label.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <QWindow>

class DisplayTest : public QObject {
    Q_OBJECT

    // The controls a user reads or uses, on the client area and the pages.
    static QList<QWidget *> controlsOn(QWidget *parent)
    {
        QList<QWidget *> controls;
        for (QWidget *c : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (c->isVisibleTo(parent))
                controls << c;
        return controls;
    }

    static void checkNoOverlap(QWidget *parent)
    {
        const QList<QWidget *> controls = controlsOn(parent);
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY2(parent->rect().contains(controls[i]->geometry()),
                     qPrintable(controls[i]->objectName() + " leaves " + parent->objectName()));
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
        }
    }

    static void checkNotClipped(QWidget *control)
    {
        const QString name = control->objectName();
        if (auto *label = qobject_cast<QLabel *>(control); label && name.startsWith("Panel")) {
            // A disc keeps its thickness: its number's ink must fit inside.
            const QRect ink = label->fontMetrics().tightBoundingRect(label->text());
            QVERIFY2(ink.height() <= label->contentsRect().height(), qPrintable(name));
        } else if (label) {
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
            } else {
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
                QVERIFY2(label->height() >= label->fontMetrics().height(), qPrintable(name));
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            // Its field shows a whole row of the font.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.frame = true;
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            QVERIFY2(field.height() >= combo->fontMetrics().height(), qPrintable(name));
            QVERIFY2(field.width() >= combo->fontMetrics().horizontalAdvance("9"), qPrintable(name));
            QVERIFY2(combo->width() >= combo->sizeHint().width(), qPrintable(name));
        } else if (qobject_cast<QAbstractButton *>(control)) {
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(name));
            QVERIFY2(control->height() >= control->sizeHint().height(), qPrintable(name));
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
            if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                QCOMPARE(memo->verticalScrollBar()->maximum(), 0);  // every row shows
        }
    }

private slots:
    // At every font, the deepest chain of calls (9 discs, move 1) on the
    // automatic page, every page shown in turn: no text clipped, nothing
    // overlapping, the chain broken only between two calls. At the default
    // font every control keeps its designed place.
    void everyTextFits_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("default") << QFont();
        QTest::newRow("10 pt") << QFont("DejaVu Sans Mono", 10);
        QTest::newRow("11 pt") << QFont("DejaVu Sans Mono", 11);
        QFont dpi144("DejaVu Sans Mono");
        dpi144.setPixelSize(18);  // 9 pt at 144 dpi
        QTest::newRow("9 pt at 144 dpi") << dpi144;
    }
    void everyTextFits()
    {
        QFETCH(QFont, font);
        WindowDriver w;
        const bool designed = font == QFont();
        if (!designed)
            w.form->setFont(font);
        // The longest texts each label can show: the hint at the start of
        // a nine-disc game, the deepest chain of calls, a wrong guess.
        w.pickCount(9);
        w.menu("MenuModeManuel");
        QTest::mouseClick(w.button("BoutonIndice"), Qt::LeftButton);
        w.menu("MenuModeAutomatic");
        w.find<QCheckBox>("CaseDevine")->click();
        QVERIFY(w.clickIfUsable(w.button("Devine12")));
        QVERIFY(!w.find<QLabel>("LabelIndice")->text().isEmpty());
        QVERIFY(!w.find<QLabel>("LabelDevine")->text().isEmpty());

        QWidget *client = w.find("ClientArea");
        QTabWidget *notebook = w.notebook();
        checkNoOverlap(client);
        for (QWidget *c : controlsOn(client))
            checkNotClipped(c);
        for (int i = 0; i < notebook->count(); ++i) {
            QWidget *page = notebook->widget(i);
            notebook->setTabEnabled(i, true);
            notebook->setCurrentWidget(page);
            QApplication::processEvents();
            checkNoOverlap(page);
            for (QWidget *c : controlsOn(page))
                checkNotClipped(c);
        }
        notebook->setCurrentWidget(w.find("PageAutomatic"));

        // Each row of the chain starts with a call.
        auto *chain = w.find<QLabel>("LabelAppels");
        QTextLayout layout(chain->text(), chain->font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        QStringList rows;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(chain->contentsRect().width());
            rows << chain->text().mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        QVERIFY(rows.size() >= 2);
        for (const QString &row : rows)
            QVERIFY2(row.startsWith("hanoi(") || row.startsWith("deplace("), qPrintable(row));

        // The notebook keeps its place and grows downward only, the client
        // area with it.
        const QRect book = notebook->geometry();
        QCOMPARE(book.topLeft(), QPoint(56, 416));
        QCOMPARE(book.width(), 1088);
        QCOMPARE(client->size(), QSize(1200, 687 + book.height() - 248));
        if (designed && QFontInfo(w.form->font()).pixelSize() <= 12) {
            // With either family: the designed places and sizes, and the
            // longest texts fit the pages without growing them.
            QCOMPARE(book.height(), 248);
            QCOMPARE(w.find("PageAutomatic")->height(), 220);
            QCOMPARE(w.count()->geometry(), QRect(760, 11, 52, 23));
            QCOMPARE(w.find("MemoAPropos")->geometry(), QRect(172, 2, 904, 214));
            QCOMPARE(w.find("MemoRegles")->geometry(), QRect(196, 2, 872, 208));
            QCOMPARE(w.find("LabelNbDisques")->pos(), QPoint(632, 16));
            QCOMPARE(w.find("LabelMode")->pos(), QPoint(632, 48));
            QCOMPARE(w.button("ReculeUnMvt")->geometry(), QRect(76, 50, 243, 25));
            QCOMPARE(w.button("AvanceUnMvt")->geometry(), QRect(532, 50, 232, 25));
        }
        // A label pushed left ends just before the drop-down.
        QVERIFY(w.find("LabelNbDisques")->geometry().right() < w.count()->x());
        // The player keeps to the strip above the board, left of the disc
        // count, clear of the row below it; the glide's check box too, or
        // else right of the count, on its row.
        for (const char *name : {"BoutonLecture", "ChoixVitesse", "CaseAnimation"}) {
            const QRect r = w.find(name)->geometry();
            const bool inStrip = QRect(0, 8, 601, 53).contains(r) && r.right() < w.find("LabelNbDisques")->x();
            const bool beyondCount = QString(name) == "CaseAnimation" && r.left() > w.count()->geometry().right()
                                     && r.top() >= 8 && r.bottom() <= 60 && r.right() < 1200;
            QVERIFY2(inStrip || beyondCount, qPrintable(QString("%1 at %2,%3 %4x%5")
                                                            .arg(name)
                                                            .arg(r.x())
                                                            .arg(r.y())
                                                            .arg(r.width())
                                                            .arg(r.height())));
            if (designed && QFontInfo(w.form->font()).pixelSize() <= 12)
                QVERIFY(inStrip);
        }
    }

    // The chain's arrows read as arrows with every family: as wide as a
    // character, as tall as most of a lower-case letter, centred on its
    // middle. (Noto Sans Mono's own "→" is a small mark near the baseline.)
    void chainArrowsAtTheTextsSize()
    {
        WindowDriver w;
        w.pickCount(2);
        w.menu("MenuModeAutomatic");
        QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        auto *chain = w.find<QLabel>("LabelAppels");
        const QString text = chain->text();
        const int arrow = text.indexOf(QChar(0x2192));
        QVERIFY(arrow > 0);
        const QFontMetrics metrics(chain->font());
        QVERIFY(metrics.horizontalAdvance(text) < chain->contentsRect().width());  // one row
        const QImage shot = chain->grab().toImage();
        const int cellLeft = chain->contentsRect().left() + metrics.horizontalAdvance(text.left(arrow));
        const int cellRight = chain->contentsRect().left() + metrics.horizontalAdvance(text.left(arrow + 1));
        const QColor paper = shot.pixelColor(0, 0);
        QRect ink;
        for (int x = cellLeft; x < cellRight; ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (qGray(shot.pixel(x, y)) < qGray(paper.rgb()) - 96)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.width() >= 0.6 * (cellRight - cellLeft), qPrintable(QString::number(ink.width())));
        QVERIFY2(ink.height() >= 0.7 * metrics.xHeight(), qPrintable(QString::number(ink.height())));
        const qreal middle = chain->contentsRect().top() + metrics.ascent() - metrics.xHeight() / 2.0;
        QVERIFY2(std::abs(ink.center().y() - middle) <= 1.5, qPrintable(QString::number(ink.center().y())));
    }

    // The execution window at its size, wide or in a strip: no control
    // overlaps another, none is cut; with nine discs, deep in the run, the
    // call game's prompt shown.
    void executionWindowTextsFit()
    {
        WindowDriver w;
        w.openReplay(9);
        auto *window = w.openExecutionWindow();
        w.find<QCheckBox>("CaseDevineAppels")->click();
        for (int i = 0; i < 40; ++i)
            w.button("AvanceUneInstruction")->click();
        QApplication::processEvents();
        checkNoOverlap(window);
        for (QWidget *c : controlsOn(window))
            checkNotClipped(c);
    }

    // The chain keeps its picture and redraws it from the first character a
    // step changes: at every step, there and back, and after a change of
    // font, it looks exactly as a chain drawn afresh.
    void chainRedrawnOnlyWhereItChanged()
    {
        WindowDriver w;
        w.pickCount(5);
        w.menu("MenuModeAutomatic");
        auto *chain = w.find<QLabel>("LabelAppels");
        const auto drawnAfresh = [chain] {
            CallChainLabel fresh(chain->parentWidget());
            fresh.setFont(chain->font());
            fresh.setText(chain->text());
            fresh.setGeometry(chain->geometry());
            return fresh.grab().toImage();
        };
        const auto check = [&](const char *way) {
            const QString at = QString("%1, %2").arg(way, chain->text());
            QVERIFY2(chain->grab().toImage() == drawnAfresh(), qPrintable(at));
        };
        for (int i = 0; i < 31; ++i) {
            w.button("AvanceUnMvt")->click();
            check("forward");
        }
        for (int i = 0; i < 31; ++i) {
            w.button("ReculeUnMvt")->click();
            check("back");
        }
        for (int i = 0; i < 3; ++i)
            w.button("AvanceUnAppel")->click();
        QFont larger = chain->font();
        larger.setPointSizeF(larger.pointSizeF() * 1.25);
        chain->setFont(larger);
        check("larger font");
    }

    // The window draws its texts from layouts kept between paints, and its
    // pages fill themselves with the notebook frame's colour: the pixels
    // must be exactly those of the platform style drawing them afresh.
    void drawsExactlyAsThePlatformStyle()
    {
        WindowDriver w;
        QStyle *windowStyle = w.button("ButtonMvt12")->style();
        QVERIFY(windowStyle != QApplication::style());
        const auto same = [&](QWidget *a, QWidget *b) {
            b->setStyle(QApplication::style());
            for (QWidget *x : {a, b})
                x->ensurePolished();
            const QImage left = a->grab().toImage(), right = b->grab().toImage();
            return left == right;
        };
        QWidget parent;
        parent.setFont(w.form->font());
        const struct {
            const char *text;
            bool enabled;
        } buttons[] = {{"Tour 2 --> Tour 3", true}, {"Avance d'un mouvement", false}, {"Indice", true}};
        for (const auto &b : buttons) {
            QPushButton ours(b.text, &parent), plain(b.text, &parent);
            for (QPushButton *x : {&ours, &plain}) {
                x->setGeometry(0, 0, 200, 25);
                x->setEnabled(b.enabled);
            }
            ours.setStyle(windowStyle);
            QVERIFY2(same(&ours, &plain), b.text);
        }
        const struct {
            const char *text;
            bool wraps;
            QSize size;
        } labels[] = {{"Coups jou\u00e9s\u00a0: 3 (minimum\u00a0: 7)", false, {400, 20}},
                      {"Tour 3 --> ?", false, {200, 19}},
                      {"Mouvement 7 / 15\u00a0: disque 1, Tour\u00a01\u00a0-->\u00a0Tour\u00a02", false, {700, 23}},
                      {"hanoi(9,\u00a01,\u00a02,\u00a03)\u00a0\u2192 hanoi(8,\u00a01,\u00a03,\u00a02)\u00a0\u2192 "
                       "deplace(1,\u00a03)",
                       true, {150, 60}}};
        for (const auto &l : labels) {
            QLabel ours(QString::fromUtf8(l.text), &parent), plain(QString::fromUtf8(l.text), &parent);
            for (QLabel *x : {&ours, &plain}) {
                x->resize(l.size);
                x->setWordWrap(l.wraps);
                x->setAlignment(Qt::AlignLeft | (l.wraps ? Qt::AlignTop : Qt::AlignVCenter));
            }
            ours.setStyle(windowStyle);
            QVERIFY2(same(&ours, &plain), l.text);
        }

        // The automatic page, opaque, against the same page see-through.
        w.menu("MenuModeAutomatic");
        QWidget *page = w.find("PageAutomatic");
        QVERIFY(page->autoFillBackground());
        const QImage opaque = w.notebook()->grab().toImage();
        page->setAutoFillBackground(false);
        QCOMPARE(w.notebook()->grab().toImage(), opaque);
    }

    // With a dark scheme the window's background colour is dark grey, which
    // would vanish on navy: the numbers turn white.
    void discNumbersReadableUnderADarkScheme()
    {
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
        dark.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(dark);
        {
            WindowDriver w;
            const QImage shot = w.find("ClientArea")->grab().toImage();
            const hanoi::Rgb navy{0, 0, 128};
            for (int d = 1; d <= 4; ++d) {
                const QRect r = w.find(QString("Panel%1").arg(d))->geometry().adjusted(3, 3, -3, -3);
                double best = 1;
                for (int x = r.left(); x <= r.right(); ++x)
                    for (int y = r.top(); y <= r.bottom(); ++y) {
                        const QColor c = shot.pixelColor(x, y);
                        best = std::max(best, hanoi::contrastRatio({std::uint8_t(c.red()), std::uint8_t(c.green()),
                                                                    std::uint8_t(c.blue())},
                                                                   navy));
                    }
                QVERIFY2(best >= hanoi::kReadableContrast, qPrintable(QString("disc %1: %2:1").arg(d).arg(best)));
            }
        }
        QApplication::setPalette(original);
    }

    // Where the screen has room, the window opens at its designed place
    // and size; else in the screen's top left corner, as large as the
    // screen allows, frame included, the board shrunk to fit it with no
    // scroll bar. (Run on screens of several sizes.)
    void opensWithinTheScreen()
    {
        WindowDriver w;
        const QRect available = w.form->screen()->availableGeometry();
        auto *scroll = w.find<QScrollArea>("ClientScrollArea");
        QWidget *client = w.find("ClientArea");
        QTRY_VERIFY(available.contains(w.form->frameGeometry()));
        const QSize designed(1200, 687 + w.form->menuBar()->height());
        const QMargins frame = w.form->windowHandle()->frameMargins();
        const QRect designedFrame = QRect(QPoint(28, 120), designed).marginsAdded(frame);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        if (available.contains(designedFrame)) {
            QCOMPARE(w.form->pos(), QPoint(28, 120));
            QCOMPARE(w.form->size(), designed);
            QCOMPARE(client->size(), QSize(1200, 687));
        } else {
            QCOMPARE(w.form->pos(), available.topLeft());
            QCOMPARE(w.form->frameGeometry().right(), std::min(available.right(), designedFrame.width() - 1));
            QCOMPARE(w.form->frameGeometry().bottom(), std::min(available.bottom(), designedFrame.height() - 1));
            // Shrunk as the room demands, not further.
            const QSize room = scroll->size();
            if (designedFrame.width() <= available.width() && designedFrame.height() <= available.height())
                QCOMPARE(client->size(), QSize(1200, 687));
            else
                QVERIFY(client->width() < 1200);
            // About 0.85 on a 1024 × 768 screen, 0.67 on an 800 × 600 one.
            const double scale = client->width() / 1200.0;
            if (available.width() == 1024)
                QVERIFY2(scale > 0.83 && scale < 0.87, qPrintable(QString::number(scale)));
            if (available.width() == 800)
                QVERIFY2(scale > 0.65 && scale < 0.69, qPrintable(QString::number(scale)));
            QVERIFY(client->width() <= room.width() && client->height() <= room.height());
            QVERIFY(client->width() >= room.width() - 1 || client->height() >= room.height() - 1);
            QVERIFY(QRect(QPoint(0, 0), room).contains(QRect(client->mapTo(scroll, QPoint(0, 0)), client->size())));
        }
        // Every disc, each tower's name and the whole notebook in sight.
        w.pickCount(9);
        QStringList inSight{"LabelTour1", "LabelTour2", "LabelTour3", "PageControl1", "BoutonGraphe", "NbDisques"};
        for (int d = 1; d <= 9; ++d)
            inSight << QString("Panel%1").arg(d);
        for (const QString &name : inSight) {
            QWidget *c = w.find(name);
            QVERIFY2(scroll->rect().contains(QRect(c->mapTo(scroll, QPoint(0, 0)), c->size())), qPrintable(name));
        }
    }

    // Only a window too small for the board even at half its size
    // scrolls it; at its own size it does not, and nothing has moved.
    void smallWindowScrolls()
    {
        WindowDriver w;
        auto *scroll = w.find<QScrollArea>("ClientScrollArea");
        const QSize designed = w.form->size();
        const QRect disc = w.find("Panel4")->geometry();
        w.form->resize(500, 340);
        QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QCOMPARE(w.find("ClientArea")->size(), QSize(600, 344));
        // Tower 3's last button is reachable.
        scroll->ensureWidgetVisible(w.button("ButtonMvt31"));
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        const QRect viewport = scroll->viewport()->rect();
        const QPoint cornerOfClient = w.find("ClientArea")->mapTo(scroll->viewport(), QPoint(599, 343));
        QVERIFY(viewport.contains(cornerOfClient));
        w.form->resize(designed);
        QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QCOMPARE(w.find("ClientArea")->size(), QSize(1200, 687));
        QCOMPARE(w.find("Panel4")->geometry(), disc);
    }
};

QTEST_MAIN(DisplayTest)
#include "display_test.moc"
