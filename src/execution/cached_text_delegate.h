// Rows of the execution window's lists and tree, drawn from text layouts
// kept between paints.
#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// The style draws a row's background, check box and focus as usual; the
// text, laid out once, is drawn where the style would put it. (Laying the
// text out again at every paint was most of the cost of a step.)
class CachedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    mutable QHash<QString, QStaticText> texts_;
};
