#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class TK9VButton;

enum TMsgKind { mkWarning, mkError, mkInformation, mkConfirmation, mkSevere };

enum TMsgBtn : unsigned {
    mbYes = 0x01,
    mbNo = 0x02,
    mbOK = 0x04,
    mbCancel = 0x08,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40
};
using TMsgButtons = unsigned; // a set of TMsgBtn values or-ed together

// Outer window heights, title bar and frame included.
constexpr int MsgHeightSmall = 164;
constexpr int MsgHeightMedium = 240;

// Modal results, the numbers of the classic dialog-box command identifiers.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// The program's one message box: black, always on top, a coloured bold heading
// over a white rule, a word-wrapped message and up to three flat buttons in a
// dark panel on the right. Children carry object names for findChild.
class TfrmMsgDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int DesignClientWidth = 442;
    static constexpr int DesignClientHeight = 147;
    // The design's title bar and frame: MsgHeightSmall outer gives the
    // design's client height on every desktop, whatever its decorations.
    static constexpr int NonClientHeight = MsgHeightSmall - DesignClientHeight;

    explicit TfrmMsgDlg(QWidget* parent = nullptr);

    QLabel* lblHeading = nullptr;
    QLabel* lblMessage = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Panel1 = nullptr;
    TK9VButton* btnR1 = nullptr;
    TK9VButton* btnR2 = nullptr;
    TK9VButton* btnR3 = nullptr;

    // The outer height the last call asked for.
    int OuterHeight() const { return height() + NonClientHeight; }
    void SetOuterHeight(int Height);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend struct TOpenBox;
    friend int ShowMsgDlg(TfrmMsgDlg*, TMsgKind, int, bool, const QString&, const QString&,
                          TMsgButtons);
    void CreateControls();
    void ArrangeAnchored();

    bool FInUse = false;
};

extern TfrmMsgDlg* frmMsgDlg; // the one instance, made by the first message

// Fills the dialog for the call, shows it modally and returns the modal result
// (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No). When Dialog is
// null, frmMsgDlg is used, created first if it does not exist yet. A call
// made while that dialog still waits for its answer (a message raised from a
// timer or handler during another message) gets a box of its own, so that
// neither message is overwritten and each caller gets its own answer.
int ShowMsgDlg(TfrmMsgDlg* Dialog, TMsgKind Kind, int Height, bool ColouredHeading,
               const QString& Heading, const QString& Text, TMsgButtons Buttons);

// Test seam: with a hook set, ShowMsgDlg fills the dialog exactly as usual, then
// calls the hook instead of running the modal loop and returns what the hook
// returns. An empty hook restores the modal loop. Returns the old hook.
using TMsgDlgHook = std::function<int(TfrmMsgDlg&)>;
TMsgDlgHook SetMsgDlgHook(TMsgDlgHook Hook);
