// Opaque notebook pages.
#pragma once

class QTabWidget;

// A notebook's pages are see-through: every control repainted on a page
// repaints the notebook's frame under it first. When the style fills that
// frame with one flat colour, each page fills itself with the same colour
// instead, and the frame is no longer painted under it: the window looks the
// same and a move or a replay step paints much less. Under a style whose
// frame is not flat, the pages stay as they are.
void fillPagesWithFrameColour(QTabWidget *notebook);
