#include "news/TNewsManager.h"

#include "news/NewsProtocol.h"
#include "news/NewsTransport.h"
#include "news/WebAddress.h"
#include "platform/Desktop.h"

#include <utility>

namespace {
constexpr int32_t NotFoundID = -1; // FindNewsItem never finds this ID
} // namespace

TNewsManager::TNewsManager(QObject* Owner) : FOwner(Owner) {}

bool TNewsManager::Request(const QString& Address, int TimeoutMs,
                           std::function<void(const TNewsReply&)> Keep,
                           std::function<void()> Done) {
    // One request at a time: a second one would interleave its lists and
    // flags with the first.
    if (FRequestRunning)
        return false;
    FRequestRunning = true;
    FConnected = false;
    FServerBusy = false;
    FProblem.clear();
    HttpGet(Address, FOwner, TimeoutMs, MaxReplyBytes,
            [this, Keep = std::move(Keep), Done = std::move(Done)](const THttpResult& Result) {
                FRequestRunning = false;
                FProblem = Result.Problem;
                const auto reply = Result.Outcome == THttpOutcome::Reply
                                       ? ParseReply(ReplyText(Result.Body))
                                       : std::nullopt;
                FConnected = reply.has_value();
                // A reply without the marker, or too large to be one, or a
                // server that took the connection and never answered: the
                // connection works, the server does not.
                FServerBusy =
                    !FConnected && (Result.Outcome == THttpOutcome::Reply ||
                                    Result.Outcome == THttpOutcome::Oversize || Result.Unanswered);
                if (reply)
                    Keep(*reply);
                Done();
            });
    return true;
}

bool TNewsManager::FetchNews(const QString& BaseURL, int N, std::function<void()> Done,
                             int TimeoutMs) {
    if (FRequestRunning)
        return false;
    FNewsItems.clear();
    return Request(
        BaseURL + QLatin1String(NewsQuery) + QString::number(N), TimeoutMs,
        [this](const TNewsReply& Reply) {
            FNewsPageURL = Reply.PageURL;
            FNewsItems = ParseNewsLines(Reply.DataLines);
        },
        std::move(Done));
}

bool TNewsManager::FetchSites(const QString& URL, std::function<void()> Done, int TimeoutMs) {
    if (FRequestRunning)
        return false;
    FSiteItems.clear();
    return Request(
        URL, TimeoutMs,
        [this](const TNewsReply& Reply) {
            FSitesPageURL = Reply.PageURL;
            FSiteItems = ParseSiteLines(Reply.DataLines);
        },
        std::move(Done));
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

void ServerReachable(QObject* Owner, std::function<void(bool Reachable)> Done) {
    HttpGet(SitesAddress(), Owner, NewsRequestTimeoutMs, MaxReplyBytes,
            [Done = std::move(Done)](const THttpResult& Result) {
                Done(Result.Outcome == THttpOutcome::Reply ||
                     Result.Outcome == THttpOutcome::Oversize);
            });
}

bool OpenURL(const QString& URL) {
    return IsOpenableWebAddress(URL) && OpenUrl(URL);
}
