#include "execution/execution_rows.h"

#include <QListWidget>

namespace {

// A row whose screen-reader text is worked out when asked for.
class DescribedRow : public QListWidgetItem {
public:
    DescribedRow(const QString &text, std::function<QString()> describe)
        : QListWidgetItem(text), describe_(std::move(describe))
    {
    }
    QVariant data(int role) const override
    {
        return role == Qt::AccessibleTextRole ? QVariant(describe_()) : QListWidgetItem::data(role);
    }

private:
    std::function<QString()> describe_;
};

QListWidgetItem *describedRow(const QString &text, const DescribeRow &describe, int row)
{
    return new DescribedRow(text, [describe, row] { return describe(row); });
}

}  // namespace

void fillListingRows(QListWidget *list, const QStringList &lines, const DescribeRow &describe)
{
    list->clear();
    int row = 0;
    for (const QString &line : lines)
        list->addItem(describedRow(line, describe, row++));
}

void showCallRows(QListWidget *list, const QStringList &calls, const DescribeRow &describe)
{
    while (list->count() > calls.size())
        delete list->takeItem(list->count() - 1);
    for (int i = 0; i < calls.size(); ++i) {
        const QString &text = calls[i];
        if (i == list->count())
            list->addItem(describedRow(text, describe, i));
        else if (list->item(i)->text() != text)
            list->item(i)->setText(text);
    }
}
