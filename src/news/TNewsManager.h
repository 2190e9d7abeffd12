#pragma once

#include "news/NewsReply.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class QIcon;
class QObject;
class QTreeWidget;

// The client of the news service: asks for the news list and the site
// directory, keeps what the last replies gave, builds the news tree from it
// and opens what a click on a node stands for. Owned by the news window.
class TNewsManager {
public:
    // Owner: the window that owns the network client of each request.
    explicit TNewsManager(QObject* Owner);

    // GETs BaseURL + "?N=" + N and keeps the news items of a valid reply.
    void FetchNews(const QString& BaseURL, int N);
    // GETs URL and keeps the sites of a valid reply.
    void FetchSites(const QString& URL);
    // Rebuilds Tree from the lists and flags; Images by node image index.
    void FillTree(QTreeWidget* Tree, const QList<QIcon>& Images) const;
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
    // began with the marker (Connected), or one that did not (ServerBusy).
    bool Connected() const { return FConnected; }
    bool ServerBusy() const { return FServerBusy; }

private:
    // One request: sets the two flags and gives the reply if it is valid.
    std::optional<TNewsReply> Request(const QString& Address);

    QObject* FOwner;
    QList<TDirectNewsItem> FNewsItems;
    QList<TDirectSiteItem> FSiteItems;
    QString FNewsPageURL;
    QString FSitesPageURL;
    bool FConnected = false;
    bool FServerBusy = false;
    bool FRequestRunning = false;
};

// Whether the news server answers the directory address at all (the reply is
// not examined).
bool ServerReachable(QObject* Owner);

// Opens a web address from a reply in the browser. Only http:// and https://
// addresses with a host are opened: a reply must never make the program open
// a local file, run a program or hand another scheme to the desktop.
// Returns whether the address was handed on.
bool OpenURL(const QString& URL);
