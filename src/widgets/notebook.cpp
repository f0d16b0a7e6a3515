/*
 * Adds pages to the notebook and, once their controls have been placed, makes it tall enough for
 * the lowest one.
 */
#include "widgets/notebook.h"

#include "widgets/notebook_page.h"

QWidget *Notebook::addNamedPage(const char *name, const char *caption)
{
    // Made without a parent: addTab gives it one.
    auto *page = new NotebookPage;
    page->setObjectName(name);
    page->setAccessibleName(QString::fromUtf8(caption));
    page->setFocusPolicy(Qt::ClickFocus);
    const int index = addTab(page, QString::fromUtf8(caption));
    tabBar()->setAccessibleTabName(index, QString::fromUtf8(caption));
    return page;
}

int Notebook::growToFitPages(QRect design, int bottomMargin)
{
    int pageNeeds = 0;
    for (int i = 0; i < count(); ++i)
        for (QWidget *control : widget(i)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            pageNeeds = std::max(pageNeeds, control->geometry().bottom() + 1 + bottomMargin);
    // With a design 248 high and a tab bar of 26, pages have 220. A control ending at 230 with a
    // margin of 6 needs 236, so the notebook grows by 16.
    const int pageHas = design.height() - tabBar()->sizeHint().height() - kFrame;
    const int growth = std::max(0, pageNeeds - pageHas);
    setGeometry(design.adjusted(0, 0, 0, growth));
    return growth;
}
