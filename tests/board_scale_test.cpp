// The board drawn at the window's scale: every place and size of the design
// and every font times one factor, the largest at which the designed client
// area fits the window; back at the designed size, the design to the pixel.

#include "board/board_view.h"
#include "board/disc_panel.h"
#include "board/pointer_play.h"
#include "private_settings.h"
#include "widgets/scaled_room.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QVariantAnimation>
#include <QWindow>

#include <cmath>

namespace {

BoardView *boardOf(const WindowDriver &w)
{
    return w.find<BoardView>("ClientArea");
}

ScaledRoom *roomOf(const WindowDriver &w)
{
    return w.find<ScaledRoom>("ClientScrollArea");
}

// A place of the design on screen at scale s: its corner and its size each
// times s.
QRect atScale(const QRect &r, double s)
{
    return {qRound(r.x() * s), qRound(r.y() * s), qRound(r.width() * s), qRound(r.height() * s)};
}

QPoint atScale(const QPoint &p, double s)
{
    return {qRound(p.x() * s), qRound(p.y() * s)};
}

// Disc d at `level` of tower t, as designed.
QRect designedDisc(int d, int t, int level)
{
    const int half = hanoi::discHalfWidth(hanoi::DISQUE(d));
    return {hanoi::TOWER_AXES[t] - half, hanoi::BASE - hanoi::DISCEPAISSEUR * level, 2 * half, hanoi::DISCEPAISSEUR};
}

// Every disc in play stands where the board has it, at scale s, 40·d·s wide
// and 25·s high.
void checkDiscsAt(const WindowDriver &w, double s)
{
    const hanoi::Board &b = w.board();
    for (int t = 1; t <= 3; ++t)
        for (int level = 1; level <= b.HAUTEUR[t]; ++level) {
            const int d = b.PLANCHE[t][level];
            QCOMPARE(w.find(QString("Panel%1").arg(d))->geometry(), atScale(designedDisc(d, t, level), s));
        }
}

// The controls the design places, on the client area and on the pages,
// with their geometry: all but the discs, which move, and the widgets that
// place themselves (the pointer's, the roles, a focus stand-in).
QHash<QWidget *, QRect> designedControls(const WindowDriver &w)
{
    QHash<QWidget *, QRect> controls;
    QList<QWidget *> parents{w.find("ClientArea")};
    for (int i = 0; i < w.notebook()->count(); ++i)
        parents << w.notebook()->widget(i);
    for (QWidget *parent : parents)
        for (QWidget *c : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QString name = c->objectName();
            if (c->isWindow() || name.startsWith("Panel") || name.startsWith("LabelRole")
                || name == "PlateauPointeur" || name == "DisqueEnMain" || name.isEmpty() || name.startsWith("qt_"))
                continue;
            controls.insert(c, c->geometry());
        }
    return controls;
}

// The window resized so that its central widget is `room`.
void resizeRoomTo(WindowDriver &w, QSize room)
{
    w.form->resize(room + QSize(0, w.form->menuBar()->height()));
    QTRY_COMPARE(roomOf(w)->size(), room);
}

}  // namespace

class BoardScaleTest : public QObject {
    Q_OBJECT

    PrivateSettings settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.use()); }
    void init() { settings_.clear(); }

    // Maximised, in full screen (F11) and back: the board takes the largest
    // scale the room allows, centred, every control and font in
    // proportion; back in its window, every control is where it was, to
    // the pixel. F11 is heard, and works from a text box too.
    void boardFollowsTheWindowsState()
    {
        WindowDriver w;
        w.activate();
        const QHash<QWidget *, QRect> designed = designedControls(w);
        QVERIFY(designed.size() > 30);
        const QFont designedFont = w.find("LabelMode")->font();
        const QRect designedRole = w.find("LabelRole1")->geometry();
        ScaledRoom *room = roomOf(w);
        BoardView *board = boardOf(w);
        QCOMPARE(board->scale(), 1.0);

        const auto checkAtScale = [&](double &scale) {
            const QSize r = room->size();
            const QSize d = room->designedSize();  // 1200 × 687, unless a larger text grew it
            const double s = std::min(r.width() / double(d.width()), r.height() / double(d.height()));
            QCOMPARE(board->scale(), s);
            // Centred, whole, without a scroll bar.
            QCOMPARE(board->size(), atScale(QRect(QPoint(0, 0), d), s).size());
            const QPoint corner = board->mapTo(room, QPoint(0, 0));
            QVERIFY(std::abs(corner.x() - (r.width() - board->width()) / 2) <= 1);
            QVERIFY(std::abs(corner.y() - (r.height() - board->height()) / 2) <= 1);
            QVERIFY(!room->horizontalScrollBar()->isVisible() && !room->verticalScrollBar()->isVisible());
            checkDiscsAt(w, s);
            for (auto it = designed.cbegin(); it != designed.cend(); ++it)
                QVERIFY2(it.key()->geometry() == atScale(it.value(), s), qPrintable(it.key()->objectName()));
            // Its text grown with it, keeping to its place.
            const double points = w.find("LabelMode")->font().pointSizeF();
            QVERIFY(points >= designedFont.pointSizeF() * s * 0.9 && points <= designedFont.pointSizeF() * s * 1.1);
            // The roles follow their labels, under them or beside them as
            // designed.
            const QPoint role = w.find("LabelRole1")->pos();
            QVERIFY2((role - atScale(designedRole.topLeft(), s)).manhattanLength() <= 6,
                     qPrintable(QString("%1,%2 designed %3,%4 at %5").arg(role.x()).arg(role.y()).arg(designedRole.x()).arg(designedRole.y()).arg(s)));
            scale = s;
        };

        w.form->showMaximized();
        QTRY_VERIFY(board->scale() > 1);
        double maximised = 0;
        checkAtScale(maximised);
        if (QTest::currentTestFailed())
            return;
        // A 1920 × 1080 screen: about one and a half, at the designed text.
        if (room->designedSize() == QSize(1200, 687))
            QVERIFY2(maximised > 1.35 && maximised <= 1.6, qPrintable(QString::number(maximised)));

        QTest::keyClick(w.form->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(w.form->isFullScreen());
        QTRY_VERIFY(board->scale() > maximised);
        double full = 0;
        checkAtScale(full);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(w.find("Annonces")->accessibleName(), QString::fromUtf8("Plein écran."));
        QVERIFY(w.form->menuBar()->isVisible());

        // From the rules' text, which keeps most keys.
        w.notebook()->setCurrentWidget(w.find("PageRegles"));
        w.find("MemoRegles")->setFocus();
        QCOMPARE(QApplication::focusWidget(), w.find("MemoRegles"));
        QTest::keyClick(w.form->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(!w.form->isFullScreen());
        QTRY_COMPARE(w.find("Annonces")->accessibleName(), QString::fromUtf8("Fin du plein écran."));

        w.form->showNormal();
        QTRY_COMPARE(board->scale(), 1.0);
        for (auto it = designed.cbegin(); it != designed.cend(); ++it)
            QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));
        checkDiscsAt(w, 1);
        QCOMPARE(w.find("LabelMode")->font(), designedFont);
        QCOMPARE(w.find("LabelRole1")->geometry(), designedRole);
    }

    // One lay-out per change of size, whatever the number of controls; a
    // change that leaves the scale alone lays out nothing.
    void resizingLaysOutOnce()
    {
        WindowDriver w;
        QSignalSpy laidOut(roomOf(w), &ScaledRoom::laidOut);
        QWidget *notebook = w.notebook();
        int notebookResized = 0;
        struct Counter : QObject {
            int *count;
            explicit Counter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Resize)
                    ++*count;
                return false;
            }
        } counter(&notebookResized);
        notebook->installEventFilter(&counter);

        resizeRoomTo(w, {1800, 1031});
        QCOMPARE(laidOut.count(), 1);
        QCOMPARE(laidOut.at(0).at(0).toDouble(), 1.5);
        QCOMPARE(notebookResized, 1);
        // Taller only: the width still decides; the board is centred anew.
        resizeRoomTo(w, {1800, 1100});
        QCOMPARE(laidOut.count(), 1);
        QCOMPARE(notebookResized, 1);
        QCOMPARE(boardOf(w)->x(), 0);
        QVERIFY(std::abs(boardOf(w)->y() - (1100 - 1031) / 2.0) <= 0.5);
    }

    // At one and a half times the design, a move, a step, a click, a drag
    // and a glide land where the board says, on the scaled geometry.
    void playLandsWhereTheBoardSaysAtOneAndAHalf()
    {
        WindowDriver w;
        resizeRoomTo(w, {1800, 1031});
        QCOMPARE(boardOf(w)->scale(), 1.5);
        const double s = 1.5;
        w.find<QCheckBox>("CaseAnimation")->setChecked(false);

        // By the buttons, and a step of the replay and back.
        w.menu("MenuModeManuel");
        w.button("ButtonMvt13")->click();
        QCOMPARE(w.board().HAUTEUR[3], 1);
        checkDiscsAt(w, s);
        QCOMPARE(w.find("Panel1")->size(), QSize(60, 38));
        w.menu("MenuModeAutomatic");
        w.button("AvanceUnMvt")->click();
        w.button("AvanceUnMvt")->click();
        QCOMPARE(w.board().HAUTEUR[1], 2);
        checkDiscsAt(w, s);
        w.button("ReculeUnMvt")->click();
        checkDiscsAt(w, s);

        // Clicks name the tower under the pointer in the board's pixels: at
        // 585 on screen tower 1 (x 390 of the board), at 1185 tower 2.
        w.menu("MenuModeManuel");
        w.pointerClick(atScale(QPoint(390, 300), s));
        w.pointerClick(atScale(QPoint(790, 300), s));
        QCOMPARE(w.board().HAUTEUR[2], 1);
        QCOMPARE(int(w.board().PLANCHE[2][1]), 1);
        checkDiscsAt(w, s);

        // A drag of disc 2 from its place to tower 3, and the landing place
        // drawn while it is carried.
        const QPoint from = atScale(designedDisc(2, 1, 3).center(), s);
        const QPoint to = atScale(QPoint(1000, 300), s);
        w.pointerPress(from);
        // It follows the pointer once it has moved as far on screen as at
        // the designed size.
        const int distance = QGuiApplication::styleHints()->startDragDistance();
        w.pointerMove(from + QPoint(distance - 1, 0));
        QVERIFY(!w.form->findChild<PointerPlay *>()->dragging());
        w.pointerMove(from + QPoint(distance + 1, 0));
        QVERIFY(w.form->findChild<PointerPlay *>()->dragging());
        for (int step = 1; step <= 3; ++step)
            w.pointerMove(from + (to - from) * step / 4);
        QVERIFY(w.form->findChild<PointerPlay *>()->dragging());
        w.pointerRelease(to);
        QCOMPARE(w.board().HAUTEUR[3], 1);
        QCOMPARE(int(w.board().PLANCHE[3][1]), 2);
        checkDiscsAt(w, s);

        // A glide from the disc's place to its new one, which leaves
        // nothing behind on screen once landed.
        w.find<QCheckBox>("CaseAnimation")->setChecked(true);
        BoardView *board = boardOf(w);
        const QRect before = w.find("Panel1")->geometry();
        w.button("ButtonMvt23")->click();
        QCOMPARE(board->glidingDisc(), w.find("Panel1"));
        QCOMPARE(board->glideStart(), before);
        checkDiscsAt(w, s);
        const auto onScreen = [&w] {
            QApplication::processEvents();
            return w.form->screen()->grabWindow(w.form->winId()).toImage();
        };
        onScreen();
        board->glideAnimation()->setCurrentTime(board->glideAnimation()->duration() / 3);
        // Half way, it crosses above the tallest stack there can be: its
        // top at 100 of the board, 150 on screen (the navy inside its
        // bevel).
        board->glideAnimation()->setCurrentTime(board->glideAnimation()->duration() / 2);
        const QImage half = board->grab().toImage();
        int top = -1;
        for (int y = 0; y < half.height() && top < 0; ++y)
            for (int x = 0; x < half.width() && top < 0; ++x)
                if (half.pixelColor(x, y) == BoardView::kDiscColour)
                    top = y;
        QVERIFY2(top > 150 && top <= 152, qPrintable(QString::number(top)));
        onScreen();
        board->glideAnimation()->setCurrentTime(board->glideAnimation()->duration() * 2 / 3);
        onScreen();
        board->landGlide();
        const QImage landed = onScreen();
        board->repaint();
        QCOMPARE(landed, onScreen());
    }

    // At every scale from the least up, every text fits its control and
    // keeps to the place it had: the labels' texts about as wide as they
    // are, the buttons' captions, the rows of the texts without a scroll
    // bar, the discs' numbers.
    void textsFitAtEveryScale_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::newRow("0.5") << QSize(600, 344);
        QTest::newRow("0.6") << QSize(700, 412);
        QTest::newRow("800 x 600: 0.67") << QSize(800, 540);
        QTest::newRow("1024 x 768: 0.85") << QSize(1024, 700);
        QTest::newRow("1.5") << QSize(1800, 1031);
        QTest::newRow("1920 x 1080: 1.6") << QSize(1920, 1100);
    }
    void textsFitAtEveryScale()
    {
        QFETCH(QSize, room);
        WindowDriver w;
        // The longest texts: a nine-disc game, its hint, the deepest chain
        // of calls and a guess.
        w.pickCount(9);
        w.menu("MenuModeManuel");
        QTest::mouseClick(w.button("BoutonIndice"), Qt::LeftButton);
        w.menu("MenuModeAutomatic");
        w.find<QCheckBox>("CaseDevine")->click();
        QVERIFY(w.clickIfUsable(w.button("Devine12")));
        resizeRoomTo(w, room);
        const QSize d = roomOf(w)->designedSize();
        QVERIFY(std::abs(boardOf(w)->scale()
                         - std::max(ScaledRoom::kLeastScale, std::min(room.width() / double(d.width()), room.height() / double(d.height()))))
                < 1e-9);

        // A button's frame and its text's margin, scaled as the rest.
        const int margin = qRound(4 * boardOf(w)->scale());
        const auto check = [margin](QWidget *c) {
            const QString name = c->objectName();
            if (auto *label = qobject_cast<QLabel *>(c)) {
                if (!label->pixmap().isNull() || label->text().isEmpty())
                    return;
                if (name.startsWith("Panel")) {
                    const QRect ink = label->fontMetrics().tightBoundingRect(label->text());
                    QVERIFY2(ink.height() <= label->contentsRect().height(), qPrintable(name));
                } else if (label->wordWrap()) {
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
                } else {
                    QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
                    QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(name));
                }
            } else if (auto *button = qobject_cast<QAbstractButton *>(c)) {
                const int text = button->fontMetrics().horizontalAdvance(button->text());
                QVERIFY2(text < button->width() - margin,
                         qPrintable(QString("%1: %2 in %3").arg(name).arg(text).arg(button->width())));
                QVERIFY2(button->fontMetrics().height() < button->height(), qPrintable(name));
            } else if (auto *memo = qobject_cast<QPlainTextEdit *>(c)) {
                if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                    QVERIFY2(memo->verticalScrollBar()->maximum() == 0, qPrintable(name));
            }
        };
        QList<QWidget *> parents{w.find("ClientArea")};
        for (int i = 0; i < w.notebook()->count(); ++i)
            parents << w.notebook()->widget(i);
        for (QWidget *parent : parents) {
            if (parent != parents.first()) {
                w.notebook()->setTabEnabled(w.notebook()->indexOf(parent), true);
                w.notebook()->setCurrentWidget(parent);
                QApplication::processEvents();
            }
            for (QWidget *c : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (c->isVisibleTo(parent))
                    check(c);
        }
    }

    // A larger font while the board is drawn larger: the controls are
    // fitted to it as designed, exactly as in a window that had it from
    // the start, and the board is drawn at the room's scale again.
    void newFontWhileDrawnLarger()
    {
        const QFont font("DejaVu Sans Mono", 11);
        WindowDriver fresh;
        fresh.form->setFont(font);
        QApplication::processEvents();
        const QHash<QWidget *, QRect> fitted = designedControls(fresh);
        QHash<QString, QRect> expected;
        for (auto it = fitted.cbegin(); it != fitted.cend(); ++it)
            expected.insert(it.key()->objectName(), it.value());

        WindowDriver w;
        resizeRoomTo(w, {1800, 1031});
        w.form->setFont(font);
        QApplication::processEvents();
        QCOMPARE(roomOf(w)->designedSize(), fresh.find("ClientArea")->size());
        resizeRoomTo(w, roomOf(w)->designedSize());
        QCOMPARE(boardOf(w)->scale(), 1.0);
        const QHash<QWidget *, QRect> now = designedControls(w);
        QCOMPARE(now.size(), expected.size());
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            QVERIFY2(it.key()->geometry() == expected.value(it.key()->objectName()), qPrintable(it.key()->objectName()));
        QCOMPARE(w.find("LabelMode")->font().pointSizeF(), 11.0);
    }

    // The frames of a chosen disc in proportion: as thick, for the size, at
    // every scale.
    void framesFollowTheScale()
    {
        WindowDriver w;
        resizeRoomTo(w, {1800, 1031});
        w.menu("MenuModeManuel");
        w.pointerClick(atScale(QPoint(200, 300), 1.5));  // tower 1 chosen: its top disc framed
        auto *disc = w.find<DiscPanel>("Panel1");
        QVERIFY(disc->isChosen());
        const QImage shot = disc->grab().toImage();
        const QRect inside = disc->contentsRect();
        // 3 pixels at 25 high; at 38, 5 (rounded).
        const int y = inside.center().y();
        const auto isFrame = [&](int x) { return shot.pixelColor(x, y).red() > 200; };
        QVERIFY(isFrame(inside.left() + 4));
        QVERIFY(!isFrame(inside.left() + 5));
    }
};

QTEST_MAIN(BoardScaleTest)
#include "board_scale_test.moc"
