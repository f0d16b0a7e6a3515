#include "execution/cached_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void CachedTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = item.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QString text = item.text;
    // Text that needs eliding, wrapping or more than one row is left to the
    // style.
    if (text.isEmpty() || text.contains(QLatin1Char('\n')) || (item.features & QStyleOptionViewItem::WrapText)) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }
    // Where the text starts, after the check box, measured without the text
    // (measuring it would lay it out again); it runs to the row's end.
    item.text.clear();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    textRect.setRight(item.rect.right());
    textRect.adjust(margin, 0, -margin, 0);

    // Laid out in the painter's own font, which drawing compares with.
    painter->save();
    painter->setFont(item.font);
    const QFont &font = painter->font();
    const QString key = font.key() + QChar(0x1f) + text;
    auto found = texts_.constFind(key);
    if (found == texts_.constEnd()) {
        if (texts_.size() > 4096)
            texts_.clear();
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = texts_.insert(key, laidOut);
    }
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active)  ? QPalette::Normal
                                                                              : QPalette::Inactive;
    const QColor ink = item.palette.color(
        group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    const QRect at =
        QStyle::alignedRect(item.direction, item.displayAlignment, found->size().toSize(), textRect);
    painter->setPen(ink);
    painter->setClipRect(item.rect, Qt::IntersectClip);  // as the style clips its rows
    painter->drawStaticText(at.topLeft(), *found);
    painter->restore();
}
