// Where the keyboard focus may go: only to a control in sight, and, when the
// control holding it is disabled, to a resting place where the key being
// repeated does nothing and a screen reader has nothing to say.
#pragma once

#include <Qt>

class QWidget;

// Gives `control` the focus only if it can take it and is in sight: shown,
// on the page shown, in a window shown. A control on a page left behind
// would take the keys typed next, unseen (Space would press it). Says
// whether it did.
bool giveFocusIfShown(QWidget *control, Qt::FocusReason reason = Qt::OtherFocusReason);

// Enables or disables a control. Qt would hand the focus of a control it
// disables to the next one in the tab order, where the key the user is
// repeating would act again, on another button or on the drop-down. The
// focus goes instead to a resting place in the control's own place: a
// widget of no name and no role a screen reader speaks (Orca said the page,
// "Mode automatique onglet de page", when the focus went there), where
// Space and Enter do nothing and Tab and Shift+Tab go on as from the
// control. The control itself is disabled as asked.
void setEnabledKeepingFocusOnPage(QWidget *control, bool enabled);

// The object name of the resting place, one per page (or window) that
// needed it; its accessible role is Whitespace (a filler to AT-SPI).
inline constexpr const char *kFocusRestName = "ReposDuFocus";
