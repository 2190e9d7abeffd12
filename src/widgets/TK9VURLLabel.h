#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <functional>

// Which scheme prefix a link label puts in front of its address.
enum TURLType { utHTTP, utFTP, utFILE, utUNC, utNONE };

// A text label that opens a web, FTP, file or network address when clicked
// and shows its highlight font while the pointer is over it.
class TK9VURLLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE SetURL)
    Q_PROPERTY(TURLType URLType READ URLType WRITE SetURLType)
    Q_PROPERTY(QString URLPrefix READ URLPrefix)
    Q_PROPERTY(QFont HighlightFont READ HighlightFont WRITE SetHighlightFont)
    // The highlight font's colour (a font here carries no colour of its own).
    Q_PROPERTY(QColor HighlightFontColor READ HighlightFontColor WRITE SetHighlightFontColor)

public:
    // The publisher's web site, without a scheme.
    static constexpr const char* DefaultURL = "www.orvanta.example";
    static constexpr QRgb DefaultHighlightFontColor = 0xFF0000FF; // blue

    // What a click does. The default is URLClick; a form may set its own
    // handler, which then calls URLClick itself.
    using TClickEvent = std::function<void(QObject* Sender)>;

    explicit TK9VURLLabel(QWidget* parent = nullptr);

    QString URL() const { return FURL; }
    void SetURL(const QString& Value);
    TURLType URLType() const { return FURLType; }
    void SetURLType(TURLType Value) { FURLType = Value; }
    QString URLPrefix() const;
    QFont HighlightFont() const { return FHighlightFont; }
    void SetHighlightFont(const QFont& Value) { FHighlightFont = Value; }
    QColor HighlightFontColor() const { return FHighlightFontColor; }
    void SetHighlightFontColor(const QColor& Value) { FHighlightFontColor = Value; }

    // Replaces the click handler; an empty handler restores URLClick.
    void SetOnClick(TClickEvent Handler) { FOnClick = std::move(Handler); }
    // Does what a click does.
    void Click();

public slots:
    // Opens URLPrefix + URL through the desktop; utNONE opens nothing.
    void URLClick(QObject* Sender = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString FURL;
    TURLType FURLType = utHTTP;
    QFont FHighlightFont;
    QColor FHighlightFontColor{DefaultHighlightFontColor};
    QFont FSavedFont;
    QColor FSavedColor;
    // Highlighted while the pointer is over it or it has the keyboard.
    void Highlight();
    bool FHighlighted = false;
    bool FHovered = false;
    bool FPressed = false;
    TClickEvent FOnClick;
};
