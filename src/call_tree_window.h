// The tree of calls of the recorded solution, in a window of its own: every
// call and every move, the finished ones ticked, the replay's move selected.
#pragma once

#include "types.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class CallTreeWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own, but owned by the main window and closed with it.
    explicit CallTreeWindow(QWidget *mainWindow);

    // The solution for n discs was recorded: the tree is rebuilt, when next
    // shown.
    void setSolution(hanoi::DISQUE n);
    // The replay stands after move k.
    void setCursor(std::uint32_t k);
    void showAndRaise();

signals:
    // The pupil activated an item: the replay should stand after move k.
    void replayRequested(quint32 k);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createTree();
    void build();
    void showCursor();

    QTreeWidget *tree_ = nullptr;
    hanoi::DISQUE n_ = 0;
    std::uint32_t k_ = 0;
    bool built_ = false;
    // moveItems_[j] for the moves 1..2^n - 1; calls in the recursion's order.
    std::vector<QTreeWidgetItem *> moveItems_;
    struct CallItem {
        QTreeWidgetItem *item;
        std::uint32_t first, last;
    };
    std::vector<CallItem> callItems_;
};
