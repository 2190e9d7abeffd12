#include "widgets/TK9VTreeView.h"

#include "platform/OsFamily.h"
#include "widgets/Contrast.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

bool OldFamily() {
    return OSKind == osWin95 || OSKind == osWinNT4;
}

// Hands every item to the tree's CustomDrawItem first; the tree's icons are
// left out once it has removed them.
class TK9VTreeItemDelegate : public QStyledItemDelegate {
public:
    explicit TK9VTreeItemDelegate(TK9VTreeView* Tree) : QStyledItemDelegate(Tree), FTree(Tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem filled = option;
        initStyleOption(&filled, index);
        if (!FTree->CustomDrawItem(painter, filled, index))
            QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The chosen item's text on the selection colour, a shade of it
        // where the style's own is too light for that text.
        UseReadableHighlight(option->palette);
        if (FTree->IconsRemoved()) {
            option->icon = QIcon();
            option->features &= ~QStyleOptionViewItem::HasDecoration;
        }
    }

private:
    TK9VTreeView* FTree;
};

} // namespace

TK9VTreeView::TK9VTreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setItemDelegate(new TK9VTreeItemDelegate(this));
}

void TK9VTreeView::SetHotTrackColor(const QColor& Value) {
    FHotTrackColor = Value;
    if (OldFamily()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, Qt::white);
        setPalette(palette);
        FIconsRemoved = true;
        scheduleDelayedItemsLayout();
    }
    viewport()->update();
}

QTreeWidgetItem* TK9VTreeView::HotItem() const {
    return FHotIndex.isValid() ? itemFromIndex(FHotIndex) : nullptr;
}

void TK9VTreeView::SetHotIndex(const QModelIndex& Index) {
    if (Index == FHotIndex)
        return;
    const QModelIndex old = FHotIndex;
    FHotIndex = Index;
    if (old.isValid())
        viewport()->update(visualRect(old));
    if (Index.isValid())
        viewport()->update(visualRect(Index));
}

bool TK9VTreeView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        SetHotIndex(indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        break;
    case QEvent::HoverMove:
    case QEvent::HoverEnter:
        SetHotIndex(indexAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        SetHotIndex(QModelIndex());
        break;
    default:
        break;
    }
    return QTreeWidget::viewportEvent(event);
}

bool TK9VTreeView::CustomDrawItem(QPainter* Painter, const QStyleOptionViewItem& Option,
                                  const QModelIndex& Index) const {
    // The old families keep the host's own hot-track drawing.
    if (OldFamily() || !FHotIndex.isValid() || Index != QModelIndex(FHotIndex))
        return false;

    const QStyleOptionViewItem& option = Option;
    const QString text = option.text;
    const QStyle* style = option.widget ? option.widget->style() : this->style();

    // Icon (and branch) as usual, without the text.
    QStyleOptionViewItem bare = option;
    bare.text.clear();
    bare.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    style->drawControl(QStyle::CE_ItemViewItem, &bare, Painter, option.widget);

    const QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    QFont font = this->font();
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(true);

    Painter->save();
    Painter->fillRect(textRect, palette().color(QPalette::Base));
    Painter->setFont(font);
    // The scheme's colour as far as it reads on the tree; the lighter ones
    // are taken a little darker.
    Painter->setPen(
        ContrastingShade(FHotTrackColor, palette().color(QPalette::Base), SmallTextContrast));
    Painter->setClipRect(textRect);
    // Right to left the text starts at the right edge of its rectangle (the
    // style has already mirrored the rectangle and the icon).
    if (option.direction == Qt::RightToLeft)
        Painter->drawText(textRect.adjusted(0, HotTextTop, -HotTextLeft, 0),
                          Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine,
                          text);
    else
        Painter->drawText(textRect.adjusted(HotTextLeft, HotTextTop, 0, 0),
                          Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine,
                          text);
    Painter->restore();
    return true;
}
