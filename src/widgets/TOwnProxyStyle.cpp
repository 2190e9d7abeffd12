/*
 * Shows no shortcut underline while the text style reads right to left; every other hint goes to
 * the base style.
 */
#include "widgets/TOwnProxyStyle.h"

#include "core/DateTexts.h"

int TOwnProxyStyle::styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                              QStyleHintReturn* ReturnData) const {
    if (Hint == SH_UnderlineShortcut && TextStyle().RightToLeft)
        return 0;
    return QProxyStyle::styleHint(Hint, Option, Widget, ReturnData);
}
