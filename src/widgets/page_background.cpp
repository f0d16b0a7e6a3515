/*
 * Draws the style's notebook frame into a small image in memory and samples its centre and four
 * points around it. If they agree on one opaque colour, the pages present at that moment get it as
 * their background; otherwise nothing is changed.
 */
#include "widgets/page_background.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

void fillPagesWithFrameColour(QTabWidget *notebook)
{
    // The frame as the style draws it, away from its border.
    constexpr int kSize = 64;
    QStyleOptionTabWidgetFrame option;
    option.initFrom(notebook);
    option.rect = QRect(0, 0, kSize, kSize);
    QImage frame(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A style that paints nothing inside its frame then leaves alpha 0, which the opacity test
    // below turns away.
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        notebook->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, notebook);
    }
    const QColor colour = frame.pixelColor(kSize / 2, kSize / 2);
    for (const QPoint p : {QPoint(kSize / 4, kSize / 4), QPoint(3 * kSize / 4, 3 * kSize / 4),
                           QPoint(kSize / 4, 3 * kSize / 4), QPoint(3 * kSize / 4, kSize / 4)})
        if (frame.pixelColor(p) != colour)
            return;
    if (colour.alpha() != 255)
        return;
    for (int i = 0; i < notebook->count(); ++i) {
        QWidget *page = notebook->widget(i);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, colour);
        page->setPalette(palette);
        // Without this the palette's new Window colour would not be painted.
        page->setAutoFillBackground(true);
    }
}
