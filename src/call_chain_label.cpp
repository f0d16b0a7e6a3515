/*
 * Paints a word-wrapped text in two passes: first the text, its arrow characters transparent so
 * that they still take up their room, then a drawn arrow over each gap. The laid-out text is kept
 * between paints with the text, width and font it was made for, and is made again when one of them
 * differs. Both passes use the same string and layout, so an index found in the string is also a
 * position in the layout.
 */
#include "call_chain_label.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>

namespace {

const QChar kArrow(0x2192);

}  // namespace

CallChainLabel::CallChainLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CallChainLabel::~CallChainLabel() = default;

void CallChainLabel::paintEvent(QPaintEvent *)
{
    const QString shown = text();
    if (shown.isEmpty())
        return;
    const QRect area = contentsRect();
    // A new width moves the line breaks and a new font the size of each letter, so either makes
    // the kept layout as stale as a new text does.
    if (!layout_ || shown != laidOutText_ || area.width() != laidOutWidth_ || font().key() != laidOutFont_) {
        layout_ = std::make_unique<QTextLayout>(shown, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout_->setTextOption(option);
        QList<QTextLayout::FormatRange> unpainted;
        for (int i = shown.indexOf(kArrow); i >= 0; i = shown.indexOf(kArrow, i + 1)) {
            QTextLayout::FormatRange range;
            range.start = i;
            range.length = 1;
            range.format.setForeground(Qt::transparent);
            unpainted << range;
        }
        layout_->setFormats(unpainted);
        layout_->beginLayout();
        qreal y = 0;
        // createLine gives an invalid line once the text is used up, which ends the loop. Each
        // line needs its width before its height is read, as the width decides which words it
        // holds.
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout_->endLayout();
        laidOutText_ = shown;
        laidOutWidth_ = area.width();
        laidOutFont_ = font().key();
    }

    QPainter painter(this);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    painter.setPen(ink);
    layout_->draw(&painter, area.topLeft());

    // The arrows: a shaft and a head, as thick as the letters' strokes.
    const QFontMetricsF metrics(font());
    const qreal stroke = std::max<qreal>(1.0, metrics.lineWidth());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (int i = shown.indexOf(kArrow); i >= 0; i = shown.indexOf(kArrow, i + 1)) {
        const QTextLine line = layout_->lineForTextPosition(i);
        if (!line.isValid())
            continue;
        // The cursor positions before and after the character bound the gap. For a gap 10 wide,
        // the shaft runs from 0.8 to 9.2 and the head starts 4.5 before the tip, at 4.7.
        const qreal left = area.left() + line.cursorToX(i), right = area.left() + line.cursorToX(i + 1);
        const qreal width = right - left;
        // The line's top plus its ascent is the baseline; half the x-height above it is the middle
        // of the lower-case letters.
        const qreal y = area.top() + line.y() + line.ascent() - metrics.xHeight() / 2;
        const qreal head = width * 0.45;
        const qreal x0 = left + width * 0.08, x1 = right - width * 0.08;
        QPainterPath arrow;
        arrow.moveTo(x0, y);
        arrow.lineTo(x1, y);
        arrow.moveTo(x1 - head, y - head);
        arrow.lineTo(x1, y);
        arrow.lineTo(x1 - head, y + head);
        painter.drawPath(arrow);
    }
}
