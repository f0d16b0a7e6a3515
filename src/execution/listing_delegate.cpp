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
    if (!numbered_)
        return 0;
    // Two digits, the return mark and a space on each side. The metrics say
    // their font only through what they measure: a row's height and an
    // average character's width tell one font from another here.
    const QString font = QString::number(metrics.height()) + QLatin1Char('/') + QString::number(metrics.averageCharWidth());
    if (font != marginFont_) {
        marginFont_ = font;
        margin_ = metrics.horizontalAdvance(QStringLiteral(" 00\u21a9 "));
    }
    return margin_;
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
