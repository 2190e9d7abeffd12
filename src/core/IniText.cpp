/*
 * Splits INI bytes into lines that each keep their own ending, then answers every lookup by
 * parsing those lines again rather than keeping an index. Parse sorts a line into section header,
 * key or other. FindSection, SectionEnd and FindKey turn that into line indices, which Value,
 * Keys, SetValue and RemoveKey build on. Edits change, insert or remove whole lines through
 * Insert, which keeps the endings consistent, and ToBytes joins the lines back together.
 */
#include "core/IniText.h"

#include "core/Text.h"

#include <QStringDecoder>

namespace {

constexpr char SectionOpen = '[';
constexpr char SectionClose = ']';
constexpr char KeySeparator = '=';
constexpr char CommentStart = ';';
// Stripped only from the first line, where Parse is told FirstLine.
const QByteArray Utf8Bom("\xEF\xBB\xBF");

// One pair of matching quotes around a value is not part of it.
QByteArray Unquoted(const QByteArray& Value) {
    // "\"a b\"" gives a b, while a lone "\"" or mixed quotes such as 'x" stay as they are.
    if (Value.size() >= 2 && (Value.front() == '"' || Value.front() == '\'') &&
        Value.back() == Value.front())
        return Value.mid(1, Value.size() - 2);
    return Value;
}

// A name or value must stay on its own line.
QString OneLine(const QString& Text) {
    QString line = Text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The breaks are replaced before trimming, so one at either end is trimmed away along with the
    // other blanks.
    return TrimText(line);
}

// QString::fromUtf8 drops a U+FEFF at the start, so a name written with one
// would never be found again; only the file's own byte order mark (handled
// in Parse) is not part of the text.
QString Decoded(const QByteArray& Bytes) {
    // Stateless makes each call independent of earlier ones, so every name or value decodes on its
    // own.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                     QStringConverter::Flag::Stateless);
    return decoder.decode(Bytes);
}

bool SameName(const QByteArray& Stored, const QString& Wanted) {
    // The stored bytes are decoded on each comparison, so bytes that are not valid UTF-8 take part
    // as replacement characters.
    return Decoded(Stored).compare(Wanted, Qt::CaseInsensitive) == 0;
}

enum class TLineKind { Other, Section, Key };

struct TParsedLine {
    TLineKind Kind = TLineKind::Other;
    QByteArray Name;  // section or key name, trimmed
    QByteArray Value; // key value, trimmed, without quotes
};

// Text is taken by value, so removing the byte order mark changes only this copy and never the
// stored line.
TParsedLine Parse(QByteArray Text, bool FirstLine) {
    if (FirstLine && Text.startsWith(Utf8Bom))
        Text.remove(0, Utf8Bom.size());
    auto const line = TrimText(Text);
    TParsedLine parsed;
    if (line.isEmpty() || line.front() == CommentStart)
        return parsed;
    if (line.front() == SectionOpen) {
        auto const close = line.indexOf(SectionClose);
        // "[Main" with no ']' names the section "Main" from the rest of the line, and "[Main] x"
        // also gives "Main".
        auto const name = close < 0 ? line.mid(1) : line.mid(1, close - 1);
        parsed.Kind = TLineKind::Section;
        parsed.Name = TrimText(name);
        return parsed;
    }
    auto const separator = line.indexOf(KeySeparator);
    // A line with no '=' is neither a key nor a section, so lookups skip it and writes keep it as
    // it is.
    if (separator < 0)
        return parsed;
    parsed.Kind = TLineKind::Key;
    // The first '=' splits the line, so "a = b = c" gives name "a" and value "b = c".
    parsed.Name = TrimText(line.left(separator));
    parsed.Value = Unquoted(TrimText(line.mid(separator + 1)));
    return parsed;
}

} // namespace

// "a\r\nb" gives {"a", "\r\n"} and {"b", ""}. Content ending in '\n' adds no empty last line, and
// empty content gives no lines at all.
TIniText::TIniText(const QByteArray& Content) {
    qsizetype start = 0;
    while (start < Content.size()) {
        auto const newline = Content.indexOf('\n', start);
        if (newline < 0) {
            Lines.append({Content.mid(start), QByteArray()});
            break;
        }
        // The newline > start test keeps an empty line from looking at the previous line's byte,
        // or before the start of the content.
        auto const crlf = newline > start && Content[newline - 1] == '\r';
        auto const textEnd = crlf ? newline - 1 : newline;
        Lines.append({Content.mid(start, textEnd - start), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
}

qsizetype TIniText::FindSection(const QString& Section) const {
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        auto const parsed = Parse(Lines[i].Text, i == 0);
        if (parsed.Kind == TLineKind::Section && SameName(parsed.Name, Section))
            return i;
    }
    return -1;
}

qsizetype TIniText::SectionEnd(qsizetype Header) const {
    for (qsizetype i = Header + 1; i < Lines.size(); ++i)
        if (Parse(Lines[i].Text, false).Kind == TLineKind::Section)
            return i;
    return Lines.size();
}

// Lines before the first header belong to no section, because every search starts after a header.
qsizetype TIniText::FindKey(qsizetype Header, const QString& Key) const {
    auto const end = SectionEnd(Header);
    for (qsizetype i = Header + 1; i < end; ++i) {
        auto const parsed = Parse(Lines[i].Text, false);
        if (parsed.Kind == TLineKind::Key && SameName(parsed.Name, Key))
            return i;
    }
    return -1;
}

std::optional<QString> TIniText::Value(const QString& Section, const QString& Key) const {
    // Names are trimmed to match Parse, which trims the stored ones.
    auto const header = FindSection(TrimText(Section));
    if (header < 0)
        return std::nullopt;
    auto const line = FindKey(header, TrimText(Key));
    if (line < 0)
        return std::nullopt;
    return Decoded(Parse(Lines[line].Text, false).Value);
}

QStringList TIniText::Keys(const QString& Section) const {
    QStringList keys;
    auto const header = FindSection(TrimText(Section));
    if (header < 0)
        return keys;
    auto const end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        auto const parsed = Parse(Lines[i].Text, false);
        auto const name = Decoded(parsed.Name);
        // A name is compared with the ones already listed regardless of case, so "Key" and "KEY"
        // list once, as first spelled.
        if (parsed.Kind == TLineKind::Key && !keys.contains(name, Qt::CaseInsensitive))
            keys.append(name);
    }
    return keys;
}

bool TIniText::RemoveKey(const QString& Section, const QString& Key) {
    auto const header = FindSection(TrimText(Section));
    if (header < 0)
        return false;
    // Every line of the key: with only the first gone, a second one that a
    // hand-edited file may hold would be read in its place.
    auto const key = TrimText(Key);
    auto line = FindKey(header, key);
    if (line < 0)
        return false;
    do {
        Lines.removeAt(line);
        // The search starts again from the header after each removal, because the indices after
        // the removed line have shifted.
        line = FindKey(header, key);
    } while (line >= 0);
    return true;
}

// A CRLF file gets CRLF on new lines. Text with no ending anywhere, such as an empty file or a
// single unterminated line, gets "\n".
QByteArray TIniText::NewLineEnding() const {
    for (auto const& line : Lines)
        if (!line.Ending.isEmpty())
            return line.Ending;
    return "\n";
}

// An Index equal to Lines.size() appends.
void TIniText::Insert(qsizetype Index, const QByteArray& Text) {
    auto const ending = NewLineEnding();
    // The line before may be the file's last one, written without an ending.
    if (Index > 0 && Lines[Index - 1].Ending.isEmpty())
        Lines[Index - 1].Ending = ending;
    Lines.insert(Index, {Text, ending});
}

bool TIniText::SetValue(const QString& Section, const QString& Key, const QString& Value) {
    auto const section = OneLine(Section);
    auto const key = OneLine(Key);
    // A ']' would end the name early when read back, since Parse cuts the name at the first one.
    if (section.isEmpty() || section.contains(QLatin1Char(SectionClose)))
        return false;
    // A '=' would split the key, a leading ';' would make the line a comment, and a leading '['
    // would make it a section header.
    if (key.isEmpty() || key.contains(QLatin1Char(KeySeparator)) ||
        key.front() == QLatin1Char(CommentStart) || key.front() == QLatin1Char(SectionOpen))
        return false;
    auto const value = OneLine(Value).toUtf8();

    auto const header = FindSection(section);
    if (header < 0) {
        // A missing section is appended with its one key after the last line of the text.
        Insert(Lines.size(), SectionOpen + section.toUtf8() + SectionClose);
        Insert(Lines.size(), key.toUtf8() + KeySeparator + value);
        return true;
    }
    auto const existing = FindKey(header, key);
    if (existing >= 0) {
        // Keep the line's own spelling of the key and its spacing up to the
        // value, so a hand-edited file changes in the value only.
        auto& text = Lines[existing].Text;
        // The line matched as a key, so it has an '='. The value starts after that '=' and any
        // spaces or tabs, so "Name = old" becomes "Name = new".
        auto valueStart = text.indexOf(KeySeparator) + 1;
        while (valueStart < text.size() && (text[valueStart] == ' ' || text[valueStart] == '\t'))
            ++valueStart;
        text = text.left(valueStart) + value;
        return true;
    }
    // With a header at 3, keys at 4 and 5, a blank line at 6 and the next header at 7, the new key
    // goes to 6. Trailing blank lines and comments stay at the end of the section, and a section
    // with no keys gets the key right after its header.
    auto insertAt = header + 1;
    auto const end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (Parse(Lines[i].Text, false).Kind == TLineKind::Key)
            insertAt = i + 1;
    Insert(insertAt, key.toUtf8() + KeySeparator + value);
    return true;
}

// Unchanged lines go out byte for byte as they came in.
QByteArray TIniText::ToBytes() const {
    QByteArray bytes;
    for (auto const& line : Lines)
        bytes += line.Text + line.Ending;
    return bytes;
}
