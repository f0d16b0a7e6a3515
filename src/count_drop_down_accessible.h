// The disc-count drop-down as a screen reader sees it.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

// Qt names a closed drop-down on Linux by its current text, so a screen
// reader announced "4" for the list of numbers of discs. This one is named
// by its label ("Nombre de disques") and holds the number as its value; its
// one child is the list, whose selected item is the number too.
class CountDropDownAccessible : public QAccessibleWidget {
public:
    explicit CountDropDownAccessible(QComboBox *combo);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *combo() const;
};
