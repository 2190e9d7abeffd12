#pragma once

#include <QProxyStyle>

// The base of the program's own styles: the application's and each
// control's. In a language written in the Arabic script (Arabic, Persian,
// Urdu: those that read from right to left) it underlines no shortcut
// letter. The toolkit draws an underlined letter as a run of its own, and
// the run breaks the joining of the letters around it: "ملف" showed as
// "م لف", and the wider text lost its last letter. Alt with the letter still
// works, as on a Windows desktop that shows the underlines only while Alt is
// held.
class TOwnProxyStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* ReturnData) const override;
};
