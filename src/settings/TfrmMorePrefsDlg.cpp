#include "settings/TfrmMorePrefsDlg.h"

#include "settings/TPrefsPage.h"
#include "widgets/DlgMsg.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VAccessible.h"
#include "widgets/TK9VButton.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Room for the pages and the button column; the dialog grows with what its
// pages need (a translated caption may be longer than the English one).
constexpr QSize LeastClientSize{440, 283};
constexpr int PagesMargin = 8;

} // namespace

TfrmMorePrefsDlg::TfrmMorePrefsDlg(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmMorePrefsDlg"));
    MakeModal(this);
    SetFill(this, Qt::black);
    SetTextColor(this, Qt::white);
    setFont(FormFont());
    CreateControls();
    RetranslateUi();
    KeepMirrored(this);
}

void TfrmMorePrefsDlg::CreateControls() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(PagesMargin, PagesMargin, 0, 0);
    layout->setSpacing(PagesMargin);
    // Sized by its contents, never below the first page's height.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    tabPages = new QTabWidget(this);
    tabPages->setObjectName(QStringLiteral("tabPages"));
    // The tabs' captions on the toolkit's light tabs, not in the form's white.
    KeepToolkitColours(tabPages->tabBar());
    tabPages->setMinimumSize(LeastClientSize.width() - ButtonColumnWidth - 2 * PagesMargin,
                             LeastClientSize.height() - 2 * PagesMargin);
    layout->addWidget(tabPages, 1, Qt::AlignTop);

    pnlRightBtns = FilledPanel(this, QStringLiteral("pnlRightBtns"), QColor(62, 62, 62), Qt::white);
    pnlRightBtns->setFixedWidth(ButtonColumnWidth);
    pnlRightBtns->setMinimumHeight(LeastClientSize.height());
    layout->addWidget(pnlRightBtns);

    btnOK = DialogButton(pnlRightBtns, QStringLiteral("btnOK"), QString(), ButtonColumnSlot(0));
    connect(btnOK, &QAbstractButton::clicked, this, [this] {
        // A page that cannot take what it shows keeps the dialog open on it.
        for (auto* page : FPages) {
            QString problem;
            if (!page->Acceptable(problem)) {
                tabPages->setCurrentWidget(page);
                ShowMsgDlg(nullptr, mkWarning, MsgHeightSmall, true, page->Title(), problem, mbOK);
                return;
            }
        }
        done(mrOk);
    });
    btnCancel =
        DialogButton(pnlRightBtns, QStringLiteral("btnCancel"), QString(), ButtonColumnSlot(1));
    connect(btnCancel, &QAbstractButton::clicked, this, [this] { done(mrCancel); });
}

void TfrmMorePrefsDlg::RetranslateUi() {
    setWindowTitle(tr("More Preferences"));
    btnOK->setText(tr("&OK"));
    btnCancel->setText(tr("&Cancel"));
    for (int i = 0; i < FPages.size(); ++i)
        tabPages->setTabText(i, FPages[i]->Title());
    // The tabs are the dialog's pages: the bar is named after it.
    NameAfter(tabPages->tabBar(), windowTitle());
    MirrorChildren(this);
}

void TfrmMorePrefsDlg::AddPage(TPrefsPage* Page) {
    FPages.append(Page);
    tabPages->addTab(Page, Page->Title());
    // A page joins the end of the focus chain, after the buttons made
    // before it; Tab reads down the page first, then the buttons beside it.
    auto* last = previousInFocusChain();
    if (last != btnCancel) {
        setTabOrder(last, btnOK);
        setTabOrder(btnOK, btnCancel);
    }
}

int TfrmMorePrefsDlg::ShowMorePreferences(TSettings& Working) {
    for (auto* page : FPages)
        page->LoadControls(Working);
    tabPages->setCurrentIndex(0);
    // Escape and the window manager's close end it with Cancel too.
    auto const result = exec() == mrOk ? mrOk : mrCancel;
    if (result == mrOk)
        for (auto const* page : FPages)
            page->ReadControls(Working);
    return result;
}

void TfrmMorePrefsDlg::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(Event);
}

void TfrmMorePrefsDlg::showEvent(QShowEvent* Event) {
    CenterWindow(this, parentWidget());
    if (!Event->spontaneous())
        FocusFirstControl(this);
    QDialog::showEvent(Event);
}
