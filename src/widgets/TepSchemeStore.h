#pragma once

#include <QObject>
#include <QPixmap>

// The bitmaps of the current colour scheme. Only WallPaper is filled in this
// program; the other six stay empty. Setting any of them copies the picture,
// repaints the owner when it is a widget and tells every scheme that points
// here (Changed), so panels in other windows follow too.
class TepSchemeStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QPixmap ActiveCaption READ ActiveCaption WRITE SetActiveCaption NOTIFY Changed)
    Q_PROPERTY(QPixmap InactiveCaption READ InactiveCaption WRITE SetInactiveCaption NOTIFY Changed)
    Q_PROPERTY(QPixmap CaptionButtons READ CaptionButtons WRITE SetCaptionButtons NOTIFY Changed)
    Q_PROPERTY(QPixmap Border READ Border WRITE SetBorder NOTIFY Changed)
    Q_PROPERTY(QPixmap SmBorder READ SmBorder WRITE SetSmBorder NOTIFY Changed)
    Q_PROPERTY(QPixmap SpeedButton READ SpeedButton WRITE SetSpeedButton NOTIFY Changed)
    Q_PROPERTY(QPixmap WallPaper READ WallPaper WRITE SetWallPaper NOTIFY Changed)

public:
    explicit TepSchemeStore(QObject* Owner = nullptr);

    const QPixmap& ActiveCaption() const { return FActiveCaption; }
    const QPixmap& InactiveCaption() const { return FInactiveCaption; }
    const QPixmap& CaptionButtons() const { return FCaptionButtons; }
    const QPixmap& Border() const { return FBorder; }
    const QPixmap& SmBorder() const { return FSmBorder; }
    const QPixmap& SpeedButton() const { return FSpeedButton; }
    const QPixmap& WallPaper() const { return FWallPaper; }

    void SetActiveCaption(const QPixmap& Value) { Assign(FActiveCaption, Value); }
    void SetInactiveCaption(const QPixmap& Value) { Assign(FInactiveCaption, Value); }
    void SetCaptionButtons(const QPixmap& Value) { Assign(FCaptionButtons, Value); }
    void SetBorder(const QPixmap& Value) { Assign(FBorder, Value); }
    void SetSmBorder(const QPixmap& Value) { Assign(FSmBorder, Value); }
    void SetSpeedButton(const QPixmap& Value) { Assign(FSpeedButton, Value); }
    void SetWallPaper(const QPixmap& Value) { Assign(FWallPaper, Value); }

signals:
    void Changed();

private:
    void Assign(QPixmap& Field, const QPixmap& Value);

    QPixmap FActiveCaption;
    QPixmap FInactiveCaption;
    QPixmap FBorder;
    QPixmap FSpeedButton;
    QPixmap FSmBorder;
    QPixmap FCaptionButtons;
    QPixmap FWallPaper;
};
