// The board on screen: the window's client area, where each disc is a navy
// panel standing on its tower and each tower is marked by a label under it.
// It follows the board: when a disc is put down, its panel moves there.
#pragma once

#include "board.h"
#include "board_geometry.h"
#include "types.h"
#include "widgets/scaled_design.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

#include <array>
#include <cstdint>

class CallOnBoard;
class DiscPanel;
class PointerPlay;
class QLabel;
class QVariantAnimation;

using hanoi::BASE;
using hanoi::DISCEPAISSEUR;

class BoardView : public QWidget, public hanoi::PlacementObserver {
    Q_OBJECT

public:
    // The geometry tables are the window's: each tower's axis and each
    // disc's half width, indexed from 1 and filled at start-up.
    BoardView(const hanoi::Board &board, const std::array<std::uint16_t, 4> &axes,
              const std::array<std::uint16_t, 10> &halfWidths);

    const std::array<DiscPanel *, 10> &panels() const { return panels_; }      // [1..9]
    const std::array<QLabel *, 4> &towerLabels() const { return towerLabels_; }  // [1..3]
    // The towers' roles in the call the execution window shows at work.
    CallOnBoard *callOnBoard() const { return callOnBoard_; }
    // Manual play with the pointer, over the columns.
    PointerPlay *pointerPlay() const { return pointerPlay_; }

    // The panel of disc d shows exactly while d <= n.
    void showDiscs(hanoi::DISQUE n);

    // The colour a disc's number is written in: the window background's,
    // unless a dark colour scheme makes it unreadable on navy.
    static QColor numberColour();
    static const QColor kDiscColour;

    // Sizes the tower labels to their font and places the roles under them,
    // above `limit` (the notebook's top) when there is room. At scale 1.
    void fitToFont(int limit);

    // The board is drawn at a scale: every place and size of the design,
    // and every font, times s (1: the design's, to the pixel). Its discs,
    // labels and roles it places itself; the other controls on it and on
    // the notebook's pages are noted as designed, at scale 1, by
    // captureDesign.
    void captureDesign();
    void setScale(double s);
    double scale() const { return scale_; }
    // A place or size of the design on screen, and back.
    QRect scaled(const QRect &designed) const { return scaledRect(designed, scale_); }
    int scaled(int designed) const { return qRound(designed * scale_); }

    // Disc d's designed size; tower t's label's designed place; the roles
    // placed under the labels, above `limit` of the design.
    void resizeDisc(hanoi::DISQUE d, QSize designed);
    void moveTowerLabel(hanoi::TOUR t, QPoint designed);
    void placeRoles(int limit);

    // The source tower a key or a click chose, waiting for its target (0:
    // none): its top disc is framed.
    void markSource(hanoi::TOUR t);

    // A disc was put down at `level` of tower `t`: its panel moves there at
    // once, and, while glides are asked for, the disc is drawn gliding
    // there from where it stood.
    void discPlaced(hanoi::DISQUE d, hanoi::TOUR t, std::uint8_t level) override;

    // Around the moves of one jump of the replay. While held, the first disc
    // put down moves at once; the others are only noted, and let go, each
    // panel moves once to its last place, the last disc as if put down
    // then. Nothing is described to a screen reader while held; let go,
    // every disc and tower whose description changed is described once. (A
    // jump over many moves would otherwise move panels and flood a screen
    // reader at each one.)
    void holdPlacements(bool held);

    // How long each disc put down from now glides (0: none, the disc is
    // simply there).
    void setGlideMs(int ms) { glideMs_ = ms; }
    // The next disc put down glides from `from` rather than from where its
    // panel stood (a disc let go by the pointer); none: from its panel.
    void glideNextFrom(std::optional<QRect> from) { nextFrom_ = from; }
    // Where the glide under way started, on screen.
    QRect glideStart() const { return glideFrom_; }
    // The glide under way, if any, ends: its disc is in place.
    void landGlide();
    // The disc drawn gliding, if any.
    const DiscPanel *glidingDisc() const { return gliding_; }
    // The glide's clock, for a test to move it.
    QVariantAnimation *glideAnimation() const { return glide_; }

protected:
    // The gliding disc, under the panels: its path, above the stacks and
    // onto its own unpainted panel, crosses no other disc.
    void paintEvent(QPaintEvent *event) override;

signals:
    // A disc was put down, by whatever changed the board: a view that
    // follows the board catches up (a restack puts down every disc).
    void changed();

private:
    void place(hanoi::DISQUE d, hanoi::TOUR t, std::uint8_t level);
    void moveTo(hanoi::DISQUE d, hanoi::TOUR t, std::uint8_t level);
    void showSource();
    void glideTo(double t);
    void describe();
    int liftTop() const;

    const hanoi::Board &board_;
    const std::array<std::uint16_t, 4> &AXE;
    const std::array<std::uint16_t, 10> &DISCDL;
    std::array<DiscPanel *, 10> panels_{};
    std::array<QLabel *, 4> towerLabels_{};
    CallOnBoard *callOnBoard_ = nullptr;
    PointerPlay *pointerPlay_ = nullptr;
    hanoi::TOUR source_ = 0;
    double scale_ = 1;
    ScaledDesign design_;  // the other controls, as designed
    std::array<QRect, 10> discDesign_{};  // each disc's place and size, as designed
    std::array<QRect, 4> labelDesign_{};  // each tower label's, as designed
    int rolesLimit_ = 0;  // the roles stay above it, in the design
    // A disc's place noted while a jump is under way (tower 0: none).
    struct Place {
        hanoi::TOUR tower = 0;
        std::uint8_t level = 0;
    };
    bool held_ = false;
    bool placedWhileHeld_ = false;  // the first disc put down moved at once
    std::array<Place, 10> noted_{};
    hanoi::DISQUE lastNoted_ = 0;
    Place beforeLast_;  // where the last disc noted was noted before, if it was

    int glideMs_ = 0;
    QVariantAnimation *glide_ = nullptr;
    DiscPanel *gliding_ = nullptr;
    QPixmap glidePicture_;
    QRect glideFrom_, glideTo_;
    std::optional<QRect> nextFrom_;  // where the next glide starts, when not from its panel
    double glideT_ = 0;
};
