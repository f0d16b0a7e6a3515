#include "replay/call_chain_label.h"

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

const CallChainLabel::LaidOut &CallChainLabel::laidOut(const QString &text, int width)
{
    const QString key = font().key() + QChar(0x1f) + QString::number(width) + QChar(0x1f) + text;
    auto found = layouts_.constFind(key);
    if (found != layouts_.constEnd())
        return *found;
    if (layouts_.size() > 64)
        layouts_.clear();

    QString blanked = text;
    blanked.replace(kArrow, QChar(0x00A0));
    LaidOut result;
    result.blanked = std::make_shared<QTextLayout>(blanked, font());
    QTextLayout &layout = *result.blanked;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);  // drawn again at every repaint
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    const qreal middle = QFontMetricsF(font()).xHeight() / 2;
    for (int i = text.indexOf(kArrow); i >= 0; i = text.indexOf(kArrow, i + 1)) {
        const QTextLine line = layout.lineForTextPosition(i);
        const qreal row = line.y() + line.ascent() - middle;
        result.arrows << QLineF(line.cursorToX(i), row, line.cursorToX(i + 1), row);
    }
    return *layouts_.insert(key, result);
}

void CallChainLabel::paintEvent(QPaintEvent *)
{
    const QString shown = text();
    if (shown.isEmpty())
        return;
    const QRect area = contentsRect();
    const LaidOut &laid = laidOut(shown, area.width());

    QPainter painter(this);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    painter.setPen(ink);
    laid.blanked->draw(&painter, area.topLeft());

    // The arrows: a shaft and a head, as thick as the letters' strokes.
    const QFontMetricsF metrics(font());
    const qreal stroke = std::max<qreal>(1.0, metrics.lineWidth());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPainterPath arrows;
    for (const QLineF &cell : laid.arrows) {
        const QLineF at = cell.translated(area.topLeft());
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
