#include "news/TfrmNews.h"

#include "news/NewsProtocol.h"
#include "news/TNewsManager.h"
#include "platform/DesignFonts.h"
#include "platform/FrontWindow.h"
#include "widgets/Contrast.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VAccessible.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VTreeView.h"
#include "widgets/TTextHalo.h"
#include "widgets/TepSchemePanel.h"
#include "widgets/Utilities.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// The texts of the nodes the window makes itself, by tag.
QString NodeText(int32_t Tag, bool ServerBusy) {
    switch (Tag) {
    case NodeTagProjectNews:
        return TfrmNews::tr("Project News");
    case NodeTagInternetSites:
        return TfrmNews::tr("Internet Sites");
    default:
        return ServerBusy ? TfrmNews::tr("Server Busy/Unavailable")
                          : TfrmNews::tr("Internet connection unavailable");
    }
}

// The 440 x 280 outer size of the design less a title bar and frame; the
// window manager adds its own.
constexpr QSize FormClientSize{432, 246};
constexpr QPoint FormPosition{264, 274};

constexpr int TopStripHeight = 4;
constexpr int NameStripHeight = 16;
constexpr QRect WinNameRect{8, 0, 411, 13};
constexpr int ButtonStripHeight = 40;
constexpr QRect UpdateRect{8, 8, 61, 25};
constexpr QRect StartUpRect{76, 15, 325, 17};
constexpr int StatusBarHeight = 19;

constexpr QRgb TreeBackground = 0xFFE5E5E5;   // RGB(229, 229, 229)
constexpr QRgb InitialHotTrack = 0xFF008000;  // green until the preferences set it
constexpr QRgb TreeDisabledText = 0xFF000000; // black
constexpr int TreeIndent = 19;
constexpr QSize ImageSize{16, 16};

// imlNews, in the order of the node image indexes.
const char* const NewsImageFiles[] = {
    ":/news/NewsTorchLit.png",   // NodeImageNewsGroup
    ":/news/NewsSheet.png",      // NodeImageItem
    ":/news/NewsGlobe.png",      // NodeImageSitesGroup
    ":/news/NewsTorchUnlit.png", // NodeImageFailure
};

} // namespace

TfrmNews::TfrmNews(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    FormCreate();
}

TfrmNews::~TfrmNews() = default;

void TfrmNews::FormCreate() {
    setObjectName(QStringLiteral("frmNews"));
    setFont(FormFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    resize(FormClientSize);
    setMinimumSize(FormClientSize);
    move(FormPosition);

    CreateControls();
    RetranslateUi();
    KeepMirrored(this);
    for (const char* file : NewsImageFiles)
        imlNews.append(QIcon(QPixmap::fromImage(ReadPngImage(QString::fromLatin1(file)))));

    FNewsManager = std::make_unique<TNewsManager>(this);

    tmrNewsUpdate = new QTimer(this);
    tmrNewsUpdate->setObjectName(QStringLiteral("tmrNewsUpdate"));
    tmrNewsUpdate->setInterval(UpdateIntervalMs);
    connect(tmrNewsUpdate, &QTimer::timeout, this, &TfrmNews::tmrNewsUpdateTimer);
    // Not started here: a user who never opens the window causes no traffic.
    // The first showing starts it (FormShow).
}

void TfrmNews::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlTop = FilledPanel(this, QStringLiteral("pnlTop"), Qt::black);
    pnlTop->setFixedHeight(TopStripHeight);
    layout->addWidget(pnlTop);

    spnlName = new TepSchemePanel(this);
    spnlName->setObjectName(QStringLiteral("spnlName"));
    spnlName->setFixedHeight(NameStripHeight);
    spnlName->SetBorderWidth(TepSchemePanel::DefaultBorderWidth);
    layout->addWidget(spnlName);

    lblWinName = new QLabel(spnlName);
    lblWinName->setObjectName(QStringLiteral("lblWinName"));
    lblWinName->setGeometry(WinNameRect);
    lblWinName->setFont(PixelFont(VerdanaFamily, EightPointPixels, true));
    lblWinName->setAttribute(Qt::WA_TranslucentBackground);
    SetTextColor(lblWinName, Qt::white);
    // White on the lighter scheme pictures needs a dark edge to be read.
    lblWinName->setGraphicsEffect(new TTextHalo(lblWinName));

    Panel2 = FilledPanel(this, QStringLiteral("Panel2"), Qt::black);
    Panel2->setFixedHeight(ButtonStripHeight);
    layout->addWidget(Panel2);

    btnUpdate = DialogButton(Panel2, QStringLiteral("btnUpdate"), QString(), UpdateRect);
    connect(btnUpdate, &QAbstractButton::clicked, this, &TfrmNews::btnUpdateClick);

    chkStartUp = new QCheckBox(Panel2);
    chkStartUp->setObjectName(QStringLiteral("chkStartUp"));
    chkStartUp->setGeometry(StartUpRect);
    chkStartUp->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    SetCaptionColor(chkStartUp, Qt::white);
    UseVisibleFocusMark(chkStartUp);
    chkStartUp->setChecked(true);
    // toggled, not clicked: a change made by FormShow must reach the handler
    // too, as a click on the box does.
    connect(chkStartUp, &QCheckBox::toggled, this, &TfrmNews::chkStartUpClick);

    trvNews = new TK9VTreeView(this);
    trvNews->setObjectName(QStringLiteral("trvNews"));
    trvNews->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    QPalette treePalette = trvNews->palette();
    treePalette.setColor(QPalette::Base, QColor(TreeBackground));
    trvNews->setPalette(treePalette);
    trvNews->SetHotTrackColor(QColor(InitialHotTrack));
    trvNews->SetDisabledTextColor(QColor(TreeDisabledText));
    trvNews->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvNews->setSelectionMode(QAbstractItemView::SingleSelection);
    trvNews->setIndentation(TreeIndent);
    trvNews->setIconSize(ImageSize);
    trvNews->viewport()->installEventFilter(this);
    trvNews->installEventFilter(this);
    layout->addWidget(trvNews, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(StatusBarHeight);
    layout->addWidget(StatusBar);
}

void TfrmNews::RetranslateUi() {
    //: Title of the news window: the publisher's news service, kept as it is.
    setWindowTitle(tr("Orvanta Direct"));
    lblWinName->setText(tr("Orvanta Direct - Latest Project and Software Updates News"));
    // The strip is taller than the Latin line: Arabic script's marks use it.
    if (NeedsScriptRoom(lblWinName->text())) {
        SizeToText(lblWinName);
        lblWinName->resize(std::max(lblWinName->width(), WinNameRect.width()),
                           lblWinName->height());
    } else {
        lblWinName->setContentsMargins(0, 0, 0, 0);
        SetDesignGeometry(lblWinName, WinNameRect);
    }
    btnUpdate->setText(tr("&Update"));
    // The tree shows no header, but a screen reader reads its one column's.
    //: What a screen reader calls the tree of news and sites (it is not shown).
    auto const newsName = tr("News");
    trvNews->setHeaderLabel(newsName);
    NameAfter(trvNews, newsName);
    chkStartUp->setText(tr("In Future, &Show News at startup, if connection found"));
    // A longer translation takes the room up to the window's right edge.
    auto startUp = StartUpRect;
    startUp.setWidth(std::max(StartUpRect.width(), chkStartUp->sizeHint().width()));
    SetDesignGeometry(chkStartUp, startUp);
    // The window's own nodes; the server's stay as it sent them.
    for (int i = 0; i < trvNews->topLevelItemCount(); ++i) {
        auto* node = trvNews->topLevelItem(i);
        node->setText(
            0, NodeText(node->data(0, NodeTagRole).toInt(), node->data(0, NodeBusyRole).toBool()));
    }
    if (FUpdating)
        StatusBar->showMessage(tr("Connecting to Orvanta Server"));
    MirrorChildren(this);
}

void TfrmNews::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(Event);
}

void TfrmNews::ShowNewsAtStartUp() {
    if (FProbing)
        return;
    FProbing = true;
    ServerReachable(this, [this, updates = FUpdatesStarted](bool Reachable) {
        FProbing = false;
        if (!Reachable)
            return;
        // Opened by the user meanwhile and closed again: the news was seen,
        // and a window the user closed does not come back by itself.
        if (FUpdatesStarted != updates && !isVisible())
            return;
        show();
        // An update the user started meanwhile, running or done, filled the
        // tree already.
        if (FUpdatesStarted == updates)
            btnUpdateClick();
    });
}

void TfrmNews::ShowNews() {
    show();
    BringToFront(this);
    // Opened before anything was fetched (also while the start-up check
    // still waits): the tree fills now rather than standing empty until the
    // user finds the Update button.
    if (FUpdatesStarted == 0)
        btnUpdateClick();
}

void TfrmNews::SetHotTrackColor(const QColor& Color) {
    trvNews->SetHotTrackColor(Color);
}

void TfrmNews::SetScheme(TepScheme* Scheme) {
    spnlName->SetScheme(Scheme); // repaints the strip itself
}

void TfrmNews::SetOnStartUpChange(QObject* Context, std::function<void(QObject*, bool)> Handler) {
    connect(this, &TfrmNews::OnStartUpChange, Context, std::move(Handler));
}

// The entry point of the news module; default visibility, as the program
// looks it up by name.
extern "C" INewsWindow* moonleaf_make_news_window() {
    auto* window = new TfrmNews();
    window->hide();
    return window;
}

void TfrmNews::btnUpdateClick() {
    // The timer, the start-up check and the button may all ask while the
    // requests run; one update at a time.
    if (FUpdating)
        return;
    FUpdating = true;
    ++FUpdatesStarted;
    //: Status bar text while the news is fetched; "Orvanta" is the publisher's name.
    StatusBar->showMessage(tr("Connecting to Orvanta Server"));
    // Disabling the control that has the keyboard sends it on along the tab
    // chain, to the start-up box, where a Space meant for the tree would
    // change a setting (and a window shown while the update runs gives the
    // box the keyboard too). While the tree is out of reach the keyboard
    // waits on the status bar: it takes no key, and a screen reader reads
    // its message; afterwards it goes back.
    auto* focused = focusWidget();
    FFocusBeforeUpdate = focused == btnUpdate || focused == trvNews ? focused : nullptr;
    if (!focused || FFocusBeforeUpdate)
        StatusBar->setFocus(Qt::OtherFocusReason);
    btnUpdate->setEnabled(false);
    // The lists change under the old nodes while the requests run: a click
    // now would resolve against half-replaced lists. The tree takes no
    // clicks, visibly, until FillTree has shown both new lists.
    trvNews->setEnabled(false);
    if (!tmrNewsUpdate->isActive())
        tmrNewsUpdate->start(); // the five minutes count from now
    // A server that takes the connection and never answers is told within
    // one bound, not two: once the news request has run out of time, the
    // news request's verdict stands and the directory is not asked. A news
    // request that ended in time gives the directory request a bound of its
    // own, so that a slow link that answers each request still gets both.
    const QDeadlineTimer deadline(NewsRequestTimeoutMs, Qt::PreciseTimer);
    const auto started = FNewsManager->FetchNews(
        NewsAddress(), NewsRequestN,
        [this, deadline] {
            if (deadline.hasExpired() ||
                !FNewsManager->FetchSites(SitesAddress(), [this] { UpdateDone(); },
                                          NewsRequestTimeoutMs))
                UpdateDone();
        },
        NewsRequestTimeoutMs);
    if (!started)
        UpdateDone(); // never left half-way, with the button off for good
}

void TfrmNews::UpdateDone() {
    // Whatever happens while the tree is built, the window takes clicks and
    // updates again afterwards.
    const auto done = qScopeGuard([this] {
        // A request the set-up kept from being sent says why; the tree only
        // knows that there was no connection.
        const auto problem = FNewsManager->Problem();
        if (problem.isEmpty())
            StatusBar->clearMessage();
        else
            StatusBar->showMessage(problem);
        btnUpdate->setEnabled(true);
        trvNews->setEnabled(true);
        FUpdating = false;
        // The keyboard goes back where it was (to the news where the window
        // had none), unless the user has moved it meanwhile.
        if (focusWidget() == StatusBar)
            (FFocusBeforeUpdate ? FFocusBeforeUpdate.data() : trvNews)
                ->setFocus(Qt::OtherFocusReason);
        FFocusBeforeUpdate = nullptr;
    });
    FillTree();
}

QTreeWidgetItem* TfrmNews::AddNode(QTreeWidgetItem* Item, const QString& Text, int32_t Tag,
                                   int Image) {
    Item->setText(0, Text);
    Item->setData(0, NodeTagRole, Tag);
    Item->setData(0, NodeImageRole, Image);
    Item->setIcon(0, imlNews.value(Image)); // the same picture selected or not
    return Item;
}

void TfrmNews::FillTree() {
    // The node the user was on stays the current one (and selected if it
    // was) where a node of its tag and text is still listed: a refresh every
    // five minutes must not lose the reader's place.
    auto const* was = trvNews->currentItem();
    auto const wasTag = was ? was->data(0, NodeTagRole).toInt() : 0;
    auto const wasText = was ? was->text(0) : QString();
    auto const wasSelected = was && was->isSelected();
    trvNews->clear();
    if (FNewsManager->Connected()) {
        auto* news = AddNode(new QTreeWidgetItem(trvNews), NodeText(NodeTagProjectNews, false),
                             NodeTagProjectNews, NodeImageNewsGroup);
        for (const auto& item : FNewsManager->NewsItems())
            AddNode(new QTreeWidgetItem(news), item.Title, item.ID, NodeImageItem);
        auto* sites = AddNode(new QTreeWidgetItem(trvNews), NodeText(NodeTagInternetSites, false),
                              NodeTagInternetSites, NodeImageSitesGroup);
        for (const auto& site : FNewsManager->SiteItems())
            AddNode(new QTreeWidgetItem(sites), site.Name, NodeTagSite, NodeImageItem);
    } else {
        auto const busy = FNewsManager->ServerBusy();
        // Kept in the node: a change of language retells it after the next
        // request has begun and the manager's answer no longer holds.
        AddNode(new QTreeWidgetItem(trvNews), NodeText(NodeTagNone, busy), NodeTagNone,
                NodeImageFailure)
            ->setData(0, NodeBusyRole, busy);
    }
    trvNews->expandAll();
    ScrollToTop(trvNews);
    if (!was)
        return;
    for (QTreeWidgetItemIterator it(trvNews); *it; ++it) {
        if ((*it)->data(0, NodeTagRole).toInt() == wasTag && (*it)->text(0) == wasText) {
            trvNews->setCurrentItem(*it, 0,
                                    wasSelected ? QItemSelectionModel::ClearAndSelect
                                                : QItemSelectionModel::NoUpdate);
            trvNews->scrollToItem(*it);
            break;
        }
    }
}

void TfrmNews::tmrNewsUpdateTimer() {
    btnUpdateClick();
}

void TfrmNews::trvNewsClick() {
    if (FUpdating)
        return; // see btnUpdateClick
    const auto selected = trvNews->selectedItems();
    if (selected.isEmpty())
        return;
    const auto* node = selected.first();
    const auto tag = node->data(0, NodeTagRole).toInt();
    FNewsManager->OpenLink(tag, node->text(0));
}

void TfrmNews::SetShowAtStartUp(bool Value) {
    ShowAtStartUp = Value;
    // The main window's own value coming back: nothing to store again.
    QSignalBlocker const quiet(chkStartUp);
    chkStartUp->setChecked(Value);
}

void TfrmNews::chkStartUpClick() {
    ShowAtStartUp = chkStartUp->isChecked();
    emit OnStartUpChange(this, ShowAtStartUp);
}

void TfrmNews::FormShow() {
    chkStartUp->setChecked(ShowAtStartUp);
    // The background updates begin with the first showing; after a close
    // only an update switches them on again.
    if (!FShown && !tmrNewsUpdate->isActive())
        tmrNewsUpdate->start();
    FShown = true;
}

void TfrmNews::FormClose() {
    tmrNewsUpdate->stop();
    emit OnStartUpChange(this, ShowAtStartUp);
}

void TfrmNews::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (!Event->spontaneous())
        FormShow();
}

void TfrmNews::closeEvent(QCloseEvent* Event) {
    FormClose();
    Event->accept(); // hides; the window lives on for the next showing
}

bool TfrmNews::eventFilter(QObject* Watched, QEvent* Event) {
    // Every click in the tree acts on the selected node, also one on empty
    // space or on an expand button. A double-click is one click to its
    // user: its second release opens nothing more (a second browser tab).
    if (Watched == trvNews->viewport() &&
        (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonRelease ||
         Event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        if (Event->type() != QEvent::MouseButtonRelease)
            FDoubleClicked = Event->type() == QEvent::MouseButtonDblClick;
        else if (!std::exchange(FDoubleClicked, false))
            trvNewsClick();
    }
    // Enter opens the selected node, as a click does, for whoever reads the
    // tree from the keyboard or with a screen reader.
    if (Watched == trvNews && Event->type() == QEvent::KeyPress) {
        auto const* key = static_cast<QKeyEvent*>(Event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            trvNewsClick();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
