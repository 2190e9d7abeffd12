/*
 * Paints menus in the dark look by standing in as their style. AttachMenu sets this object as the
 * style of a menu and of each submenu below it; the host then calls drawControl, drawPrimitive and
 * pixelMetric for them. drawControl turns each ordinary item into a PaintItem call, with
 * separators passed as a disabled item captioned "-", while scrollers and tear-offs keep the base
 * style's look. PaintItem builds an item in layers, and Placed mirrors each part for right-to-left
 * items. All drawing reads the colour and flag fields, whose setters only store the value.
 */
#include "widgets/TK9VMenuPainter.h"

#include "core/Text.h"
#include "widgets/Contrast.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

TK9VMenuPainter::TK9VMenuPainter(QObject* Owner) {
    // Dies with its owner, together with the menus it paints.
    setParent(Owner);
}

void TK9VMenuPainter::AttachMenu(QMenu* Menu) {
    if (Menu == nullptr || Menu->style() == this)
        return; // also ends a menu that lists itself among its submenus
    // The style is set before recursing, which is what lets the check above stop a cycle: a menu
    // reached again already reports this object as its style.
    Menu->setStyle(this);
    for (QAction* action : Menu->actions())
        AttachMenu(action->menu<QMenu*>());
}

namespace {

// Right to left an item is the mirror image of its left-to-right self: the
// stripe, the picture and the text's start at its right edge.
QRect Placed(const QRect& Part, const QRect& Item, bool RightToLeft) {
    if (!RightToLeft)
        return Part;
    // Mirrors Part across Item's centre. Example: Item spans x 0..99 and a 4-pixel stripe spans
    // 0..3; its new left is 0 + 99 - 3 = 96, so it covers 96..99.
    return {Item.left() + Item.right() - Part.right(), Part.top(), Part.width(), Part.height()};
}

} // namespace

void TK9VMenuPainter::DrawCaption(QPainter& Painter, const QRect& R, const QString& Text,
                                  const QColor& Color, const QColor& Background, const QFont& Font,
                                  int Left, const QRect& Item, bool RightToLeft) const {
    Painter.setFont(Font);
    Painter.setPen(Color);
    Painter.setBackgroundMode(Qt::OpaqueMode);
    Painter.setBackground(Background);
    // Runs from Left to R's right edge inclusive. Example: R from x 4 (after the stripe) to 99
    // with an image gives Left = 4 + 4 + 22 = 30 and a width of 70.
    const QRect textRect(Left, R.top() + TextTop, R.right() + 1 - Left, R.height() - TextTop);
    // AlignAbsolute makes AlignRight mean the physical right edge whatever the painter's own
    // layout direction.
    Painter.drawText(Placed(textRect, Item, RightToLeft),
                     (RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft) |
                         Qt::AlignTop | Qt::TextSingleLine,
                     Text);
}

void TK9VMenuPainter::PaintItem(QPainter& Painter, QRect R, const QString& Caption,
                                const QIcon& Image, bool Selected, bool Disabled, const QFont& Font,
                                Qt::LayoutDirection Direction) const {
    Painter.save();
    const QRect item = R;
    const bool rtl = Direction == Qt::RightToLeft;
    if (FLeftStripe)
        R.setLeft(R.left() + StripeWidth);
    // Room for an image is kept only when the item has one, so imageless items start their text at
    // TextIndent.
    const int imageWidth = Image.isNull() ? 0 : ImageWidth;
    const int textLeft = R.left() + TextIndent + imageWidth;
    auto const caption = [&](const QString& Text, const QColor& Color, const QColor& Background) {
        DrawCaption(Painter, R, Text, Color, Background, Font, textLeft, item, rtl);
    };
    auto const fill = [&](const QRect& Part, const QColor& Color) {
        Painter.fillRect(Placed(Part, item, rtl), Color);
    };
    const QString text = RemoveAll(Caption, QStringLiteral("&"));
    // Tested on the caption before "&" is removed, so only a caption of exactly "-" counts as a
    // separator.
    const bool separator = Caption == QLatin1String(SeparatorCaption);

    // Each step paints over the one before, so a disabled, selected item
    // ends in the disabled look.
    fill(R, FBackColor);
    caption(text, FFontColor, FBackColor);

    if (Selected) {
        if (FShowSelectBar) {
            // The bar darkens (or lightens) just enough for its text to read:
            // white on the designed mid gray falls short of that.
            auto const bar = ContrastingShade(FBarColor, FBarFontColor, SmallTextContrast);
            fill(R, bar);
            caption(text, FBarFontColor, bar);
        } else {
            // Without a bar the selection is an outline in the separator colour; shrinking by one
            // pixel keeps the 1-pixel pen inside the item.
            Painter.setPen(FSeperatorColor);
            Painter.setBrush(Qt::NoBrush);
            Painter.drawRect(Placed(R, item, rtl).adjusted(0, 0, -1, -1));
            caption(text, FFontColor, FBackColor);
        }
    }

    if (Disabled && !separator) {
        // Repaints the background so any selection bar drawn above disappears under the disabled
        // look.
        fill(R, FBackColor);
        caption(text, FDisabledFontColor, FBackColor);
    }

    if (Disabled && separator) {
        if (FThickSeperator) {
            // A thick separator fills the whole item height.
            fill(R, FSeperatorColor);
        } else {
            // Halfway down, truncated; the line covers the painted width.
            const int y = R.top() + R.height() / 2;
            fill(QRect(R.left(), y, R.width(), 1), FSeperatorColor);
        }
    }

    if (imageWidth > 0) {
        // Drawn after every fill so none of them covers it, at TextIndent from the painted left
        // and TextTop below the top.
        Image.paint(&Painter,
                    Placed(QRect(R.left() + TextIndent, R.top() + TextTop, ImageSize, ImageSize),
                           item, rtl),
                    Qt::AlignCenter, QIcon::Normal);
    }
    // Undoes the font, pen, brush and background mode set while painting, so the host's later
    // drawing starts as it was.
    Painter.restore();
}

int TK9VMenuPainter::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    // Only menus get these sizes; the panel edge plus the margin puts the items two pixels inside
    // the menu's outer edge.
    if (qobject_cast<const QMenu*>(widget) != nullptr) {
        switch (metric) {
        case PM_MenuPanelWidth:
            return FrameWidth;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
            return FrameMargin;
        default:
            break;
        }
    }
    return TOwnProxyStyle::pixelMetric(metric, option, widget);
}

void TK9VMenuPainter::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (qobject_cast<const QMenu*>(widget) == nullptr) {
        TOwnProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    switch (element) {
    case PE_PanelMenu:
        painter->fillRect(option->rect, FBackColor);
        return;
    case PE_FrameMenu: {
        // A dark menu on a dark window has no edge of its own: without the
        // frame three of its sides melt into what lies below.
        const QRect r = option->rect;
        // Four strips of FrameWidth along the edges; with a width of 1, r.bottom() + 1 -
        // FrameWidth is the bottom row itself.
        painter->fillRect(QRect(r.left(), r.top(), r.width(), FrameWidth), FFrameColor);
        painter->fillRect(QRect(r.left(), r.bottom() + 1 - FrameWidth, r.width(), FrameWidth),
                          FFrameColor);
        painter->fillRect(QRect(r.left(), r.top(), FrameWidth, r.height()), FFrameColor);
        painter->fillRect(QRect(r.right() + 1 - FrameWidth, r.top(), FrameWidth, r.height()),
                          FFrameColor);
        return;
    }
    default:
        TOwnProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void TK9VMenuPainter::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    // Fills the menu's unused area with the back colour instead of the base style's fill.
    if (element == CE_MenuEmptyArea && qobject_cast<const QMenu*>(widget) != nullptr) {
        painter->fillRect(option->rect, FBackColor);
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || item == nullptr) {
        TOwnProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        PaintItem(*painter, item->rect, QLatin1String(SeparatorCaption), QIcon(), false, true,
                  item->font, item->direction);
        return;
    }
    if (item->menuItemType == QStyleOptionMenuItem::EmptyArea) {
        painter->fillRect(item->rect, FBackColor);
        return;
    }
    if (item->menuItemType == QStyleOptionMenuItem::Scroller ||
        item->menuItemType == QStyleOptionMenuItem::TearOff) {
        TOwnProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The menu hands "caption\tshortcut"; the shortcut text is not shown.
    const QString caption = item->text.section(QLatin1Char('\t'), 0, 0);
    PaintItem(*painter, item->rect, caption, item->icon, item->state & State_Selected,
              !(item->state & State_Enabled), item->font, item->direction);
}
