#include "execution/listing_delegate.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

bool ListingDelegate::setRunning(int row, bool returning)
{
    if (row == running_ && returning == returning_)
        return false;
    running_ = row;
    returning_ = returning;
    return true;
}

int ListingDelegate::marginWidth(const QFontMetrics &metrics) const
{
    if (!numbered_)
        return 0;
    // Two digits, a cell for the return mark and a space on each side. The
    // metrics say their font only through what they measure: a row's height
    // and an average character's width tell one font from another here.
    const QString font = QString::number(metrics.height()) + QLatin1Char('/') + QString::number(metrics.averageCharWidth());
    if (font != marginFont_) {
        marginFont_ = font;
        margin_ = metrics.horizontalAdvance(QStringLiteral(" 00")) + 2 * metrics.averageCharWidth();
    }
    return margin_;
}

namespace {

// "↩" drawn in a character's cell: fixed-pitch faces lack it, and looking
// for a face that has it costs more than the whole window's first paint.
void drawReturnMark(QPainter *painter, const QRect &cell, const QFontMetrics &metrics)
{
    const qreal stroke = std::max<qreal>(1.0, metrics.lineWidth());
    const qreal baseline = cell.top() + (cell.height() - metrics.height()) / 2.0 + metrics.ascent();
    const qreal top = baseline - metrics.xHeight() * 1.2, bottom = baseline - metrics.xHeight() * 0.35;
    const qreal left = cell.left() + cell.width() * 0.12, right = cell.right() + 1 - cell.width() * 0.15;
    const qreal head = cell.width() * 0.35;
    QPainterPath mark;
    mark.moveTo(right, top);
    mark.lineTo(right, bottom);
    mark.lineTo(left, bottom);
    mark.moveTo(left + head, bottom - head);
    mark.lineTo(left, bottom);
    mark.lineTo(left + head, bottom + head);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(painter->pen().color(), stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(mark);
}

}  // namespace

void ListingDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    const bool running = index.row() == running_;
    // The row at work looks selected; the pupil's cursor shows by its focus
    // frame only.
    if (running)
        row.state |= QStyle::State_Selected;
    else
        row.state &= ~QStyle::State_Selected;
    const int margin = marginWidth(option.fontMetrics);
    if (margin > 0) {
        // The number, the return mark's cell, a space.
        const int cell = option.fontMetrics.averageCharWidth();
        const QRect numbers(option.rect.left(), option.rect.top(), margin - 2 * cell, option.rect.height());
        painter->save();
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        painter->drawText(numbers, Qt::AlignRight | Qt::AlignVCenter, QString::number(index.row() + 1));
        if (running && returning_)
            drawReturnMark(painter, QRect(numbers.right() + 1, numbers.top(), cell, numbers.height()),
                           option.fontMetrics);
        painter->restore();
        row.rect.setLeft(row.rect.left() + margin);
    }
    CachedTextDelegate::paint(painter, row, index);
}

QSize ListingDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Sizes kept for one font: every row is measured at each layout, and a
    // font's key is long to make.
    if (option.font != sizesFont_ || sizes_.size() > 256) {
        sizes_.clear();
        sizesFont_ = option.font;
    }
    const QString key = index.data(Qt::DisplayRole).toString();
    auto found = sizes_.constFind(key);
    if (found == sizes_.constEnd()) {
        QSize size = CachedTextDelegate::sizeHint(option, index);
        size.rwidth() += marginWidth(option.fontMetrics) + 2 * option.fontMetrics.averageCharWidth();
        found = sizes_.insert(key, size);
    }
    return *found;
}
