#include "widgets/TK9VURLLabel.h"

#include "platform/Desktop.h"
#include "widgets/TK9VAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>

TK9VURLLabel::TK9VURLLabel(QWidget* parent) : QLabel(parent), FURL(QLatin1String(DefaultURL)) {
    // Before the text: with a screen reader listening, setting it makes the
    // label's accessible interface, which is kept, and without the factory
    // that would be a plain label's instead of a link's.
    InstallWidgetAccessibility();
    setText(FURL);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // A link is a command: Tab reaches it, Return or Space opens it. A click
    // leaves the keyboard where it was, as a link in a page does.
    setFocusPolicy(Qt::TabFocus);
    FHighlightFont = font();
    FHighlightFont.setUnderline(true);
}

void TK9VURLLabel::SetURL(const QString& Value) {
    // The caption is the form's business: only the address changes.
    FURL = Value;
    update();
}

QString TK9VURLLabel::URLPrefix() const {
    switch (FURLType) {
    case utHTTP:
        return QStringLiteral("http://");
    case utFTP:
        return QStringLiteral("ftp://");
    case utFILE:
        return QStringLiteral("file:///");
    case utUNC:
        return QStringLiteral("\\\\");
    case utNONE:
        break;
    }
    return QString();
}

void TK9VURLLabel::URLClick(QObject*) {
    if (FURLType == utNONE)
        return;
    OpenUrl(URLPrefix() + FURL); // the desktop's answer changes nothing here
}

void TK9VURLLabel::Click() {
    if (FOnClick)
        FOnClick(this);
    else
        URLClick(this);
    emit clicked();
}

void TK9VURLLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    FHovered = true;
    Highlight();
}

void TK9VURLLabel::Highlight() {
    bool const wanted = FHovered || hasFocus();
    if (wanted == FHighlighted)
        return;
    FHighlighted = wanted;
    QPalette palette = this->palette();
    if (wanted) {
        FSavedFont = font();
        FSavedColor = palette.color(QPalette::WindowText);
        setFont(FHighlightFont);
        palette.setColor(QPalette::WindowText, FHighlightFontColor);
    } else {
        // The copy taken on entry, not the highlight font: it may have changed.
        setFont(FSavedFont);
        palette.setColor(QPalette::WindowText, FSavedColor);
    }
    setPalette(palette);
}

void TK9VURLLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A change of language may draw the label in other families (a
    // language of the Arabic script): the highlight follows, or the address
    // would change its typeface under the pointer.
    if (event->type() == QEvent::FontChange && !FHighlighted)
        FHighlightFont.setFamilies(font().families());
}

void TK9VURLLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    FHovered = false;
    Highlight();
}

void TK9VURLLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    Highlight(); // the focus mark: as under the pointer
}

void TK9VURLLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    Highlight();
}

void TK9VURLLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            Click();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void TK9VURLLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    QLabel::mousePressEvent(event);
}

void TK9VURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        FPressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Click();
}
