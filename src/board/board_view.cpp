#include "board/board_view.h"

#include "board/call_on_board.h"
#include "board/disc_panel.h"
#include "board/pointer_play.h"
#include "board_description.h"
#include "contrast.h"
#include "glide.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QVariantAnimation>

using hanoi::DISQUE;
using hanoi::NMAX;
using hanoi::TOUR;

const QColor BoardView::kDiscColour{0, 0, 128};  // navy

namespace {

// A gliding disc rises to just above the tallest stack there can be.
constexpr int kLiftTop = BASE - (NMAX + 1) * DISCEPAISSEUR;

hanoi::Rect toRect(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect fromRect(const hanoi::Rect &r)
{
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

BoardView::BoardView(const hanoi::Board &board, const std::array<std::uint16_t, 4> &axes,
                     const std::array<std::uint16_t, 10> &halfWidths)
    : board_(board), AXE(axes), DISCDL(halfWidths)
{
    setObjectName("ClientArea");
    // Moved under their towers when the discs are dressed.
    constexpr int kFirstLabelTop[] = {0, 96, 176, 248};
    for (TOUR t = 1; t <= 3; ++t) {
        auto *label = new QLabel(QString("Tour %1").arg(t), this);
        label->setObjectName(QString("LabelTour%1").arg(t));
        label->move(480, kFirstLabelTop[t]);
        label->adjustSize();
        towerLabels_[t] = label;
        labelDesign_[t] = label->geometry();
    }
    for (DISQUE d = 1; d <= NMAX; ++d) {
        auto *panel = new DiscPanel(this);
        panel->setObjectName(QString("Panel%1").arg(d));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAlignment(Qt::AlignCenter);
        panel->setAutoFillBackground(true);
        panel->setAccessibleName(QString("Disque %1").arg(d));
        panels_[d] = panel;
        discDesign_[d] = panel->geometry();
    }
    // Under each tower label, its role in the call the execution window
    // shows at work.
    callOnBoard_ = new CallOnBoard(this, towerLabels_, panels_);
    // Over the discs and labels, which it leaves to be seen.
    pointerPlay_ = new PointerPlay(this, board_, panels_, towerLabels_, AXE, scale_);

    // Frames come at the animation timer's pace, about 60 a second; no
    // timer runs between glides.
    glide_ = new QVariantAnimation(this);
    glide_->setStartValue(0.0);
    glide_->setEndValue(1.0);
    connect(glide_, &QVariantAnimation::valueChanged, this, [this](const QVariant &t) { glideTo(t.toDouble()); });
    connect(glide_, &QVariantAnimation::finished, this, &BoardView::landGlide);
}

void BoardView::showDiscs(DISQUE n)
{
    for (DISQUE d = 1; d <= NMAX; ++d)
        panels_[d]->setVisible(d <= n);
}

QColor BoardView::numberColour()
{
    const QColor base = QApplication::palette().color(QPalette::Base);
    const hanoi::Rgb readable = hanoi::readableTextColour(
        {std::uint8_t(base.red()), std::uint8_t(base.green()), std::uint8_t(base.blue())},
        {std::uint8_t(kDiscColour.red()), std::uint8_t(kDiscColour.green()), std::uint8_t(kDiscColour.blue())});
    return QColor(readable.red, readable.green, readable.blue);
}

void BoardView::fitToFont(int limit)
{
    for (TOUR t = 1; t <= 3; ++t) {
        towerLabels_[t]->adjustSize();
        labelDesign_[t].setSize(towerLabels_[t]->size());
    }
    placeRoles(limit);
}

void BoardView::captureDesign()
{
    std::vector<QWidget *> mine{pointerPlay_};
    for (DISQUE d = 1; d <= NMAX; ++d)
        mine.push_back(panels_[d]);
    for (TOUR t = 1; t <= 3; ++t) {
        mine.push_back(towerLabels_[t]);
        mine.push_back(findChild<QLabel *>(QString("LabelRole%1").arg(t), Qt::FindDirectChildrenOnly));
    }
    design_.capture(this, mine);
}

// Each piece from its design, at once: a glide or a drag under way ends.
void BoardView::setScale(double s)
{
    if (s == scale_)
        return;
    landGlide();
    pointerPlay_->cancel();
    design_.apply(s);
    scale_ = s;
    for (DISQUE d = 1; d <= NMAX; ++d)
        panels_[d]->setGeometry(scaled(discDesign_[d]));
    for (TOUR t = 1; t <= 3; ++t)
        towerLabels_[t]->setGeometry(scaled(labelDesign_[t]));
    placeRoles(rolesLimit_);
    pointerPlay_->scaleChanged();
}

void BoardView::resizeDisc(DISQUE d, QSize designed)
{
    discDesign_[d].setSize(designed);
    panels_[d]->resize(scaledSize(designed, scale_));
}

void BoardView::moveTowerLabel(TOUR t, QPoint designed)
{
    labelDesign_[t].moveTo(designed);
    towerLabels_[t]->move(scaled(labelDesign_[t]).topLeft());
}

// From the labels and the font as they are on screen.
void BoardView::placeRoles(int limit)
{
    rolesLimit_ = limit;
    callOnBoard_->place(scaled(limit));
}

void BoardView::discPlaced(DISQUE d, TOUR t, std::uint8_t level)
{
    if (held_ && placedWhileHeld_) {
        // A later move of a jump: only its last place counts.
        beforeLast_ = noted_[d];
        noted_[d] = {t, level};
        lastNoted_ = d;
        return;
    }
    placedWhileHeld_ = held_;
    place(d, t, level);
}

void BoardView::moveTo(DISQUE d, TOUR t, std::uint8_t level)
{
    discDesign_[d].moveTo(AXE[t] - DISCDL[d], BASE - level * DISCEPAISSEUR);
    panels_[d]->move(scaled(discDesign_[d]).topLeft());
}

void BoardView::place(DISQUE d, TOUR t, std::uint8_t level)
{
    // Never two discs in the air: the glide under way lands first.
    landGlide();
    DiscPanel *panel = panels_[d];
    const QRect from = nextFrom_.value_or(panel->geometry());
    nextFrom_.reset();
    moveTo(d, t, level);
    if (glideMs_ > 0 && panel->isVisible() && panel->geometry() != from) {
        panel->setInFlight(false);
        glidePicture_ = panel->picture();
        gliding_ = panel;
        glideFrom_ = from;
        glideTo_ = panel->geometry();
        glideT_ = 0;
        panel->setInFlight(true);
        update(from);
        glide_->setDuration(glideMs_);
        glide_->start();
    }
    if (!held_)
        describe();
    showSource();
    pointerPlay_->boardChanged();
    emit changed();
}

void BoardView::holdPlacements(bool held)
{
    held_ = held;
    placedWhileHeld_ = false;
    if (held)
        return;
    const DISQUE last = lastNoted_;
    if (last == 0) {
        describe();
        return;
    }
    // Every other disc noted goes to its last place; the last one stands
    // where it was before its last move, and is put down from there.
    for (DISQUE d = 1; d <= NMAX; ++d)
        if (noted_[d].tower != 0 && d != last)
            moveTo(d, noted_[d].tower, noted_[d].level);
    if (beforeLast_.tower != 0)
        moveTo(last, beforeLast_.tower, beforeLast_.level);
    const Place at = noted_[last];
    noted_ = {};
    lastNoted_ = 0;
    beforeLast_ = {};
    place(last, at.tower, at.level);
}

// Each disc "Tour t, niveau h", each tower label what its tower holds, for
// a screen reader; what a move left alone is not described again.
void BoardView::describe()
{
    QString description = QStringLiteral("Tour 0, niveau 0");
    for (TOUR t = 1; t <= 3; ++t)
        for (int level = 1; level <= board_.HAUTEUR[t]; ++level) {
            description[5] = QChar('0' + t);
            description[15] = QChar('0' + level);
            DiscPanel *panel = panels_[board_.PLANCHE[t][level]];
            if (panel->accessibleDescription() != description)
                panel->setAccessibleDescription(description);
        }
    for (TOUR tower = 1; tower <= 3; ++tower) {
        const QString contents = QString::fromStdString(hanoi::towerContents(board_, tower));
        if (towerLabels_[tower]->accessibleDescription() != contents)
            towerLabels_[tower]->setAccessibleDescription(contents);
    }
}

void BoardView::markSource(TOUR t)
{
    source_ = t;
    showSource();
}

// The chosen tower's top disc framed, whatever disc that is now.
void BoardView::showSource()
{
    const DISQUE top = source_ != 0 && board_.HAUTEUR[source_] != 0 ? board_.top(source_) : 0;
    for (DISQUE d = 1; d <= NMAX; ++d)
        panels_[d]->setChosen(d == top);
}

// Repaints only where the disc was and where it now is.
void BoardView::glideTo(double t)
{
    if (!gliding_)
        return;
    const double before = glideT_;
    glideT_ = t;
    update(fromRect(hanoi::glideBounds(toRect(glideFrom_), toRect(glideTo_), liftTop(), before, t)));
}

int BoardView::liftTop() const
{
    return scaled(kLiftTop);
}

void BoardView::landGlide()
{
    if (!gliding_)
        return;
    DiscPanel *landed = gliding_;
    gliding_ = nullptr;
    glide_->stop();
    // The picture goes from where it was last drawn; the panel, in its
    // place, paints itself.
    update(fromRect(hanoi::glideAt(toRect(glideFrom_), toRect(glideTo_), liftTop(), glideT_)));
    landed->setInFlight(false);
}

void BoardView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!gliding_)
        return;
    QPainter painter(this);
    const QRect at = fromRect(hanoi::glideAt(toRect(glideFrom_), toRect(glideTo_), liftTop(), glideT_));
    painter.drawPixmap(at, glidePicture_);
}
