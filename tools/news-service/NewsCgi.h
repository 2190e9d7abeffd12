#pragma once

#include <ctime>
#include <functional>
#include <string>

struct TNewsData;

// The part that both CGI programs share: find and read the data file, then
// write either the reply that Build makes of it or an error status. The data
// file is named by ORVANTA_NEWS_DATA, else it is "news-data.txt" in the
// program's own folder. Returns the program's exit code.
int RunNewsCgi(const char* Argv0, const std::function<std::string(const TNewsData&)>& Build);

// Both programs answer GET and HEAD only, without a request body: anything
// else gets its error status written here and false. Run before anything
// else, so that no other request costs a read of the data file.
bool CgiRequestAllowed();

// A CGI error reply: the status line for the web server and a short text.
void WriteCgiError(int Status, const char* Reason);

// The caching headers every reply carries, also those of the published
// files: any HTTP cache may keep a reply for five minutes.
inline constexpr char ReplyCacheControl[] = "public, max-age=300";

// A strong entity tag for a reply body (quoted, as the header carries it).
std::string ReplyETag(const std::string& Body);
// Time as an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT").
std::string HttpDate(std::time_t Time);
