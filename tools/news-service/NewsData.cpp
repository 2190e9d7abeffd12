/*
 * Turns the news data file into TNewsData and the reply bodies built from it. LoadNewsData reads
 * the file up to a size limit, refuses UTF-16, UTF-32 or NUL bytes, converts UTF-8 to Latin-1 and
 * hands each line to a TDataReader. The reader accepts the keys news-page, sites-page, news and
 * site, and drops each bad line with a warning that names it. Take checks the sites once every
 * line is read, since the sites page may be named after them. NewsReplyBody and SitesReplyBody
 * write a marker line, the page address and one separator-joined line per item, each ending in CR
 * LF.
 */
#include "NewsData.h"

#include "news/WebAddress.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Blanks[] = " \t\r";
constexpr char CommentMark = '#';
constexpr char FieldBar = '|';

// Blanks include CR, so a stray carriage return at a line end is trimmed away with the spaces.
std::string Trimmed(const std::string& S) {
    auto const first = S.find_first_not_of(Blanks);
    if (first == std::string::npos)
        return {};
    auto const last = S.find_last_not_of(Blanks);
    return S.substr(first, last - first + 1);
}

// ASCII-only lowercasing that does not depend on the locale; bytes above 0x7F stay as they are.
std::string Lower(std::string S) {
    for (auto& c : S)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return S;
}

// The text is Latin-1 by now, which is how the program reads the reply; the
// rule itself is the program's, so the check and the click never disagree.
bool IsWebAddress(const std::string& S) {
    return IsOpenableWebAddress(QString::fromLatin1(S.data(), static_cast<qsizetype>(S.size())));
}

// A field that holds the separator or a control character would split into
// other fields or lines at the client.
bool FitsReply(const std::string& S) {
    if (S.find(ServiceSeparator) != std::string::npos)
        return false;
    for (unsigned char c : S)
        if (c < 0x20 && c != '\t')
            return false;
    return true;
}

// strtol must consume the whole string and land in the int32 range: "12x" stops early and
// "3000000000" is out of range, so both fail; a leading sign is accepted.
bool ParseDecimal(const std::string& S, long& Value) {
    if (S.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    auto const v = std::strtol(S.c_str(), &end, 10);
    if (errno != 0 || end != S.c_str() + S.size() || v < INT32_MIN || v > INT32_MAX)
        return false;
    Value = v;
    return true;
}

// Splits at the first MaxFields - 1 bars; the last field keeps any further bars.
std::vector<std::string> SplitFields(const std::string& S, std::size_t MaxFields) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The test leaves room for the last field: with MaxFields 3, "1 | a|b | t|x" gives "1", "a"
    // and "b | t|x".
    while (fields.size() + 1 < MaxFields) {
        auto const bar = S.find(FieldBar, start);
        if (bar == std::string::npos)
            break;
        fields.push_back(Trimmed(S.substr(start, bar - start)));
        start = bar + 1;
    }
    fields.push_back(Trimmed(S.substr(start)));
    return fields;
}

// Builds TNewsData one line at a time. ReadLine, and Take for its own warnings, sets FLineNo so
// that Warn names the line a warning is about. A bad line is dropped whole and leaves FData as it
// was.
class TDataReader {
public:
    explicit TDataReader(std::ostream& Warnings) : FWarnings(Warnings) {}

    void ReadLine(int LineNo, const std::string& Line) {
        FLineNo = LineNo;
        auto const text = Trimmed(Line);
        if (text.empty() || text[0] == CommentMark)
            return;
        // Only the first "=" splits the line; later ones, as in an address's query, stay in the
        // value.
        auto const eq = text.find('=');
        if (eq == std::string::npos)
            return Warn("no \"=\" in the line");
        auto const key = Lower(Trimmed(text.substr(0, eq)));
        auto const value = Trimmed(text.substr(eq + 1));
        // The value is vetted before the key is looked at, so every key refuses separators and
        // control characters.
        if (!FitsReply(value))
            return Warn("the value holds \"<|>\" or a control character");
        if (key == "news-page")
            return ReadPage(value, FData.NewsPageURL);
        if (key == "sites-page")
            return ReadPage(value, FData.SitesPageURL);
        if (key == "news")
            return ReadNews(value);
        if (key == "site")
            return ReadSite(value);
        Warn("unknown key \"" + key + "\"");
    }

    TNewsData Take() {
        // A site opens the directory page at its anchor: that whole address
        // must pass the rule, and the page may be named after the sites.
        if (!FData.SitesPageURL.empty()) {
            std::vector<TSiteDataItem> sites;
            for (std::size_t i = 0; i < FData.Sites.size(); ++i) {
                auto& site = FData.Sites[i];
                if (IsWebAddress(FData.SitesPageURL + "#" + site.Anchor)) {
                    sites.push_back(std::move(site));
                } else {
                    // FSiteLines runs parallel to FData.Sites, so index i gives that site's own
                    // line for the warning.
                    FLineNo = FSiteLines[i];
                    Warn("the directory page address with \"#" + site.Anchor +
                         "\" is not an address the program opens");
                }
            }
            FData.Sites = std::move(sites);
        }
        // FData is moved out, so the reader holds no data after this call.
        return std::move(FData);
    }

private:
    void Warn(const std::string& What) {
        FWarnings << "news data, line " << FLineNo << ": " << What << " (line left out)\n";
    }

    // A rejected address leaves any earlier one in place, and a later valid line replaces it, so
    // the last valid line wins.
    void ReadPage(const std::string& Value, std::string& Page) {
        if (!IsWebAddress(Value))
            return Warn("the page address is not an http:// or https:// address with a host");
        Page = Value;
    }

    void ReadNews(const std::string& Value) {
        // At most three fields: the title keeps any further bars.
        auto const fields = SplitFields(Value, 3);
        if (fields.size() < 3)
            return Warn("a news item needs ID | address | title");
        TNewsDataItem item;
        // 0 opens nothing at the client, and -10, -20, -40 would take the
        // clicks of its group and site nodes.
        if (!ParseDecimal(fields[0], item.ID) || item.ID <= 0)
            return Warn("the news ID is not a positive 32-bit decimal number");
        if (!IsWebAddress(fields[1]))
            return Warn("the news address is not an http:// or https:// address with a host");
        if (fields[2].empty())
            return Warn("the news title is empty");
        // The program opens the first item with a clicked ID: a second one
        // could never be opened.
        auto const [seen, fresh] = FNewsIDs.emplace(item.ID, FLineNo);
        if (!fresh)
            return Warn("news ID " + std::to_string(item.ID) + " is already used on line " +
                        std::to_string(seen->second));
        item.URL = fields[1];
        item.Title = fields[2];
        FData.News.push_back(std::move(item));
    }

    void ReadSite(const std::string& Value) {
        auto const fields = SplitFields(Value, 2);
        // At most two fields: the name keeps any further bars.
        if (fields.size() < 2 || fields[0].empty() || fields[1].empty())
            return Warn("a site needs anchor | name");
        // The program finds a clicked site by its name: the same trap as IDs.
        auto const [seen, fresh] = FSiteNames.emplace(fields[1], FLineNo);
        if (!fresh)
            return Warn("site name \"" + fields[1] + "\" is already used on line " +
                        std::to_string(seen->second));
        FData.Sites.push_back({fields[0], fields[1]});
        FSiteLines.push_back(FLineNo);
    }

    std::ostream& FWarnings;
    TNewsData FData;
    int FLineNo = 0;
    std::map<long, int> FNewsIDs;          // ID -> line that holds it
    std::map<std::string, int> FSiteNames; // name -> line that holds it
    std::vector<int> FSiteLines;           // line of each kept site
};

// Length of the UTF-8 sequence that starts at S[I] and its code point; 0 when
// the bytes there are not well-formed UTF-8.
std::size_t DecodeUtf8(const std::string& S, std::size_t I, char32_t& CodePoint) {
    // The lead byte gives the length and its payload bits; e.g. C3 A9 gives length 2 and code
    // point (0x03 << 6) | 0x29 = 0xE9.
    auto const lead = static_cast<unsigned char>(S[I]);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        CodePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, CodePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, CodePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, CodePoint = lead & 0x07;
    } else {
        // Continuation bytes (10xxxxxx) and F8 to FF cannot start a sequence.
        return 0;
    }
    if (I + length > S.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        auto const next = static_cast<unsigned char>(S[I + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        CodePoint = (CodePoint << 6) | (next & 0x3F);
    }
    // min refuses over-long forms, such as C0 80 for code point 0; surrogates and anything past
    // 0x10FFFF are not characters.
    if (CodePoint < min || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
        return 0;
    return length;
}

void AppendLine(std::string& Body, const std::string& Line) {
    // Every line, the last one included, ends in CR LF.
    Body += Line;
    Body += "\r\n";
}

} // namespace

bool ReadDataFile(const std::string& Path, std::string& Bytes, std::time_t& Modified,
                  std::string& Error) {
    // Non-blocking, so that a pipe without a writer reads as empty instead of
    // holding the request; regular files ignore the flag.
    int const fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Error = "cannot open " + Path + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        Error = "cannot read " + Path + ": " + std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        Error = Path + " is a folder";
        ok = false;
    }
    // Modified is 0 whenever the file could not be examined.
    Modified = ok ? info.st_mtime : 0;
    Bytes.clear();
    if (ok) {
        // One byte past the limit tells an over-long file from one that fits.
        Bytes.resize(MaxDataFileBytes + 1);
        std::size_t filled = 0;
        // read may return fewer bytes than asked, so the loop runs until end of file or until the
        // buffer is full.
        while (filled < Bytes.size()) {
            auto const n = ::read(fd, Bytes.data() + filled, Bytes.size() - filled);
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                Error = "cannot read " + Path + ": " + std::strerror(errno);
                ok = false;
                break;
            }
            filled += static_cast<std::size_t>(n);
        }
        // The buffer shrinks to the bytes actually read, also on a read error.
        Bytes.resize(filled);
        if (ok && filled > MaxDataFileBytes) {
            Error = Path + " is over " + std::to_string(MaxDataFileBytes) + " bytes";
            ok = false;
        }
    }
    ::close(fd);
    return ok;
}

bool DecodeDataFile(const std::string& Bytes, std::string& Text, std::string& Error) {
    static const std::string Utf8Mark = "\xEF\xBB\xBF";
    if (Bytes.empty()) {
        Error = "the file is empty";
        return false;
    }
    // FF FE and FE FF are the UTF-16 byte order marks, and FF FE also starts little-endian UTF-32;
    // any NUL byte catches unmarked UTF-16 or UTF-32, where ASCII text is full of zero bytes.
    if (Bytes.rfind("\xFF\xFE", 0) == 0 || Bytes.rfind("\xFE\xFF", 0) == 0 ||
        Bytes.find('\0') != std::string::npos) {
        Error = "the file is UTF-16 or UTF-32 (or holds NUL bytes); save it as UTF-8 or Latin-1";
        return false;
    }
    // Without stripping, the UTF-8 mark would decode to U+FEFF and turn into a '?' at the start of
    // the first line.
    Text = ToLatin1(Bytes.rfind(Utf8Mark, 0) == 0 ? Bytes.substr(Utf8Mark.size()) : Bytes);
    return true;
}

TNewsData ParseNewsData(const std::string& Text, std::ostream& Warnings) {
    TDataReader reader(Warnings);
    std::size_t start = 0;
    int lineNo = 0;
    while (start < Text.size()) {
        // A CR, an LF or a CR LF each end a line, and blank lines still advance the count, so
        // warnings keep the file's line numbers.
        auto end = Text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = Text.size();
        reader.ReadLine(++lineNo, Text.substr(start, end - start));
        start = end + 1;
        if (end + 1 < Text.size() && Text[end] == '\r' && Text[end + 1] == '\n')
            ++start; // CR LF is one line end
    }
    return reader.Take();
}

bool LoadNewsData(const std::string& Path, TNewsData& Data, std::time_t& Modified,
                  std::ostream& Log) {
    std::string bytes, text, error;
    // Decoding runs only once the file has been read in full and within the limit.
    if (!ReadDataFile(Path, bytes, Modified, error) || !DecodeDataFile(bytes, text, error)) {
        Log << "news data: " << Path << ": " << error << "\n";
        return false;
    }
    Data = ParseNewsData(text, Log);
    // Missing page addresses make the load fail, but the parsed data is still left in Data.
    bool complete = true;
    for (auto const& [page, key] :
         {std::pair{&Data.NewsPageURL, "news-page"}, std::pair{&Data.SitesPageURL, "sites-page"}}) {
        if (page->empty()) {
            Log << "news data: " << Path << ": no valid " << key
                << " address; the replies would have an empty address line\n";
            complete = false;
        }
    }
    return complete;
}

std::string ToLatin1(const std::string& Text) {
    std::string latin1;
    latin1.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size();) {
        char32_t cp = 0;
        auto const length = DecodeUtf8(Text, i, cp);
        // One malformed sequence anywhere returns the whole text unchanged: Latin-1 text with é as
        // the single byte E9 is not valid UTF-8, so it passes through as it is.
        if (length == 0)
            return Text; // not UTF-8: already 8-bit text
        // Code points above 0xFF have no Latin-1 byte, so e.g. U+20AC becomes '?'.
        latin1 += cp <= 0xFF ? static_cast<char>(cp) : '?';
        i += length;
    }
    return latin1;
}

std::string NewsReplyBody(const TNewsData& Data, int Count) {
    std::string body;
    AppendLine(body, ServiceMarker);
    AppendLine(body, Data.NewsPageURL);
    // A negative Count sends no items; otherwise the first Count items in file order, but no more
    // than there are.
    auto const n = std::min<std::size_t>(Count < 0 ? 0 : Count, Data.News.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto const& item = Data.News[i];
        AppendLine(body, std::to_string(item.ID) + ServiceSeparator + item.URL + ServiceSeparator +
                             item.Title);
    }
    return body;
}

std::string SitesReplyBody(const TNewsData& Data) {
    std::string body;
    AppendLine(body, ServiceMarker);
    AppendLine(body, Data.SitesPageURL);
    for (auto const& site : Data.Sites)
        AppendLine(body, site.Anchor + ServiceSeparator + site.Name);
    return body;
}

// Only the first N= parameter counts: "a=1&N=25" gives 25, while "N=0", "N=abc", "N=1000" or no N
// at all give -1; "N=007" gives 7.
int NewsBlockFromQuery(const std::string& Query) {
    std::size_t start = 0;
    // The loop test uses <= so that an empty query or a trailing "&" still yields one last, empty
    // parameter.
    while (start <= Query.size()) {
        auto end = Query.find('&', start);
        if (end == std::string::npos)
            end = Query.size();
        auto const param = Query.substr(start, end - start);
        if (param.rfind("N=", 0) == 0) {
            auto const digits = param.substr(2);
            if (digits.empty() || digits.size() > 3 ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                return -1;
            // At most three digits, so stoi cannot overflow or throw here.
            auto const n = std::stoi(digits);
            return n >= 1 && n <= MaxNewsBlock ? n : -1;
        }
        start = end + 1;
    }
    return -1;
}
