#pragma once

#include <functional>
#include <string>

struct TNewsData;

// The part that both CGI programs share: find and read the data file, then
// write either the reply that Build makes of it or an error status. The data
// file is named by ORVANTA_NEWS_DATA, else it is "news-data.txt" in the
// program's own folder. Returns the program's exit code.
int RunNewsCgi(const char* Argv0, const std::function<std::string(const TNewsData&)>& Build);

// A CGI error reply: the status line for the web server and a short text.
void WriteCgiError(int Status, const char* Reason);
