#include "news/TNewsManager.h"

#include "news/NewsHttp.h"
#include "news/NewsProtocol.h"
#include "news/WebAddress.h"
#include "platform/Desktop.h"
#include "widgets/Utilities.h"

#include <QIcon>
#include <QScopeGuard>
#include <QTreeWidget>

namespace {

constexpr int32_t NotFoundID = -1; // FindNewsItem never finds this ID

const QString ProjectNewsText = QStringLiteral("Project News");
const QString InternetSitesText = QStringLiteral("Internet Sites");
const QString ServerBusyText = QStringLiteral("Server Busy/Unavailable");
const QString NoConnectionText = QStringLiteral("Internet connection unavailable");

QTreeWidgetItem* AddNode(QTreeWidgetItem* Item, const QString& Text, int32_t Tag, int Image,
                         const QList<QIcon>& Images) {
    Item->setText(0, Text);
    Item->setData(0, NodeTagRole, Tag);
    Item->setData(0, NodeImageRole, Image);
    if (Image < Images.size())
        Item->setIcon(0, Images[Image]); // the same picture selected or not
    return Item;
}

QTreeWidgetItem* AddRoot(QTreeWidget* Tree, const QString& Text, int32_t Tag, int Image,
                         const QList<QIcon>& Images) {
    return AddNode(new QTreeWidgetItem(Tree), Text, Tag, Image, Images);
}

QTreeWidgetItem* AddChild(QTreeWidgetItem* Parent, const QString& Text, int32_t Tag, int Image,
                          const QList<QIcon>& Images) {
    return AddNode(new QTreeWidgetItem(Parent), Text, Tag, Image, Images);
}

} // namespace

TNewsManager::TNewsManager(QObject* Owner) : FOwner(Owner) {}

std::optional<TNewsReply> TNewsManager::Request(const QString& Address) {
    FConnected = false;
    FServerBusy = false;
    const auto result = HttpGet(Address, FOwner, NewsRequestTimeoutMs, MaxReplyBytes);
    if (result.Outcome == THttpOutcome::NoReply)
        return std::nullopt;
    auto reply =
        result.Outcome == THttpOutcome::Reply ? ParseReply(ReplyText(result.Body)) : std::nullopt;
    FConnected = reply.has_value();
    FServerBusy = !FConnected;
    return reply;
}

void TNewsManager::FetchNews(const QString& BaseURL, int N) {
    // Handlers run while a request waits; a second request from one of them
    // would interleave its lists and flags with this one.
    if (FRequestRunning)
        return;
    FRequestRunning = true;
    const auto running = qScopeGuard([this] { FRequestRunning = false; });
    FNewsItems.clear();
    const auto reply = Request(BaseURL + QLatin1String(NewsQuery) + QString::number(N));
    if (!reply)
        return;
    FNewsPageURL = reply->PageURL;
    FNewsItems = ParseNewsLines(reply->DataLines);
}

void TNewsManager::FetchSites(const QString& URL) {
    if (FRequestRunning)
        return;
    FRequestRunning = true;
    const auto running = qScopeGuard([this] { FRequestRunning = false; });
    FSiteItems.clear();
    const auto reply = Request(URL);
    if (!reply)
        return;
    FSitesPageURL = reply->PageURL;
    FSiteItems = ParseSiteLines(reply->DataLines);
}

void TNewsManager::FillTree(QTreeWidget* Tree, const QList<QIcon>& Images) const {
    Tree->clear();
    if (FConnected) {
        auto* news = AddRoot(Tree, ProjectNewsText, NodeTagProjectNews, NodeImageNewsGroup, Images);
        for (const auto& item : FNewsItems)
            AddChild(news, item.Title, item.ID, NodeImageItem, Images);
        auto* sites =
            AddRoot(Tree, InternetSitesText, NodeTagInternetSites, NodeImageSitesGroup, Images);
        for (const auto& site : FSiteItems)
            AddChild(sites, site.Name, NodeTagSite, NodeImageItem, Images);
    } else {
        AddRoot(Tree, FServerBusy ? ServerBusyText : NoConnectionText, NodeTagNone,
                NodeImageFailure, Images);
    }
    Tree->expandAll();
    ScrollToTop(Tree);
}

std::optional<TDirectNewsItem> TNewsManager::FindNewsItem(int32_t ID) const {
    if (ID == NotFoundID)
        return std::nullopt;
    for (const auto& item : FNewsItems) {
        if (item.ID == ID)
            return item;
    }
    return std::nullopt;
}

std::optional<TDirectSiteItem> TNewsManager::FindSiteItem(const QString& Name) const {
    for (const auto& site : FSiteItems) {
        if (site.Name == Name)
            return site;
    }
    return std::nullopt;
}

void TNewsManager::OpenLink(int32_t Tag, const QString& SelectedText) const {
    // Tag 0 is a node that opens nothing; items whose ID did not read carry it too.
    if (Tag == NodeTagNone)
        return;
    // News items first: an item whose ID is a group's or site's tag takes its click.
    if (const auto item = FindNewsItem(Tag)) {
        OpenURL(item->URL);
        return;
    }
    if (Tag == NodeTagSite) {
        const auto site = FindSiteItem(SelectedText);
        if (site && !site->Anchor.isEmpty())
            OpenURL(FSitesPageURL + QLatin1Char('#') + site->Anchor);
    } else if (Tag == NodeTagProjectNews) {
        OpenURL(FNewsPageURL);
    } else if (Tag == NodeTagInternetSites) {
        OpenURL(FSitesPageURL);
    }
}

bool ServerReachable(QObject* Owner) {
    return HttpGet(SitesAddress(), Owner, NewsRequestTimeoutMs, MaxReplyBytes).Outcome !=
           THttpOutcome::NoReply;
}

bool OpenURL(const QString& URL) {
    return IsOpenableWebAddress(URL) && OpenUrl(URL);
}
