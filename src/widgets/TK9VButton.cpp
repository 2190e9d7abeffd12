#include "widgets/TK9VButton.h"

#include "platform/DesignFonts.h"
#include "platform/FontSubstitutes.h"
#include "widgets/TK9VAccessible.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
constexpr int FocusMarkInset = 3; // the focus mark stands clear of the raised frame
} // namespace

TK9VButton::TK9VButton(QWidget* parent) : QPushButton(parent) {
    // The forms' font, family and size only: weight and slant stay inherited.
    QFont font = DrawnFont(MSSansSerifFamily);
    font.setPixelSize(EightPointPixels);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, QColor(CaptionColor));
    setPalette(palette);
    // The button paints everything itself; the host's default-button look
    // must not add anything, and Enter pressed elsewhere in a dialog must
    // not press it (Enter on the focused button does, see keyPressEvent).
    setAutoDefault(false);
    setAttribute(Qt::WA_Hover, false);
    connect(this, &QAbstractButton::clicked, this, &TK9VButton::EndDialog);
    // Every dialog of the program, the message dialog among them, is built
    // with these buttons, so their dialogs are read right from the start.
    InstallWidgetAccessibility();
}

void TK9VButton::SetBorderColor(const QColor& Value) {
    FBorderColor = Value;
}

void TK9VButton::SetBorderColorHighl(const QColor& Value) {
    FBorderColorHighl = Value;
}

void TK9VButton::SetBorderColorShadw(const QColor& Value) {
    FBorderColorShadw = Value;
}

void TK9VButton::SetHighlightColor(const QColor& Value) {
    FHighlightColor = Value;
    update();
}

void TK9VButton::SetHotTrack(bool Value) {
    FHotTrack = Value;
    update();
}

void TK9VButton::EndDialog() {
    if (FModalResult == 0)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(window()))
        dialog->done(FModalResult);
}

void TK9VButton::DrawFrame(QPainter& Painter, const QRect& R, const QColor& TopLeft,
                           const QColor& BottomRight) const {
    // Pixel rows and columns, not pen strokes: exactly the outermost pixels.
    // Right to left the button is a mirror image: its lit side is the right.
    auto const rtl = layoutDirection() == Qt::RightToLeft;
    Painter.fillRect(QRect(R.left(), R.top(), R.width(), 1), TopLeft);
    Painter.fillRect(QRect(rtl ? R.right() : R.left(), R.top(), 1, R.height()), TopLeft);
    Painter.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), BottomRight);
    Painter.fillRect(QRect(rtl ? R.left() : R.right(), R.top(), 1, R.height()), BottomRight);
}

void TK9VButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const bool enabled = isEnabled();
    const bool raised = FMouseInside && enabled;

    painter.fillRect(r, QColor(FaceColor));
    if (raised) {
        DrawFrame(painter, r, FBorderColorHighl, FBorderColorShadw);
        // Pressed by the keyboard while the pointer is elsewhere stays flat:
        // only a press with the pointer inside sinks the frame.
        if (isDown())
            DrawFrame(painter, r, FBorderColorShadw, FBorderColorHighl);
    } else {
        DrawFrame(painter, r, FBorderColor, FBorderColor);
    }

    QColor caption(CaptionColor);
    if (!enabled)
        caption = QColor(DisabledCaptionColor);
    else if (FMouseInside && FHotTrack)
        caption = FHighlightColor;

    painter.setFont(font());
    painter.setPen(caption);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QColor(FaceColor));
    // The caption reads in the button's direction: right to left, "<<" at
    // the start of a caption stands at its right end, mirrored to ">>".
    painter.setLayoutDirection(layoutDirection());
    // The "&" of a mnemonic is never drawn; its letter is underlined when the
    // style says so (many desktops only while Alt is held), as the host's
    // own buttons do.
    auto const mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)
                              ? Qt::TextShowMnemonic
                              : Qt::TextHideMnemonic;
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine | mnemonic, text());

    // Without a mark a keyboard user cannot tell which of the flat buttons
    // Space or Enter would press.
    if (hasFocus()) {
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(caption, 1, Qt::DotLine));
        painter.drawRect(
            r.adjusted(FocusMarkInset, FocusMarkInset, -FocusMarkInset - 1, -FocusMarkInset - 1));
    }
}

void TK9VButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    QWidget* grabber = QWidget::mouseGrabber();
    if (FMouseInside || !isEnabled() || (grabber != nullptr && grabber != this))
        return;
    FMouseInside = true;
    emit OnMouseEnter(this);
    repaint();
}

void TK9VButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    // Also while disabled: a flag left set here would bring the button back
    // drawn hot when it is enabled again with the pointer far away.
    ClearHot();
}

void TK9VButton::ClearHot() {
    if (!FMouseInside)
        return;
    FMouseInside = false;
    emit OnMouseExit(this);
    update();
}

bool TK9VButton::PointerOver() const {
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
}

void TK9VButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a quick pair is a click of its own.
    if (event->button() == Qt::LeftButton)
        mousePressEvent(event);
    else
        QPushButton::mouseDoubleClickEvent(event);
}

void TK9VButton::keyPressEvent(QKeyEvent* event) {
    // The host presses a focused push button on Enter only when it is a
    // dialog's default; these buttons are never that, so Enter is taken here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TK9VButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        ClearHot();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
}

void TK9VButton::showEvent(QShowEvent* event) {
    QPushButton::showEvent(event);
    // The window may have been hidden and moved: whatever was true when it
    // hid, only the pointer's place now decides.
    if (!PointerOver())
        ClearHot();
}

void TK9VButton::hideEvent(QHideEvent* event) {
    QPushButton::hideEvent(event);
    // A hidden button receives no leave event when the pointer moves away.
    ClearHot();
}

void TK9VButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    update();
}

void TK9VButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    update();
}
