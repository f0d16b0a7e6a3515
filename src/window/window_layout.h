// The window's static layout shared by its units. Positions are in pixels,
// relative to the client area for controls on the window and to the page for
// controls on a page.
#pragma once

#include "board_geometry.h"

#include <QPoint>
#include <QRect>

constexpr int kClientWidth = hanoi::BOARD_WIDTH;
constexpr int kClientHeight = 687;
constexpr QPoint kWindowPosition{28, 120};

// Labels size themselves to their text.
struct LabelLayout {
    const char *name;
    QPoint position;
    const char *caption;  // UTF-8
    const char *description = nullptr;  // for a screen reader, UTF-8
};
constexpr LabelLayout kLabelNbDisques{"LabelNbDisques", {632, 16}, "Nombre de disques"};
// The caption names the menu's commands; their keys are told to a screen
// reader, here and after the drop-down that has the focus at start.
constexpr LabelLayout kLabelMode{"LabelMode", {632, 48},
                                 "Dans le menu, s\u00e9lectionner le mode [ manuel / automatique ]",
                                 "Alt+M : mode manuel, Alt+A : mode automatique."};

constexpr QRect kNbDisquesGeometry{760, 11, 52, 23};
// The strip above the board, down to kBoardTop, is free of the towers. Its
// lower left holds the graph's button, as wide as its caption.
constexpr int kBoardTop = hanoi::BOARD_TOP;
constexpr QRect kBoutonGrapheGeometry{16, 68, 0, 25};
constexpr const char *kBoutonGrapheCaption = "Graphe des positions";
// Beside it, the pupil's program's button, as wide as its caption.
constexpr int kBoutonProgrammeGap = 8;
constexpr const char *kBoutonProgrammeCaption = "Mon programme";
constexpr QRect kPageControlGeometry{56, 416, 1088, 248};

// The room kept under the lowest control of a page.
constexpr int kPageBottomMargin = 2;
// The page's width, and the least room kept between two controls side by
// side when a larger font pushes them together.
constexpr int kPageWidth = 1080;
constexpr int kSideGap = 8;
