// The window's notebook, whose tab strip keeps its designed height.
#pragma once

#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

// Tabs as tall as the font and the style ask, but no taller than the
// designed 26 pixels while the caption's row fits in them with 4 pixels of
// air above and below: so the pages keep their designed 220 pixels with
// fonts whose rows are a little taller (Noto Sans Mono's).
class NotebookTabBar : public QTabBar {
public:
    static constexpr int kDesignedHeight = 26;
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        const int enough = std::max(kDesignedHeight, fontMetrics().height() + 8);
        size.setHeight(std::min(size.height(), enough));
        return size;
    }
};

class Notebook : public QTabWidget {
public:
    explicit Notebook(QWidget *parent) : QTabWidget(parent) { setTabBar(new NotebookTabBar(this)); }

    // A new page and its tab, both named for a screen reader, which may land
    // on the page with the focus (though the mode tabs show no caption when
    // idle). The page takes the focus when the control holding it is
    // disabled.
    QWidget *addNamedPage(const char *name, const char *caption);

    // Grows the notebook downward from `design` until every control of every
    // page, shown or not, fits on its page with `bottomMargin` below it, and
    // says by how much it grew.
    int growToFitPages(QRect design, int bottomMargin);

    // Height the tab bar and frame take from the notebook, beyond the tab
    // bar's own height.
    static constexpr int kFrame = 2;
};
