#include "NewsCgi.h"

#include "NewsData.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr char DataFileVariable[] = "ORVANTA_NEWS_DATA";
constexpr char DefaultDataFile[] = "news-data.txt";
// A data file is a few kilobytes; anything near this size is a mistake.
constexpr std::streamsize MaxDataFileBytes = 256 * 1024;

std::string DataFilePath(const char* Argv0) {
    if (auto const path = std::getenv(DataFileVariable); path && *path)
        return path;
    std::string const self = Argv0 ? Argv0 : "";
    auto const slash = self.rfind('/');
    return slash == std::string::npos ? DefaultDataFile
                                      : self.substr(0, slash + 1) + DefaultDataFile;
}

bool ReadDataFile(const std::string& Path, std::string& Text) {
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    Text = content.str();
    return Text.size() <= static_cast<std::size_t>(MaxDataFileBytes);
}

} // namespace

void WriteCgiError(int Status, const char* Reason) {
    std::printf("Status: %d %s\r\nContent-Type: text/plain\r\n\r\n%s\r\n", Status, Reason, Reason);
}

int RunNewsCgi(const char* Argv0, const std::function<std::string(const TNewsData&)>& Build) {
    auto const path = DataFilePath(Argv0);
    std::string text;
    if (!ReadDataFile(path, text)) {
        std::cerr << "news data: cannot read " << path << " (or it is over " << MaxDataFileBytes
                  << " bytes)\n";
        WriteCgiError(500, "News Data Unavailable");
        return 0;
    }
    auto const data = ParseNewsData(ToLatin1(text), std::cerr);
    auto const body = Build(data);
    std::printf("Content-Type: text/plain; charset=ISO-8859-1\r\n"
                "Cache-Control: no-cache\r\n"
                "Content-Length: %zu\r\n\r\n",
                body.size());
    std::fwrite(body.data(), 1, body.size(), stdout);
    return 0;
}
