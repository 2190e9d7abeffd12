/*
 * Holds the CGI plumbing that the news programs share: vetting the request method and body,
 * locating and loading the data file, and writing the headers and body to standard output.
 * RunNewsCgi loads the data through LoadNewsData, builds the body with the caller's function and
 * tags it with a hash of the body. It answers 304 with no body when If-None-Match already holds
 * that tag. The caching headers are written before that choice, so the full reply and the 304 both
 * carry them.
 */
#include "NewsCgi.h"

#include "NewsData.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

constexpr char DataFileVariable[] = "ORVANTA_NEWS_DATA";
constexpr char DefaultDataFile[] = "news-data.txt";

// A non-empty environment variable wins; otherwise the default name sits beside the program, cut
// from argv[0] after its last slash, e.g. /srv/cgi/news gives /srv/cgi/news-data.txt, and with no
// slash it is the bare name, relative to the working folder.
std::string DataFilePath(const char* Argv0) {
    if (auto const path = std::getenv(DataFileVariable); path && *path)
        return path;
    std::string const self = Argv0 ? Argv0 : "";
    auto const slash = self.rfind('/');
    return slash == std::string::npos ? DefaultDataFile
                                      : self.substr(0, slash + 1) + DefaultDataFile;
}

std::string Environment(const char* Name) {
    auto const value = std::getenv(Name);
    return value ? value : "";
}

// If-None-Match holds a list of tags, or "*"; weak tags compare by their
// opaque part, as a GET's weak comparison allows.
bool TagListHolds(const std::string& List, const std::string& Tag) {
    std::size_t start = 0;
    while (start < List.size()) {
        auto end = List.find(',', start);
        if (end == std::string::npos)
            end = List.size();
        auto item = List.substr(start, end - start);
        auto const first = item.find_first_not_of(" \t");
        auto const last = item.find_last_not_of(" \t");
        // An all-blank item becomes empty, which matches neither "*" nor a quoted tag.
        item = first == std::string::npos ? "" : item.substr(first, last - first + 1);
        // Only the list side loses its W/ prefix; ReplyETag never writes one, so W/"ab" in the
        // header matches the tag "ab".
        if (item.rfind("W/", 0) == 0)
            item.erase(0, 2);
        if (item == "*" || item == Tag)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

void WriteCgiError(int Status, const char* Reason) {
    std::printf(
        "Status: %d %s\r\nContent-Type: text/plain\r\nCache-Control: no-store\r\n\r\n%s\r\n",
        Status, Reason, Reason);
}

bool CgiRequestAllowed() {
    auto const method = Environment("REQUEST_METHOD");
    // A missing REQUEST_METHOD is let through along with GET and HEAD.
    if (!method.empty() && method != "GET" && method != "HEAD") {
        std::printf("Status: 405 Method Not Allowed\r\nAllow: GET, HEAD\r\n"
                    "Content-Type: text/plain\r\n\r\nMethod Not Allowed\r\n");
        return false;
    }
    auto const length = Environment("CONTENT_LENGTH");
    // Any length other than all zeros counts as a body: empty, "0" and "000" pass, while "12" or
    // "abc" are refused.
    if (!length.empty() && length.find_first_not_of('0') != std::string::npos) {
        WriteCgiError(413, "Request Body Not Accepted");
        return false;
    }
    return true;
}

std::string ReplyETag(const std::string& Body) {
    // FNV-1a over the body: the tag changes whenever a byte of the reply does.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : Body) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    char text[24];
    // Sixteen hex digits, two quotes and the terminating NUL need 19 of the 24 bytes.
    std::snprintf(text, sizeof text, "\"%016llx\"", static_cast<unsigned long long>(hash));
    return text;
}

std::string HttpDate(std::time_t Time) {
    std::tm utc{};
    // gmtime_r fills the local struct instead of the shared static one that gmtime returns.
    gmtime_r(&Time, &utc);
    char text[40];
    // The C locale's day and month names, as HTTP requires.
    static const char* const Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", Days[utc.tm_wday],
                  utc.tm_mday, Months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text;
}

int RunNewsCgi(const char* Argv0, const std::function<std::string(const TNewsData&)>& Build) {
    auto const path = DataFilePath(Argv0);
    TNewsData data;
    std::time_t modified = 0;
    if (!LoadNewsData(path, data, modified, std::cerr)) {
        WriteCgiError(500, "News Data Unavailable");
        // The exit code stays 0 on failure, because the error has already gone out as an HTTP
        // status.
        return 0;
    }
    auto const body = Build(data);
    auto const tag = ReplyETag(body);
    std::printf("Cache-Control: %s\r\nETag: %s\r\nLast-Modified: %s\r\n", ReplyCacheControl,
                tag.c_str(), HttpDate(modified).c_str());
    // A missing header reads as an empty list, which holds no tag, so the full reply follows.
    if (TagListHolds(Environment("HTTP_IF_NONE_MATCH"), tag)) {
        std::printf("Status: 304 Not Modified\r\n\r\n");
        return 0;
    }
    std::printf("Content-Type: text/plain; charset=ISO-8859-1\r\n"
                "Content-Length: %zu\r\n\r\n",
                body.size());
    std::fwrite(body.data(), 1, body.size(), stdout);
    return 0;
}
