// Where the keyboard focus goes when the control holding it is disabled.
#pragma once

class QWidget;

// Enables or disables a control on a notebook page. Qt would hand the focus
// of a control it disables to the next one in the tab order, where the key
// the user is repeating would act again, on another button or on the
// drop-down; the focus goes instead to the page itself, where Space and Enter
// do nothing.
void setEnabledKeepingFocusOnPage(QWidget *control, bool enabled);
