#include "widgets/focus.h"

#include <QWidget>

void setEnabledKeepingFocusOnPage(QWidget *control, bool enabled)
{
    // focusWidget() rather than hasFocus(): the window need not be active.
    if (!enabled && control->isEnabled() && control->window()->focusWidget() == control)
        if (QWidget *page = control->parentWidget())
            page->setFocus(Qt::OtherFocusReason);
    control->setEnabled(enabled);
}
