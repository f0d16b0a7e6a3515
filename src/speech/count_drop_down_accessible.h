// A drop-down as a screen reader sees it (the disc count, the language, the
// playing speed).
#pragma once

#include <QAccessibleWidget>

class QComboBox;

// Qt names a closed drop-down on Linux by its current text, so a screen
// reader announced "4" for the list of numbers of discs. This one is named
// by its label ("Nombre de disques") and holds the number as its value and
// as its text, where Orca reads a drop-down's value; its one child is the
// list.
class CountDropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CountDropDownAccessible(QComboBox *combo);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The shown number as read-only text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QComboBox *combo() const;
};
