#pragma once

#include "news/NewsProtocol.h"
#include "news/NewsReply.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QObject;

// The client of the news service: asks for the news list and the site
// directory, keeps what the last replies gave and opens what a click on a
// node stands for. Owned by the news window, which builds its tree from the
// lists and flags.
class TNewsManager {
public:
    // Owner: the window whose event loop drives the requests; they end with it.
    explicit TNewsManager(QObject* Owner);

    // Each starts its request and returns at once. Done runs from the event
    // loop once the request has ended, the lists and flags then describing
    // it. While a request of this manager runs, another is refused: false,
    // nothing started, Done never called.
    //
    // Each request ends within TimeoutMs.
    //
    // GETs BaseURL + "?N=" + N and keeps the news items of a valid reply.
    bool FetchNews(const QString& BaseURL, int N, std::function<void()> Done,
                   int TimeoutMs = NewsRequestTimeoutMs);
    // GETs URL and keeps the sites of a valid reply.
    bool FetchSites(const QString& URL, std::function<void()> Done,
                    int TimeoutMs = NewsRequestTimeoutMs);
    // Opens the address behind a clicked node; SelectedText is the node's
    // text, by which a site node finds its item.
    void OpenLink(int32_t Tag, const QString& SelectedText) const;

    // The first news item with this ID; an ID of -1 is never found.
    std::optional<TDirectNewsItem> FindNewsItem(int32_t ID) const;
    // The first site whose name equals Name exactly.
    std::optional<TDirectSiteItem> FindSiteItem(const QString& Name) const;

    const QList<TDirectNewsItem>& NewsItems() const { return FNewsItems; }
    const QList<TDirectSiteItem>& SiteItems() const { return FSiteItems; }
    QString NewsPageURL() const { return FNewsPageURL; }
    QString SitesPageURL() const { return FSitesPageURL; }
    // Both describe the last request of either kind: it got a reply that
    // began with the marker (Connected), or one that did not, or none at all
    // from a server that took the connection (ServerBusy).
    bool Connected() const { return FConnected; }
    bool ServerBusy() const { return FServerBusy; }
    // Why the last request was not even sent, for the user; empty when it was.
    QString Problem() const { return FProblem; }

private:
    // One request: sets the flags, hands a valid reply to Keep, then Done.
    bool Request(const QString& Address, int TimeoutMs, std::function<void(const TNewsReply&)> Keep,
                 std::function<void()> Done);

    QObject* FOwner;
    QList<TDirectNewsItem> FNewsItems;
    QList<TDirectSiteItem> FSiteItems;
    QString FNewsPageURL;
    QString FSitesPageURL;
    bool FConnected = false;
    bool FServerBusy = false;
    QString FProblem;
    bool FRequestRunning = false;
};

// Asks the directory address whether the news server answers at all (the
// reply is not examined); Done gets the answer from Owner's event loop.
void ServerReachable(QObject* Owner, std::function<void(bool Reachable)> Done);

// Opens a web address from a reply in the browser. Only http:// and https://
// addresses with a host are opened: a reply must never make the program open
// a local file, run a program or hand another scheme to the desktop.
// Returns whether the address was handed on.
bool OpenURL(const QString& URL);
