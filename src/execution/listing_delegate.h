// Rows of the procedure's listing and of the calls in progress: the row at
// work highlighted, whatever row the pupil's reading cursor is on, and for
// the listing, line numbers in a margin, with a return mark ("↩", drawn)
// on the line a call returns from.
#pragma once

#include "execution/cached_text_delegate.h"

class ListingDelegate : public CachedTextDelegate {
public:
    // With a margin of line numbers or without one.
    ListingDelegate(QObject *parent, bool numbered) : CachedTextDelegate(parent), numbered_(numbered) {}

    // The row at work (-1: none), and whether the step there is a return.
    // Says whether anything changed.
    bool setRunning(int row, bool returning);
    int runningRow() const { return running_; }

    // The margin's width for the font.
    int marginWidth(const QFontMetrics &metrics) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool numbered_;
    // Measured once per font: a step repaints rows, and every row asks.
    mutable QString marginFont_;
    mutable int margin_ = 0;
    mutable QHash<QString, QSize> sizes_;
    mutable QFont sizesFont_;
    int running_ = -1;
    bool returning_ = false;
};
