#include "widgets/DlgMsg.h"

#include "platform/DesignFonts.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QWindow>
#include <array>
#include <memory>
#include <utility>

TfrmMsgDlg* frmMsgDlg = nullptr;

namespace {

TMsgDlgHook& Hook() {
    static TMsgDlgHook hook;
    return hook;
}

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// Design geometry at 96 dpi; the right and bottom margins keep anchored
// controls at the same distance from the form's edges.
constexpr QRect Shape1Design(12, 28, 325, 3);
constexpr QRect HeadingDesign(12, 12, 323, 16);
constexpr QRect MessageDesign(16, 40, 328, 92);

struct TKindLook {
    const char* Caption;
    QRgb HeadingColor;
};

// The window captions keep their leading blanks, in every language.
constexpr std::array<TKindLook, 5> KindLooks{{
    {QT_TRANSLATE_NOOP("TfrmMsgDlg", " Warning!"), 0xFFFFFF00},      // yellow
    {QT_TRANSLATE_NOOP("TfrmMsgDlg", " Error!"), 0xFFFF8040},        // orange
    {QT_TRANSLATE_NOOP("TfrmMsgDlg", " Information!"), 0xFF5BADFF},  // light blue
    {QT_TRANSLATE_NOOP("TfrmMsgDlg", " Confirmation!"), 0xFF00FF00}, // green
    //: Title of a message box; two leading blanks, as the others have one.
    {QT_TRANSLATE_NOOP("TfrmMsgDlg", "  Severe/Critical Error!"), 0xFFFF0000}, // red
}};

struct TButtonEntry {
    const char* Caption; // nullptr: hidden
    int Result;
};

struct TButtonSet {
    TMsgButtons Buttons;
    std::array<TButtonEntry, 3> Entries;
};

// Compared for equality in this order; any other set leaves the buttons alone.
constexpr std::array<TButtonSet, 5> ButtonSets{{
    {mbOK, {{{QT_TRANSLATE_NOOP("TfrmMsgDlg", "&OK"), mrOk}, {nullptr, 0}, {nullptr, 0}}}},
    {mbYes | mbNo | mbCancel,
     {{{QT_TRANSLATE_NOOP("TfrmMsgDlg", "&Yes"), mrYes},
       {QT_TRANSLATE_NOOP("TfrmMsgDlg", "&No"), mrNo},
       {QT_TRANSLATE_NOOP("TfrmMsgDlg", "&Cancel"), mrCancel}}}},
    {mbYes | mbNo, {{{"&Yes", mrYes}, {"&No", mrNo}, {nullptr, 0}}}},
    {mbOK | mbCancel, {{{"&OK", mrOk}, {"&Cancel", mrCancel}, {nullptr, 0}}}},
    {mbAbort | mbRetry | mbIgnore,
     {{{QT_TRANSLATE_NOOP("TfrmMsgDlg", "&Abort"), mrAbort},
       {QT_TRANSLATE_NOOP("TfrmMsgDlg", "&Retry"), mrRetry},
       {QT_TRANSLATE_NOOP("TfrmMsgDlg", "&Ignore"), mrIgnore}}}},
}};

// How many boxes wait for an answer right now, and how far each further one
// stands from the one before.
int OpenBoxes = 0;
constexpr int StackOffset = 24;

// The window a message belongs to: the open modal dialog, else the active
// window, else the main window when it shows.
QWidget* MessageOwner(const QWidget* Box) {
    for (auto* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (candidate && candidate->window() != Box && candidate->window()->isVisible())
            return candidate->window();
    for (auto* candidate : QApplication::topLevelWidgets())
        if (candidate != Box && candidate->isVisible() && qobject_cast<QMainWindow*>(candidate))
            return candidate;
    return nullptr;
}

} // namespace

// Marks a dialog free again however its call ends.
struct TOpenBox {
    TfrmMsgDlg* Dialog;
    ~TOpenBox() {
        Dialog->FInUse = false;
        --OpenBoxes;
    }
};

TfrmMsgDlg::TfrmMsgDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    // Titled by each message; the controls set their own colours.
    SetUpDarkDialog(this, QStringLiteral("frmMsgDlg"), QSize(DesignClientWidth, DesignClientHeight),
                    FormFont());
    CreateControls();
    ArrangeAnchored();
    KeepMirrored(this);
}

void TfrmMsgDlg::CreateControls() {
    Shape1 = ShapeBox(this, QStringLiteral("Shape1"), QColor(White), QColor(Black));

    lblHeading = new QLabel(this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setTextFormat(Qt::PlainText);
    lblHeading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHeading->setFont(PixelFont(VerdanaFamily, TenPointPixels, true));
    SetFill(lblHeading, QColor(Black));
    SetTextColor(lblHeading, QColor(White));

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    // Error reports carry arbitrary text: never read it as markup.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    SetTextColor(lblMessage, QColor(White));

    Panel1 = ButtonColumn(this, QStringLiteral("Panel1"));

    const std::array<TK9VButton**, 3> buttons{&btnR1, &btnR2, &btnR3};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QString name = QStringLiteral("btnR%1").arg(i + 1);
        auto* button =
            FlatButton(Panel1, name, name, ButtonColumnSlot(static_cast<int>(i)), FormFont());
        button->setDefault(false);
        button->setAutoDefault(false);
        *buttons[i] = button;
    }
    setTabOrder(btnR1, btnR2);
    setTabOrder(btnR2, btnR3);
}

void TfrmMsgDlg::ArrangeAnchored() {
    const int w = width();
    const int h = height();
    auto const rightMargin = [](const QRect& r) { return DesignClientWidth - r.right() - 1; };
    auto const bottomMargin = [](const QRect& r) { return DesignClientHeight - r.bottom() - 1; };

    SetDesignGeometry(Shape1,
                      {Shape1Design.left(), Shape1Design.top(),
                       w - Shape1Design.left() - rightMargin(Shape1Design), Shape1Design.height()});
    // Arabic script's marks reach beyond the Latin line: the heading gets
    // that room above and below, the message above its first line.
    auto const room = NeedsScriptRoom(lblHeading->text()) ? ScriptInkRoom : 0;
    SetDesignGeometry(lblHeading, {HeadingDesign.left(), HeadingDesign.top() - room,
                                   w - HeadingDesign.left() - rightMargin(HeadingDesign),
                                   HeadingDesign.height() + 2 * room});
    lblHeading->setContentsMargins(0, room, 0, room);
    auto const textRoom = NeedsScriptRoom(lblMessage->text()) ? ScriptInkRoom : 0;
    lblMessage->setContentsMargins(textRoom, textRoom, textRoom, 0);
    SetDesignGeometry(lblMessage, {MessageDesign.left(), MessageDesign.top(),
                                   w - MessageDesign.left() - rightMargin(MessageDesign),
                                   h - MessageDesign.top() - bottomMargin(MessageDesign)});
    SetDesignGeometry(Panel1, {w - ButtonColumnWidth, 0, ButtonColumnWidth, h});
    // Right to left the button column stands at the left edge.
    MirrorChildren(this);
}

void TfrmMsgDlg::SetOuterHeight(int Height) {
    setFixedSize(DesignClientWidth, Height - NonClientHeight);
    // A hidden window gets its resize event only when shown; the anchored
    // controls must follow now, so the caller sees the final layout.
    ArrangeAnchored();
}

void TfrmMsgDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ArrangeAnchored();
}

void TfrmMsgDlg::closeEvent(QCloseEvent* event) {
    // The close box answers Cancel even when no Cancel button is shown.
    if (isVisible())
        done(mrCancel);
    event->accept();
}

void TfrmMsgDlg::keyPressEvent(QKeyEvent* event) {
    // No button is the cancel button: Escape must not end the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

int ShowMsgDlg(TfrmMsgDlg* Dialog, TMsgKind Kind, int Height, bool ColouredHeading,
               const QString& Heading, const QString& Text, TMsgButtons Buttons) {
    if (Dialog == nullptr) {
        if (frmMsgDlg == nullptr)
            frmMsgDlg = new TfrmMsgDlg();
        Dialog = frmMsgDlg;
    }
    // One modal loop per dialog: a second exec of an open dialog is refused
    // at once, and refilling it would overwrite the message on the screen.
    std::unique_ptr<TfrmMsgDlg> own;
    if (Dialog->FInUse) {
        own = std::make_unique<TfrmMsgDlg>(Dialog->parentWidget());
        Dialog = own.get();
    }

    Dialog->lblMessage->setText(Text);
    Dialog->lblHeading->setText(Heading);
    if (Kind >= 0 && static_cast<std::size_t>(Kind) < KindLooks.size()) {
        auto const& look = KindLooks[static_cast<std::size_t>(Kind)];
        Dialog->setWindowTitle(QCoreApplication::translate("TfrmMsgDlg", look.Caption));
        SetTextColor(Dialog->lblHeading, look.HeadingColor);
    }
    if (!ColouredHeading)
        SetTextColor(Dialog->lblHeading, White);

    for (auto const& set : ButtonSets) {
        if (set.Buttons != Buttons)
            continue;
        const std::array<TK9VButton*, 3> buttons{Dialog->btnR1, Dialog->btnR2, Dialog->btnR3};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            auto const& entry = set.Entries[i];
            if (entry.Caption != nullptr) {
                buttons[i]->setText(QCoreApplication::translate("TfrmMsgDlg", entry.Caption));
                buttons[i]->SetModalResult(entry.Result);
            }
            buttons[i]->setVisible(entry.Caption != nullptr);
        }
        break;
    }

    Dialog->SetOuterHeight(Height);
    auto* owner = MessageOwner(Dialog);
    // Transient for its owner, so that the compositor or window manager keeps
    // it above that window: a modal box hidden behind the window it blocks
    // leaves the program looking frozen. Before any window shows it stands
    // alone, kept on top by its window flags.
    Dialog->winId();
    if (auto* handle = Dialog->windowHandle())
        handle->setTransientParent(owner ? owner->windowHandle() : nullptr);
    CenterWindow(Dialog, owner);
    // Boxes that are open together stand apart, so none hides another.
    if (OpenBoxes > 0)
        Dialog->setGeometry(
            Dialog->geometry().translated(OpenBoxes * StackOffset, OpenBoxes * StackOffset));

    Dialog->FInUse = true;
    ++OpenBoxes;
    const TOpenBox open{Dialog};
    if (auto const& hook = Hook())
        return hook(*Dialog);
    return Dialog->exec();
}

TMsgDlgHook SetMsgDlgHook(TMsgDlgHook Hook) {
    return std::exchange(::Hook(), std::move(Hook));
}
