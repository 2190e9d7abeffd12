#include "widgets/FormKit.h"

#include "platform/DesignFonts.h"
#include "widgets/TK9VButton.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace {

constexpr QRgb FlatBorder = 0xFFC0C0C0;      // silver
constexpr QRgb FlatBorderHighl = 0xFFFFFFFF; // white
constexpr QRgb FlatBorderShadw = 0xFF808080; // grey
constexpr QRgb FlatHighlight = 0xFFFFFFFF;   // white

constexpr QRgb ButtonColumnColor = 0xFF3E3E3E; // RGB(62, 62, 62)
// The buttons of a column: the designs' 75 x 25 buttons, 8 pixels in from
// the column's left edge, the first 24 below its top, one every 28.
constexpr QPoint FirstSlot{8, 24};
constexpr int SlotPitch = 28;
constexpr QSize SlotSize{75, 25};

} // namespace

QFont PixelFont(const QString& Family, int Pixels, bool Bold, bool Italic) {
    QFont font(Family);
    font.setPixelSize(Pixels);
    font.setBold(Bold);
    font.setItalic(Italic);
    return font;
}

QFont FormFont() {
    return PixelFont(MSSansSerifFamily, EightPointPixels);
}

void SetTextColor(QWidget* Widget, const QColor& Color) {
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::WindowText, Color);
    Widget->setPalette(palette);
}

void SetCaptionColor(QWidget* Widget, const QColor& Color) {
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::WindowText, Color);
    palette.setColor(QPalette::ButtonText, Color);
    Widget->setPalette(palette);
}

void SetColors(QWidget* Widget, const QColor& Fill, const QColor& Text) {
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Window, Fill);
    palette.setColor(QPalette::WindowText, Text);
    Widget->setPalette(palette);
}

void SetFill(QWidget* Widget, const QColor& Fill) {
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Window, Fill);
    Widget->setPalette(palette);
    Widget->setAutoFillBackground(true);
}

void KeepToolkitColours(QWidget* Field) {
    // Each role set one by one: a palette taken whole resolves against the
    // form's again, and the form's text colour would win.
    auto const plain = QApplication::palette(Field);
    QPalette palette = Field->palette();
    for (auto const group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto const role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(group, role, plain.color(group, role));
    Field->setPalette(palette);
}

QFrame* FilledPanel(QWidget* Parent, const QString& Name, const QColor& Fill, const QColor& Text) {
    auto* panel = new QFrame(Parent);
    panel->setObjectName(Name);
    panel->setFrameShape(QFrame::NoFrame);
    SetFill(panel, Fill);
    if (Text.isValid())
        SetTextColor(panel, Text);
    return panel;
}

QFrame* ShapeBox(QWidget* Parent, const QString& Name, const QColor& Fill, const QColor& Outline) {
    auto* box = new QFrame(Parent);
    box->setObjectName(Name);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    SetFill(box, Fill);
    SetTextColor(box, Outline);
    return box;
}

void SetUpDarkDialog(QDialog* Dialog, const QString& Name, const QSize& Client, const QFont& Font,
                     const QString& Caption, const QColor& Text) {
    Dialog->setObjectName(Name);
    if (!Caption.isEmpty())
        Dialog->setWindowTitle(Caption);
    Dialog->setModal(true);
    SetFill(Dialog, Qt::black);
    if (Text.isValid())
        SetTextColor(Dialog, Text);
    Dialog->setFont(Font);
    Dialog->setFixedSize(Client);
}

QFrame* ButtonColumn(QWidget* Dialog, const QString& Name, int Top, const QColor& Text) {
    auto* column = FilledPanel(Dialog, Name, QColor(ButtonColumnColor), Text);
    column->setGeometry(Dialog->width() - ButtonColumnWidth, Top, ButtonColumnWidth,
                        Dialog->height() - Top);
    return column;
}

QRect ButtonColumnSlot(int Index) {
    return QRect(FirstSlot + QPoint(0, SlotPitch * Index), SlotSize);
}

TK9VButton* DialogButton(QWidget* Parent, const QString& Name, const QString& Caption,
                         const QRect& Geometry) {
    auto* button = new TK9VButton(Parent);
    button->setObjectName(Name);
    button->setText(Caption);
    button->setGeometry(Geometry);
    return button;
}

TK9VButton* FlatButton(QWidget* Parent, const QString& Name, const QString& Caption,
                       const QRect& Geometry, const QFont& Font) {
    auto* button = DialogButton(Parent, Name, Caption, Geometry);
    button->setFont(Font);
    button->SetBorderColor(QColor(FlatBorder));
    button->SetBorderColorHighl(QColor(FlatBorderHighl));
    button->SetBorderColorShadw(QColor(FlatBorderShadw));
    button->SetHighlightColor(QColor(FlatHighlight));
    button->SetHotTrack(true);
    return button;
}

QScreen* PointerScreen() {
    if (auto* screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

void CenterWindow(QWidget* Window, const QWidget* Owner) {
    QRect area;
    if (Owner && Owner->window()->isVisible()) {
        area = Owner->window()->geometry();
    } else {
        auto* screen = Owner ? Owner->screen() : PointerScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    QRect client(QPoint(), Window->size());
    client.moveCenter(area.center());
    // setGeometry places the client area; move would place the frame.
    Window->setGeometry(client);
}

QImage ReadPngImage(const QString& FileName) {
    QImageReader reader(FileName, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
