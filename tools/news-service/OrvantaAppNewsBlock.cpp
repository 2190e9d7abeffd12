// GET /cgi-bin/OrvantaAppNewsBlock.cgi?N=<count>: the marker, the news page
// address and the newest <count> news items of the data file.
#include "NewsCgi.h"
#include "NewsData.h"

#include <cstdlib>

int main(int argc, char** argv) {
    if (!CgiRequestAllowed())
        return 0;
    auto const query = std::getenv("QUERY_STRING");
    auto const n = NewsBlockFromQuery(query ? query : "");
    if (n < 0) {
        WriteCgiError(400, "Bad Request");
        return 0;
    }
    return RunNewsCgi(argc > 0 ? argv[0] : nullptr,
                      [n](const TNewsData& Data) { return NewsReplyBody(Data, n); });
}
