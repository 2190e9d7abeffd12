#include "widgets/Contrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace {

double LinearChannel(double Value) {
    // The sRGB transfer curve: a straight segment near black, a power law above.
    return Value <= 0.04045 ? Value / 12.92 : std::pow((Value + 0.055) / 1.055, 2.4);
}

constexpr double LuminanceOffset = 0.05; // the flare of a viewing screen
constexpr int ShadeSteps = 64;           // fine enough to land within a shade step of the ratio

class TVisibleFocusStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override {
        if (Element != PE_FrameFocusRect || Widget == nullptr) {
            QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
            return;
        }
        // Item views draw their items' text in Text, plain controls in WindowText.
        auto const& colours = Widget->palette();
        QColor ink = colours.color(
            qobject_cast<const QAbstractItemView*>(Widget) ? QPalette::Text : QPalette::WindowText);
        // A button without a caption gets its mark on its indicator's face,
        // where the window colour is the one that stands out.
        auto const* button = qobject_cast<const QAbstractButton*>(Widget);
        if (button != nullptr && button->text().isEmpty() &&
            ContrastRatio(ink, colours.color(QPalette::Base)) < MarkContrast)
            ink = colours.color(QPalette::Window);
        Painter->save();
        Painter->setRenderHint(QPainter::Antialiasing, false);
        Painter->setBrush(Qt::NoBrush);
        Painter->setPen(QPen(ink, 1, Qt::DotLine));
        Painter->drawRect(Option->rect.adjusted(0, 0, -1, -1));
        Painter->restore();
    }
};

} // namespace

double RelativeLuminance(const QColor& Colour) {
    auto const rgb = Colour.toRgb();
    return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
           0.0722 * LinearChannel(rgb.blueF());
}

double ContrastRatio(const QColor& A, const QColor& B) {
    auto const a = RelativeLuminance(A);
    auto const b = RelativeLuminance(B);
    return (std::max(a, b) + LuminanceOffset) / (std::min(a, b) + LuminanceOffset);
}

QColor ContrastingShade(const QColor& Colour, const QColor& Against, double Ratio) {
    if (ContrastRatio(Colour, Against) >= Ratio)
        return Colour;
    auto const towards = RelativeLuminance(Against) > RelativeLuminance(Colour) ? QColor(Qt::black)
                                                                                : QColor(Qt::white);
    auto const from = Colour.toRgb();
    // Blended a step at a time towards black or white, in whole channel
    // values as a screen shows them: the first blend that reaches the ratio
    // is the one nearest the colour asked for.
    QColor shade = towards;
    for (int step = 1; step <= ShadeSteps; ++step) {
        auto const mix = [&](int A, int B) {
            return A + int(std::lround(double(B - A) * step / ShadeSteps));
        };
        shade = QColor(mix(from.red(), towards.red()), mix(from.green(), towards.green()),
                       mix(from.blue(), towards.blue()), from.alpha());
        if (ContrastRatio(shade, Against) >= Ratio)
            break;
    }
    return shade;
}

void UseVisibleFocusMark(QWidget* Widget) {
    auto* style = new TVisibleFocusStyle;
    style->setParent(Widget); // a widget does not own the style it is given
    Widget->setStyle(style);
}

void UseReadableHighlight(QPalette& Palette) {
    for (auto const group : {QPalette::Active, QPalette::Inactive})
        Palette.setColor(group, QPalette::Highlight,
                         ContrastingShade(Palette.color(group, QPalette::Highlight),
                                          Palette.color(group, QPalette::HighlightedText),
                                          SmallTextContrast));
}
