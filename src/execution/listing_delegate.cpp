#include "execution/listing_delegate.h"

#include <QPainter>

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
    // Two digits, the return mark and a space on each side.
    return numbered_ ? metrics.horizontalAdvance(QStringLiteral(" 00\u21a9 ")) : 0;
}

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
        const QRect numbers(option.rect.left(), option.rect.top(), margin, option.rect.height());
        painter->save();
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        QString label = QString::number(index.row() + 1);
        label += running && returning_ ? QChar(0x21a9) : QChar(' ');
        painter->drawText(numbers.adjusted(0, 0, -option.fontMetrics.averageCharWidth(), 0),
                          Qt::AlignRight | Qt::AlignVCenter, label);
        painter->restore();
        row.rect.setLeft(row.rect.left() + margin);
    }
    CachedTextDelegate::paint(painter, row, index);
}

QSize ListingDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = CachedTextDelegate::sizeHint(option, index);
    size.rwidth() += marginWidth(option.fontMetrics) + 2 * option.fontMetrics.averageCharWidth();
    return size;
}
