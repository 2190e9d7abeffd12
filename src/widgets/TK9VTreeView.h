#pragma once

#include <QColor>
#include <QPersistentModelIndex>
#include <QTreeWidget>

class QStyleOptionViewItem;

// A tree that underlines the item under the pointer in its own colour.
// Items are ordinary QTreeWidgetItems; a caller's tag for an item may be kept
// in its Qt::UserRole data.
class TK9VTreeView : public QTreeWidget {
    Q_OBJECT
    Q_PROPERTY(QColor DisabledTextColor READ DisabledTextColor WRITE SetDisabledTextColor)
    Q_PROPERTY(QColor HotTrackColor READ HotTrackColor WRITE SetHotTrackColor)

public:
    static constexpr QRgb DefaultHotTrackColor = 0xFF0000FF;     // blue
    static constexpr QRgb DefaultDisabledTextColor = 0xFF808080; // gray
    static constexpr int HotTextLeft = 2; // the hot text's offset inside its rectangle
    static constexpr int HotTextTop = 1;

    explicit TK9VTreeView(QWidget* parent = nullptr);

    QColor DisabledTextColor() const { return FDisabledTextColor; }
    void SetDisabledTextColor(const QColor& Value) { FDisabledTextColor = Value; }
    QColor HotTrackColor() const { return FHotTrackColor; }
    // On the old families (osWin95, osWinNT4) this also turns the tree into a
    // plain white tree without icons.
    void SetHotTrackColor(const QColor& Value);

    // The item under the pointer, or null.
    QTreeWidgetItem* HotItem() const;
    // Whether icons were removed (see SetHotTrackColor).
    bool IconsRemoved() const { return FIconsRemoved; }

    // Option comes filled for the item (text, icon, state).
    // Draws the item itself and returns true when it is the hot item on a
    // system that gets the own look; false leaves the drawing to the default.
    bool CustomDrawItem(QPainter* Painter, const QStyleOptionViewItem& Option,
                        const QModelIndex& Index) const;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void SetHotIndex(const QModelIndex& Index);

    QColor FDisabledTextColor{DefaultDisabledTextColor};
    QColor FHotTrackColor{DefaultHotTrackColor};
    QPersistentModelIndex FHotIndex;
    bool FIconsRemoved = false;
};
