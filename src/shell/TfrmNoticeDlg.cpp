#include "shell/TfrmNoticeDlg.h"

#include "platform/DesignFonts.h"
#include "platform/MessageBox.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VButton.h"

#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

namespace {

constexpr int Margin = 12;
constexpr int Spacing = 8;
constexpr int TextWidth = 280;
constexpr int ButtonHeight = 25;

// The answers are the notification's own texts, which a notification server
// shows as they stand: here each gets a mnemonic of its own, the first
// letter that starts a word and no answer above it took, else any letter.
QString WithMnemonic(QString Text, QSet<QChar>& Taken) {
    Text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    for (bool const wordStart : {true, false})
        for (qsizetype i = 0; i < Text.size(); ++i) {
            auto const letter = Text[i];
            auto const startsWord = i == 0 || !Text[i - 1].isLetterOrNumber();
            if (!letter.isLetter() || (wordStart && !startsWord) ||
                (i > 0 && Text[i - 1] == QLatin1Char('&')) || Taken.contains(letter.toUpper()))
                continue;
            Taken.insert(letter.toUpper());
            return Text.insert(i, QLatin1Char('&'));
        }
    return Text;
}

} // namespace

TfrmNoticeDlg::TfrmNoticeDlg(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmNoticeDlg"));
    // It comes by the clock, while the user may be typing elsewhere: on top,
    // but the keyboard stays where it was, so that a Return meant for
    // another window answers nothing here.
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    QSet<QChar> taken;
    for (auto const& answer : Answers) {
        auto* button =
            FlatButton(this, QStringLiteral("btn") + answer.Key, WithMnemonic(answer.Label, taken),
                       QRect(0, 0, TextWidth, ButtonHeight), FormFont());
        button->setFixedHeight(ButtonHeight);
        connect(button, &QAbstractButton::clicked, this, [this, Key = answer.Key] {
            hide();
            emit Answered(Key);
        });
        FButtons->addWidget(button);
        Buttons << button;
    }
    // The last answer commits to nothing ("Ask later", "OK"): the one a
    // Return gives once the user has come to the window.
    if (!Buttons.isEmpty())
        Buttons.last()->setFocus();
    show();
    raise();
}

void TfrmNoticeDlg::showEvent(QShowEvent* Event) {
    CenterWindow(this, parentWidget());
    QDialog::showEvent(Event);
}
