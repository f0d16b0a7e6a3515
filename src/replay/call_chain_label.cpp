/*
 * Paints a chain of calls through a pixmap kept from one paint to the next. paintEvent passes the
 * text and the content size to drawChanges, which gets a layout from laidOut, compares it with the
 * one last drawn and repaints from the first difference on; the pixmap is then copied to the
 * widget. picture_, drawn_ and drawnLayout_ describe the same drawing and must change together.
 * Dropping picture_, as choosePaper and changeEvent do, is enough to force a full redraw, since
 * drawChanges clears the other two when it makes a new pixmap.
 */
#include "replay/call_chain_label.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

const QChar kArrow(0x2192);

// How many leading characters two texts share.
qsizetype commonPrefix(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

}  // namespace

CallChainLabel::CallChainLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

const CallChainLabel::LaidOut &CallChainLabel::laidOut(const QString &text, int width)
{
    // Emptied before the lookup, so the entry returned below outlives this clean-up. The reference
    // holds until the next call, which may clear or grow the hash.
    if (width != layoutWidth_ || layouts_.size() > 64) {
        layouts_.clear();
        layoutWidth_ = width;
    }
    auto found = layouts_.constFind(text);
    if (found != layouts_.constEnd())
        return *found;

    // One character replaces one character, so a position in the text is the same position in the
    // layout.
    QString blanked = text;
    blanked.replace(kArrow, QChar(0x00A0));
    LaidOut result;
    result.blanked = std::make_shared<QTextLayout>(blanked, font());
    QTextLayout &layout = *result.blanked;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);  // drawn again at every change
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    // The baseline is the line's top plus its ascent, and y grows downwards. With a line at 20, an
    // ascent of 12 and an x-height of 8, the arrow's row is 20 + 12 - 4 = 28.
    const qreal middle = QFontMetricsF(font()).xHeight() / 2;
    for (int i = text.indexOf(kArrow); i >= 0; i = text.indexOf(kArrow, i + 1)) {
        const QTextLine line = layout.lineForTextPosition(i);
        const qreal row = line.y() + line.ascent() - middle;
        result.arrows << QLineF(line.cursorToX(i), row, line.cursorToX(i + 1), row);
    }
    return *layouts_.insert(text, result);
}

void CallChainLabel::drawChanges(const QString &text, QSize size)
{
    const qreal ratio = devicePixelRatioF();
    // The size is compared in label units, the pixmap allocated in device pixels: 200 by 40 at a
    // ratio of 1.5 takes 300 by 60. Without clearing drawn_, the same text would count as already
    // drawn and the new picture would stay blank.
    if (picture_.isNull() || picture_.deviceIndependentSize().toSize() != size || picture_.devicePixelRatio() != ratio) {
        picture_ = QPixmap(size * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(paper_.isValid() ? paper_ : QColor(Qt::transparent));
        drawn_.clear();
        drawnLayout_.reset();
    }
    if (text == drawn_)
        return;
    const LaidOut &now = laidOut(text, size.width());
    const QTextLayout &layout = *now.blanked;
    QPainter painter(&picture_);
    // Source mode replaces pixels. Blending a transparent fill over the old glyphs would leave
    // them in place.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor blank = paper_.isValid() ? paper_ : QColor(Qt::transparent);
    if (layout.lineCount() == 0) {
        painter.fillRect(QRectF(QPointF(0, 0), size), blank);
        drawn_ = text;
        drawnLayout_ = now.blanked;
        return;
    }

    // What stays: the rows before the first new character, laid out as
    // before, and on its row the glyphs before it. The band redrawn on that
    // row starts at the character before it, whose glyph may reach over.
    int row = 0;
    int fromChar = 0;
    qreal fromX = 0;
    if (drawnLayout_) {
        const QTextLayout &before = *drawnLayout_;
        const int same = int(commonPrefix(drawn_, text));
        // A row starting at the same character in both layouts means the row above it also ended
        // at the same place.
        const auto laidAlike = [&](int r) {
            return r < before.lineCount() && before.lineAt(r).textStart() == layout.lineAt(r).textStart();
        };
        // Stops at the last row that starts before the first difference. With rows starting at 0,
        // 30 and 60 and 45 characters shared, row 1 is where drawing resumes.
        while (row + 1 < layout.lineCount() && laidAlike(row + 1) && layout.lineAt(row + 1).textStart() < same)
            ++row;
        const QTextLine line = layout.lineAt(row);
        // Continuing that example, fromChar is 44 and the band starts at its left edge. When the
        // difference falls on one of the row's first two characters, the whole row is redrawn.
        if (laidAlike(row) && same - 1 > line.textStart()) {
            fromChar = same - 1;
            fromX = std::floor(line.cursorToX(fromChar));
        }
    }
    drawn_ = text;
    // Shared ownership keeps this layout alive for the next comparison, even if laidOut empties
    // its cache in between.
    drawnLayout_ = now.blanked;

    const QTextLine first = layout.lineAt(row);
    // Rounded outwards, so that the band covers the row's full height and the area below begins
    // exactly where the band ends.
    const qreal top = std::floor(first.y());
    const qreal bottom = std::ceil(first.y() + first.height());
    const QRectF band(fromX, top, size.width() - fromX, bottom - top);
    // Text taller than the label would make the height negative: a bottom of 60 in a label of 50
    // gives 0 instead.
    const QRectF below(0, bottom, size.width(), std::max<qreal>(0, size.height() - bottom));
    painter.fillRect(band, blank);
    painter.fillRect(below, blank);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The active colours serve in an unfocused window too, so a change of focus needs no redraw.
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    painter.setPen(ink);
    painter.setClipRect(band);
    // One character further back than the band, for a glyph that reaches into it; the clip cuts
    // off the rest. With fromChar at 44, the glyphs are taken from 43.
    const int glyphsFrom = fromX > 0 ? std::max(first.textStart(), fromChar - 1) : first.textStart();
    for (const QGlyphRun &run : first.glyphRuns(glyphsFrom, first.textStart() + first.textLength() - glyphsFrom))
        painter.drawGlyphRun(QPointF(0, 0), run);
    painter.setClipRect(below);
    for (int i = row + 1; i < layout.lineCount(); ++i)
        layout.lineAt(i).draw(&painter, QPointF(0, 0));

    // The arrows: a shaft and a head, as thick as the letters' strokes.
    painter.setClipRegion(QRegion(band.toAlignedRect()) + below.toAlignedRect());
    const QFontMetricsF metrics(font());
    const qreal stroke = std::max<qreal>(1.0, metrics.lineWidth());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPainterPath arrows;
    for (const QLineF &at : now.arrows) {
        // Arrows on the rows kept, or wholly left of the band on its row, are still in the
        // picture. One that touches the band's edge is drawn again, clipped.
        if (at.y1() < top || (at.y1() < bottom && at.x2() < fromX))
            continue;
        // For a character 10 wide, the shaft leaves 0.8 free at each end, and the head goes back
        // 4.5 while spreading 4.5 up and down, hence at 45 degrees.
        const qreal width = at.x2() - at.x1();
        const qreal head = width * 0.45;
        const qreal x0 = at.x1() + width * 0.08, x1 = at.x2() - width * 0.08, y = at.y1();
        arrows.moveTo(x0, y);
        arrows.lineTo(x1, y);
        arrows.moveTo(x1 - head, y - head);
        arrows.lineTo(x1, y);
        arrows.lineTo(x1 - head, y + head);
    }
    painter.drawPath(arrows);
}

// QLabel's own painting is not called: it would add the font's arrows to the drawn ones.
void CallChainLabel::paintEvent(QPaintEvent *)
{
    const QRect area = contentsRect();
    QPainter painter(this);
    const bool blank = text().isEmpty() || area.isEmpty();
    // With a paper the widget is declared opaque, so the margins around the picture must be filled
    // here, or the whole label when there is nothing to show.
    if (paper_.isValid())
        for (const QRect &r : QRegion(rect()).subtracted(blank ? QRect() : area))
            painter.fillRect(r, paper_);
    if (blank)
        return;
    drawChanges(text(), area.size());
    painter.drawPixmap(area.topLeft(), picture_);
}

// On a page filled with one colour (the notebook's pages are), the picture
// is drawn on that colour and the label paints all of itself: a copy, where
// a see-through picture is blended pixel by pixel over the page drawn first.
void CallChainLabel::choosePaper()
{
    QColor paper;
    const QWidget *page = parentWidget();
    // The paper stays invalid, and the picture transparent, unless the parent fills itself with
    // one fully opaque colour and the label has no fill of its own.
    if (page && page->autoFillBackground() && !autoFillBackground()) {
        const QBrush brush = page->palette().brush(page->backgroundRole());
        if (brush.style() == Qt::SolidPattern && brush.color().alpha() == 255)
            paper = brush.color();
    }
    if (paper == paper_)
        return;
    paper_ = paper;
    // The old paper is part of the picture's pixels, so it cannot be kept. The opaque attribute
    // must follow paper_, because paintEvent fills the margins only when there is one.
    picture_ = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, paper_.isValid());
    update();
}

void CallChainLabel::showEvent(QShowEvent *event)
{
    // The constructor chooses no paper, and the parent's fill may be set after it has run.
    choosePaper();
    QLabel::showEvent(event);
}

// A new font, colour or state: everything is laid out and drawn afresh.
void CallChainLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        // Only the font changes the glyphs' widths; the other changes keep the layouts and redraw
        // them.
        layouts_.clear();
        [[fallthrough]];
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        // Dropped here as well as in choosePaper, which returns early when the paper is the same
        // although the ink may have changed.
        picture_ = QPixmap();
        choosePaper();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}
