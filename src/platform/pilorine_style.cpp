#include "platform/pilorine_style.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTextOption>

#include <cmath>

void PilorineStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    // Fusion highlights a menu bar item only while its menu is open, and the
    // window's commands have no menu: the item under the mouse looked like
    // all the others. It is drawn as an open menu's item is.
    if (element == CE_MenuBarItem && (option->state & State_Selected)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem selected = *item;
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
    }

    // Qt marks the focused control only once the keyboard has moved the
    // focus; the window also gives it by its own commands ("Mode manuel",
    // "Indice"), so the mark shows whenever a button or check box has the
    // focus, with a ring around buttons that reads at a glance.
    if ((element == CE_PushButton || element == CE_CheckBox) && (option->state & State_HasFocus)) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QStyleOptionButton focused = *button;
            focused.state |= State_KeyboardFocusChange;
            QProxyStyle::drawControl(element, &focused, painter, widget);
            if (element == CE_PushButton) {
                // Two plain rectangles: a ring drawn with antialiasing would
                // cost more than the rest of the button.
                const QRect r = option->rect.adjusted(1, 1, -2, -2);
                const QColor ring = option->palette.color(QPalette::Highlight);
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing, false);
                painter->setBrush(Qt::NoBrush);
                painter->setPen(ring);
                painter->drawRect(r);
                painter->drawRect(r.adjusted(1, 1, -1, -1));
                painter->restore();
            }
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int PilorineStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    // Alt pressed alone would take the keyboard to the menu bar, whose first
    // command is "Quitter": a Space or Enter meant for the game would then
    // quit, or start the game again. Each command has its own Alt letter, so
    // nothing is lost.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void PilorineStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                 bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    // What the cache draws exactly as the style would: text without
    // mnemonics, tabs or line breaks, on one row or wrapped at words from the
    // top left corner, that fits its rectangle.
    const bool wraps = flags & Qt::TextWordWrap;
    // (Mnemonic and tab flags do nothing to a text without & or tabs.)
    const int unsupported = Qt::TextWrapAnywhere | Qt::TextJustificationForced;
    if (text.isEmpty() || (flags & unsupported) || text.contains('&') || text.contains('\n') || text.contains('\t')
        || (wraps && (flags & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter)))) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const QFont &font = painter->font();
    const QString key = font.key() + QChar(0x1f) + (wraps ? QString::number(rect.width()) : QString()) + QChar(0x1f) + text;
    auto found = texts_.constFind(key);
    if (found == texts_.constEnd()) {
        if (texts_.size() > 512)
            texts_.clear();
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        if (wraps) {
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            laidOut.setTextOption(option);
            laidOut.setTextWidth(rect.width());
        }
        laidOut.prepare(QTransform(), font);
        found = texts_.insert(key, laidOut);
    }
    const QSizeF size = found->size();
    if (size.width() > rect.width() || size.height() > rect.height()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    QPointF at = rect.topLeft();
    if (flags & Qt::AlignHCenter)
        at.rx() += (rect.width() - size.width()) / 2;
    else if (flags & Qt::AlignRight)
        at.rx() += rect.width() - size.width();
    // Glyphs are hinted onto whole pixels vertically: a row centred half a
    // pixel off lands where the style's own drawing rounds it.
    if (flags & Qt::AlignVCenter)
        at.ry() += std::round((rect.height() - size.height()) / 2);
    else if (flags & Qt::AlignBottom)
        at.ry() += rect.height() - size.height();

    const QPen saved = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
    painter->drawStaticText(at, *found);
    painter->setPen(saved);
}
