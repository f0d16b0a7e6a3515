/*
 * Fits controls designed at fixed pixel positions to text that may need more room. sizeForCaption
 * and wrappedHeight measure text; flowRows applies needed sizes through setGeometryAtLeast, which
 * never goes below the design, and pushes later rows down.
 */
#include "layout_fit.h"

#include <QLabel>
#include <QPushButton>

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
    const QString shown = button->text();
    button->setText(caption);
    const QSize hint = button->sizeHint();
    button->setText(shown);
    return hint;
}

int wrappedHeight(const QLabel *label, int width, const QString &text)
{
    return label->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
}

void setGeometryAtLeast(QWidget *control, QRect design, QSize needed)
{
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
        // Comes to bottom - designBottom, so the designed gap survives. A row designed from 10 to
        // 30 that needs a height of 35 ends at 45; the next, designed at 40, shifts by 15 to 55.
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
