/*
 * Keeps a chosen row visible by filtering its viewport's events: a resize queues a call that asks
 * for the row and scrolls to it. A flag folds the resizes of one burst into a single scroll.
 */
#include "widgets/kept_in_view.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPointer>

namespace {

class KeptInView : public QObject {
public:
    // The view is also the QObject parent, so the filter is destroyed with it and view_ needs no
    // guard.
    KeptInView(QAbstractItemView *view, std::function<QModelIndex()> row)
        : QObject(view), view_(view), row_(std::move(row))
    {
        view->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The view updates its scroll bars' ranges after this event: scroll
        // once they are right.
        if (event->type() == QEvent::Resize && !pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    pending_ = false;
                    // Asked for here, not at the resize, so the row is the one current when the
                    // scroll happens.
                    const QModelIndex row = row_();
                    if (row.isValid())
                        view_->scrollTo(row);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView *view_;
    std::function<QModelIndex()> row_;
    bool pending_ = false;
};

}  // namespace

void keepInViewWhenResized(QAbstractItemView *view, std::function<QModelIndex()> row)
{
    new KeptInView(view, std::move(row));
}
