/*
 * Tells a view's current row again after focus arrives. An event filter first moves the cursor to
 * the start row silently, then queues a second pass that runs once the focus event has been
 * handled. Both that first move and outside callers go through changeQuietly, which blocks the
 * selection model's signals.
 */
#include "execution/row_said_on_focus.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSignalBlocker>

namespace {

class RowSaidOnFocus : public QObject {
public:
    RowSaidOnFocus(QAbstractItemView *view, std::function<QModelIndex()> start)
        : QObject(view), view_(view), start_(std::move(start))
    {
        view->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != view_ || event->type() != QEvent::FocusIn)
            return QObject::eventFilter(watched, event);
        if (start_) {
            const QModelIndex start = start_();
            if (start.isValid() && start != view_->currentIndex())
                changeQuietly(view_, [&] { view_->selectionModel()->setCurrentIndex(start, QItemSelectionModel::NoUpdate); });
        }
        // With this as context, the queued call is dropped if the view, and so the filter, is
        // destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QItemSelectionModel *rows = view_->selectionModel();
                const QModelIndex current = rows->currentIndex();
                // By now the focus may have left or the rows gone.
                if (!current.isValid() || !view_->hasFocus())
                    return;
                {
                    // Setting the row already current would emit nothing, so it is cleared first,
                    // unheard.
                    const QSignalBlocker silent(rows);
                    rows->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
                }
                rows->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            },
            Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView *view_;
    std::function<QModelIndex()> start_;
};

}  // namespace

void sayRowOnFocus(QAbstractItemView *view, std::function<QModelIndex()> start)
{
    // The view owns the filter as its child.
    new RowSaidOnFocus(view, std::move(start));
}

void changeQuietly(QAbstractItemView *view, const std::function<void()> &change)
{
    // Persistent, because the change may remove or shift rows.
    const QPersistentModelIndex before = view->currentIndex();
    {
        const QSignalBlocker silent(view->selectionModel());
        change();
    }
    // The rows the selection model would have had repainted.
    view->update(before);
    view->update(view->currentIndex());
}
