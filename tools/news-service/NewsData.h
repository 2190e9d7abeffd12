#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The publisher's side of the Orvanta Direct news service: the data file that
// a publisher edits and the two replies built from it. Standard library only,
// so that each CGI request starts a small program and nothing else.

struct TNewsDataItem {
    long ID = 0;
    std::string URL;
    std::string Title;
};

struct TSiteDataItem {
    std::string Anchor;
    std::string Name;
};

struct TNewsData {
    std::string NewsPageURL;
    std::string SitesPageURL;
    std::vector<TNewsDataItem> News; // newest first, as the file lists them
    std::vector<TSiteDataItem> Sites;
};

inline constexpr char ServiceMarker[] = "<[Orvanta Direct - Data Service]>";
inline constexpr char ServiceSeparator[] = "<|>";
inline constexpr int MaxNewsBlock = 100; // largest N a news request may ask for

// Reads the data file text. Lines that break a rule are left out and
// described, one line each, on Warnings (the web server's error log).
TNewsData ParseNewsData(const std::string& Text, std::ostream& Warnings);

// Text of the data file as the replies carry it: UTF-8 becomes Latin-1
// (characters beyond Latin-1 become "?"); any other text is taken as Latin-1.
std::string ToLatin1(const std::string& Text);

// The body of a news reply with the first Count items, and of a directory reply.
std::string NewsReplyBody(const TNewsData& Data, int Count);
std::string SitesReplyBody(const TNewsData& Data);

// N from a query string such as "N=3" (other parameters ignored); -1 when N is
// missing, not a plain decimal number or outside 1..MaxNewsBlock.
int NewsBlockFromQuery(const std::string& Query);
