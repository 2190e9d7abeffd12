#pragma once

#include <ctime>
#include <iosfwd>
#include <string>
#include <vector>

// The publisher's side of the Orvanta Direct news service: the data file that
// a publisher edits and the two replies built from it. Standard library and
// the program's own address rule (Qt Core), nothing else: the CGI programs
// start once per request.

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

// A data file is a few kilobytes; anything near this size is a mistake.
inline constexpr std::size_t MaxDataFileBytes = 256 * 1024;

// Reads at most MaxDataFileBytes + 1 bytes, so that a huge file, a device
// such as /dev/zero or a pipe costs no more than the limit. False with Error
// when the file cannot be read or is over the limit.
bool ReadDataFile(const std::string& Path, std::string& Bytes, std::time_t& Modified,
                  std::string& Error);

// The file's bytes as the text ParseNewsData reads: a UTF-8 byte-order mark
// is dropped and UTF-8 becomes Latin-1. False with Error for an empty file and
// for UTF-16 or UTF-32 (a byte-order mark of those, or any NUL byte), which
// would otherwise read as no lines at all.
bool DecodeDataFile(const std::string& Bytes, std::string& Text, std::string& Error);

// Reads the data file text; lines end in CR LF, LF or a lone CR, as editors
// write them. Lines that break a rule are left out and described, one line
// each with its number, on Warnings (the web server's error log).
TNewsData ParseNewsData(const std::string& Text, std::ostream& Warnings);

// The whole check that both CGI programs and the publish step run: read,
// decode, parse, and require both page addresses, since a reply never goes
// out with an empty address line. False when the file cannot be served; the
// reasons are on Log, each line starting with "news data".
bool LoadNewsData(const std::string& Path, TNewsData& Data, std::time_t& Modified,
                  std::ostream& Log);

// Text of the data file as the replies carry it: UTF-8 becomes Latin-1
// (characters beyond Latin-1 become "?"); any other text is taken as Latin-1.
std::string ToLatin1(const std::string& Text);

// The body of a news reply with the first Count items, and of a directory reply.
std::string NewsReplyBody(const TNewsData& Data, int Count);
std::string SitesReplyBody(const TNewsData& Data);

// N from a query string such as "N=3" (other parameters ignored); -1 when N is
// missing, not a plain decimal number or outside 1..MaxNewsBlock.
int NewsBlockFromQuery(const std::string& Query);

// Names of the published replies inside the publish folder; lighttpd.conf.in
// maps the two request paths onto them.
inline constexpr char PublishedSitesFile[] = "sites.txt";
inline std::string PublishedNewsFile(int Count) {
    return "news-" + std::to_string(Count) + ".txt";
}
