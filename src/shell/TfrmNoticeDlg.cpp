#include "shell/TfrmNoticeDlg.h"

#include "platform/DesignFonts.h"
#include "platform/MessageBox.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VButton.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int Margin = 12;
constexpr int Spacing = 8;
constexpr int TextWidth = 280;
constexpr int ButtonHeight = 25;

} // namespace

TfrmNoticeDlg::TfrmNoticeDlg(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmNoticeDlg"));
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    SetFill(this, Qt::black);
    SetTextColor(this, Qt::white);
    setFont(FormFont());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Spacing);
    // Sized by what it says: a translated answer may be longer.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    lblHeading = new QLabel(this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setFont(PixelFont(VerdanaFamily, TenPointPixels, true));
    lblHeading->setTextFormat(Qt::PlainText);
    lblHeading->setWordWrap(true);
    lblHeading->setFixedWidth(TextWidth);
    layout->addWidget(lblHeading);

    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    lblText->setTextFormat(Qt::PlainText);
    lblText->setWordWrap(true);
    lblText->setFixedWidth(TextWidth);
    layout->addWidget(lblText);

    FButtons = new QVBoxLayout();
    FButtons->setSpacing(Spacing / 2);
    layout->addLayout(FButtons);
}

void TfrmNoticeDlg::ShowNotice(const QString& Heading, const QString& Text,
                               const QList<TNotifications::TAction>& Answers) {
    lblHeading->setText(Heading);
    lblText->setText(Text);
    GiveInkRoom(lblHeading);
    GiveInkRoom(lblText);
    lblText->setVisible(!Text.isEmpty());
    qDeleteAll(Buttons);
    Buttons.clear();
    for (auto const& answer : Answers) {
        auto* button = FlatButton(this, QStringLiteral("btn") + answer.Key, answer.Label,
                                  QRect(0, 0, TextWidth, ButtonHeight), FormFont());
        button->setFixedHeight(ButtonHeight);
        connect(button, &QAbstractButton::clicked, this, [this, Key = answer.Key] {
            hide();
            emit Answered(Key);
        });
        FButtons->addWidget(button);
        Buttons << button;
    }
    show();
    raise();
    activateWindow();
}

void TfrmNoticeDlg::showEvent(QShowEvent* Event) {
    CenterWindow(this, parentWidget());
    QDialog::showEvent(Event);
}
