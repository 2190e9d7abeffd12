#include "widgets/FormKit.h"

#include "platform/DesignFonts.h"
#include "platform/FontSubstitutes.h"
#include "widgets/TK9VButton.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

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

// The design's left edge of a control mirrored by MirrorChildren.
const char* const DesignLeftProperty = "moonleafDesignLeft";
// A window shown while the last press came from the keyboard, until its
// first focus.
const char* const OpenedByKeyProperty = "moonleafOpenedByKey";
// The design's top edge of a label that SizeToText gave room above.
const char* const DesignTopProperty = "moonleafDesignTop";

// Controls that place their own children, right to left included.
bool PlacesOwnChildren(const QWidget* Widget) {
    return qobject_cast<const QAbstractSpinBox*>(Widget) ||
           qobject_cast<const QComboBox*>(Widget) ||
           qobject_cast<const QAbstractScrollArea*>(Widget) ||
           qobject_cast<const QAbstractButton*>(Widget) || qobject_cast<const QLabel*>(Widget) ||
           qobject_cast<const QLineEdit*>(Widget) || qobject_cast<const QMenuBar*>(Widget) ||
           qobject_cast<const QTabBar*>(Widget);
}

void MirrorInside(QWidget* Parent, bool RightToLeft);

void MirrorChild(QWidget* Parent, QWidget* Child, bool RightToLeft) {
    // A layout mirrors what it places by itself.
    if (!Parent->layout()) {
        auto const design = Child->property(DesignLeftProperty);
        if (RightToLeft) {
            // Measured from the design each time: a control that changed its
            // width keeps its right edge where the design's left edge mirrors.
            auto const left = design.isValid() ? design.toInt() : Child->x();
            Child->setProperty(DesignLeftProperty, left);
            Child->move(Parent->width() - left - Child->width(), Child->y());
        } else if (design.isValid()) {
            Child->move(design.toInt(), Child->y());
            Child->setProperty(DesignLeftProperty, QVariant());
        }
    }
    MirrorInside(Child, RightToLeft);
}

void MirrorInside(QWidget* Parent, bool RightToLeft) {
    if (auto* tabs = qobject_cast<QTabWidget*>(Parent)) {
        // Its pages are laid out by it; what they hold is theirs.
        for (int i = 0; i < tabs->count(); ++i)
            MirrorInside(tabs->widget(i), RightToLeft);
        return;
    }
    if (PlacesOwnChildren(Parent))
        return;
    for (auto* child : Parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            MirrorChild(Parent, child, RightToLeft);
}

// Mirrors its window at every change of direction, and again when the
// window is shown (a dialog may size itself on showing).
class TDirectionWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::LayoutDirectionChange || Event->type() == QEvent::Show)
            MirrorChildren(static_cast<QWidget*>(Watched));
        return false;
    }
};

// Whether the user's last press came from the keyboard, watched for the
// whole program: a window a key opened shows its focus at once, one the
// mouse opened waits for the first Tab, as the toolkit does.
class TInputWatch : public QObject {
public:
    using QObject::QObject;
    bool KeyLast = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        switch (Event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            KeyLast = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            KeyLast = false;
            break;
        case QEvent::Show:
            if (Watched->isWidgetType() && static_cast<QWidget*>(Watched)->isWindow())
                Watched->setProperty(OpenedByKeyProperty, KeyLast);
            break;
        case QEvent::FocusIn:
            // The toolkit drops the mark at a window's first focus, since no
            // Tab gave it: set here, after that.
            if (!Watched->isWidgetType())
                break;
            if (auto* window = static_cast<QWidget*>(Watched)->window();
                window->property(OpenedByKeyProperty).toBool()) {
                window->setProperty(OpenedByKeyProperty, false);
                window->setAttribute(Qt::WA_KeyboardFocusChange);
                static_cast<QWidget*>(Watched)->update();
            }
            break;
        default:
            break;
        }
        return false;
    }
};

TInputWatch* InputWatch() {
    static TInputWatch* watch = [] {
        auto* made = new TInputWatch(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    return watch;
}

} // namespace

void ShowFocusWhenOpenedByKey() {
    if (qApp)
        InputWatch();
}

namespace {

class TReturnPresses : public QObject {
public:
    TReturnPresses(QWidget* Field, QAbstractButton* Button) : QObject(Field), FButton(Button) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress) {
            auto const* key = static_cast<QKeyEvent*>(Event);
            auto const modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                modifiers == Qt::NoModifier && FButton && FButton->isEnabled()) {
                FButton->click();
                return true;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QPointer<QAbstractButton> FButton;
};

} // namespace

void FocusFirstControl(QWidget* Window) {
    for (auto* control = Window->nextInFocusChain(); control && control != Window;
         control = control->nextInFocusChain()) {
        // What Tab would reach: a control of this window, shown and enabled.
        if ((control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->isEnabled() &&
            control->isVisibleTo(Window) && control->window() == Window) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void ReturnPresses(QWidget* Field, QAbstractButton* Button) {
    Field->installEventFilter(new TReturnPresses(Field, Button));
}

void TabStopOnChecked(const QList<QAbstractButton*>& Group) {
    auto const apply = [Group] {
        // With none checked every button stays a stop, or Tab never reaches them.
        auto const any = std::any_of(Group.begin(), Group.end(),
                                     [](const QAbstractButton* B) { return B->isChecked(); });
        for (auto* button : Group)
            button->setFocusPolicy(!any || button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (auto* button : Group)
        QObject::connect(button, &QAbstractButton::toggled, button, apply);
    apply();
}

void MirrorChildren(QWidget* Window) {
    MirrorInside(Window, Window->layoutDirection() == Qt::RightToLeft);
}

bool NeedsScriptRoom(const QString& Text) {
    return std::any_of(Text.begin(), Text.end(), [](QChar C) {
        return C.direction() == QChar::DirR || C.direction() == QChar::DirAL;
    });
}

void SizeToText(QLabel* Label) {
    auto const design = Label->property(DesignTopProperty);
    auto const top = design.isValid() ? design.toInt() : Label->y();
    Label->setProperty(DesignTopProperty, top);
    auto const room = NeedsScriptRoom(Label->text()) ? ScriptInkRoom : 0;
    Label->setContentsMargins(0, room, 0, room);
    Label->adjustSize();
    Label->move(Label->x(), top - room);
}

void GiveInkRoom(QLabel* Label) {
    auto const room = NeedsScriptRoom(Label->text()) ? ScriptInkRoom : 0;
    // Above, twice: a hamza and its vowel mark stack.
    Label->setContentsMargins(1, 2 * room, 1, room);
}

void SetDesignGeometry(QWidget* Control, const QRect& Geometry) {
    Control->setProperty(DesignLeftProperty, QVariant());
    Control->setGeometry(Geometry);
}

void KeepMirrored(QWidget* Window) {
    Window->installEventFilter(new TDirectionWatch(Window));
    MirrorChildren(Window);
    ShowFocusWhenOpenedByKey();
}

QFont PixelFont(const QString& Family, int Pixels, bool Bold, bool Italic) {
    QFont font = DrawnFont(Family);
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

void MakeModal(QDialog* Dialog) {
    // Set before the dialog shows: exec() keeps a modality set explicitly.
    Dialog->setWindowModality(Dialog->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
}

void SetUpDarkDialog(QDialog* Dialog, const QString& Name, const QSize& Client, const QFont& Font,
                     const QString& Caption, const QColor& Text) {
    Dialog->setObjectName(Name);
    if (!Caption.isEmpty())
        Dialog->setWindowTitle(Caption);
    MakeModal(Dialog);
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
