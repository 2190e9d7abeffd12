// GET /cgi-bin/OrvantaAppDirect.cgi: the marker, the directory page address
// and every site of the data file.
#include "NewsCgi.h"
#include "NewsData.h"

int main(int argc, char** argv) {
    if (!CgiRequestAllowed())
        return 0;
    return RunNewsCgi(argc > 0 ? argv[0] : nullptr,
                      [](const TNewsData& Data) { return SitesReplyBody(Data); });
}
