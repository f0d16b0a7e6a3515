/*
 * Measures how much room texts need in the fonts they are drawn in, then turns designed rectangles
 * into real geometry. flowRows starts again from the design at each call, so it can be repeated
 * without growth piling up. fitRowsInWidth starts from where the controls stand now, so it has to
 * come after flowRows, which would otherwise undo its moves.
 */
#include "widgets/layout_fit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

QLabel *wrappedLabel(QWidget *page, const char *name, QRect geometry)
{
    QLabel *label = placed(new QLabel(page), name, geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QSize sizeForCaption(QPushButton *button, const QString &caption)
{
    // The caption is put on the real button so that its own font and style count in the hint, then
    // the shown text goes back.
    const QString shown = button->text();
    button->setText(caption);
    const QSize hint = button->sizeHint();
    button->setText(shown);
    return hint;
}

int wrappedHeight(const QLabel *label, int width, const QString &text)
{
    // The rectangle is tall enough never to limit the text: only the width decides where lines
    // break.
    return label->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
}

void setGeometryAtLeast(QWidget *control, QRect design, QSize needed)
{
    // A need of 0 leaves the designed size in that direction. Growth goes right and down; the top
    // left corner stays.
    control->setGeometry(design.left(), design.top(), std::max(design.width(), needed.width()),
                         std::max(design.height(), needed.height()));
}

void flowRows(const PlacedRows &rows)
{
    int designBottom = 0, bottom = 0;
    for (const auto &row : rows) {
        int designTop = 1 << 20;
        for (const Placed &p : row)
            designTop = std::min(designTop, p.design.top());
        // This comes down to how far the rows above ran past their designed bottom. If a row
        // designed to end at 37 ends at 45, the next, designed at 50, gets 45 + (50 - 37) - 50 = 8
        // and starts at 58, still 13 below.
        const int shift = std::max(0, bottom + (designTop - designBottom) - designTop);
        int rowDesignBottom = 0;
        for (const Placed &p : row) {
            setGeometryAtLeast(p.control, p.design.translated(0, shift), p.needed);
            bottom = std::max(bottom, p.control->geometry().bottom() + 1);
            rowDesignBottom = std::max(rowDesignBottom, p.design.bottom() + 1);
        }
        designBottom = rowDesignBottom;
    }
}

bool fitRowsInWidth(const PlacedRows &rows, int right, int gap)
{
    bool fits = true;
    for (const auto &row : rows) {
        std::vector<QWidget *> controls;
        for (const Placed &p : row)
            controls.push_back(p.control);
        // Both passes below rely on neighbours following one another, whatever order the row lists
        // them in.
        std::sort(controls.begin(), controls.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        // Pushed right, off the control on their left; then, where that ran
        // past the edge, pulled back left.
        int left = 0;
        for (QWidget *c : controls) {
            c->move(std::max(c->x(), left), c->y());
            left = c->x() + c->width() + gap;
        }
        // `right` is the first pixel outside: a control may end just before it. Example with right
        // 100, gap 10 and two controls 60 wide: the second goes to 40, the first to 30 - 60 = -30,
        // so the row does not fit and is laid out again at 0 and 70.
        int limit = right;
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            QWidget *c = *it;
            c->move(std::min(c->x(), limit - c->width()), c->y());
            limit = c->x() - gap;
        }
        // Too wide for the page: apart from one another, from the left edge.
        if (limit + gap < 0) {
            fits = false;
            left = 0;
            for (QWidget *c : controls) {
                c->move(left, c->y());
                left = c->x() + c->width() + gap;
            }
        }
    }
    return fits;
}

int dropDownHeight(QComboBox *combo, int designHeight)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = true;
    const int row = combo->fontMetrics().height();
    int height = designHeight;
    // The style alone knows how much of the height its borders take, so each height is tried in
    // turn. If none is enough, the result is the bound, four rows above the design.
    for (; height < designHeight + 4 * row; ++height) {
        option.rect = QRect(0, 0, combo->width(), height);
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        if (field.height() >= row)
            break;
    }
    return height;
}
