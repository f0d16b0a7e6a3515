#include "widgets/focus.h"

#include <QPointer>
#include <QWidget>

namespace {

// Stands, unseen and unnamed, in the place of the disabled control whose
// focus it took.
class FocusRest : public QWidget {
public:
    explicit FocusRest(QWidget *parent) : QWidget(parent)
    {
        setObjectName(kFocusRestName);  // before its accessible interface is made
        // Never a stop for Tab, nor for the pointer: only the focus of a
        // disabled control comes here.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void takeFocusOf(QWidget *control)
    {
        control_ = control;
        setGeometry(control->geometry());
        stackUnder(control);
        show();
        setFocus(Qt::OtherFocusReason);
    }

protected:
    // Nothing to show: a plain widget would repaint, and so the control
    // under it, at each change of focus.
    void focusInEvent(QFocusEvent *) override {}
    void focusOutEvent(QFocusEvent *) override {}

    // Tab and Shift+Tab go on from the control, as they would have from it.
    bool focusNextPrevChild(bool next) override
    {
        QWidget *from = control_ ? control_.data() : this;
        const auto step = [next](QWidget *w) { return next ? w->nextInFocusChain() : w->previousInFocusChain(); };
        for (QWidget *w = step(from); w && w != from; w = step(w))
            if (w != this && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy()
                && w->window() == window() && giveFocusIfShown(w, next ? Qt::TabFocusReason : Qt::BacktabFocusReason))
                return true;
        return false;
    }

private:
    QPointer<QWidget> control_;
};

}  // namespace

bool giveFocusIfShown(QWidget *control, Qt::FocusReason reason)
{
    // isVisible(): the control and every widget it sits in are shown.
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    control->setFocus(reason);
    return true;
}

void setEnabledKeepingFocusOnPage(QWidget *control, bool enabled)
{
    // focusWidget() rather than hasFocus(): the window need not be active.
    if (!enabled && control->isEnabled() && control->window()->focusWidget() == control)
        if (QWidget *page = control->parentWidget()) {
            auto *rest = dynamic_cast<FocusRest *>(page->findChild<QWidget *>(kFocusRestName, Qt::FindDirectChildrenOnly));
            if (!rest)
                rest = new FocusRest(page);
            rest->takeFocusOf(control);
        }
    control->setEnabled(enabled);
}
