#include "widgets/TK9VMainMenuStyle.h"

#include "widgets/Contrast.h"
#include "widgets/TOwnProxyStyle.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {
// The host's look for the bar itself, its titles' mnemonics underlined as
// the host underlines them; only the answer to whether Alt alone reaches
// the bar changes. Most Linux styles say no, which leaves Alt+letter as the
// keyboard's only way into the menus.
class TAltKeyMenuBarStyle : public TOwnProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return TOwnProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // The chosen title is drawn on the highlight colour, which many styles
    // pick too light for white text: a shade of it that reads is used instead.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || item == nullptr) {
            TOwnProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem readable = *item;
        UseReadableHighlight(readable.palette);
        TOwnProxyStyle::drawControl(element, &readable, painter, widget);
    }
};
} // namespace

TK9VMainMenuStyle::TK9VMainMenuStyle(QObject* Owner) : TK9VMenuPainter(Owner) {
    if (Owner == nullptr)
        return;
    QList<QMenuBar*> bars = Owner->findChildren<QMenuBar*>();
    if (auto* bar = qobject_cast<QMenuBar*>(Owner))
        bars.prepend(bar);
    for (QMenuBar* bar : bars) {
        for (QAction* entry : bar->actions())
            AttachMenu(entry->menu<QMenu*>());
        AttachKeyboard(bar);
    }
}

void TK9VMainMenuStyle::AttachKeyboard(QMenuBar* Bar) {
    auto* barStyle = new TAltKeyMenuBarStyle;
    barStyle->setParent(Bar); // a widget does not own the style it is given
    Bar->setStyle(barStyle);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), Bar->window());
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, Bar, [Bar] {
        if (!Bar->isVisible())
            return;
        for (QAction* entry : Bar->actions()) {
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                Bar->setActiveAction(entry);
                return;
            }
        }
    });
}
