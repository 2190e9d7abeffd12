/*
 * Settings files in an INI-like format are located under the user's config folder and read once,
 * when a TIniFile is built, into a TIniText held in memory. Reads and writes then work only on
 * that text, and UpdateFile writes all of it back in one atomic replace, through a symbolic link
 * if there is one. A file that exists but could not be read is never rewritten.
 * ParseProfileInteger reads decimal or hexadecimal numbers as signed 32-bit values, and the free
 * profile functions open the file afresh on every call.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Hexadecimal accepts up to 2^32-1, a raw bit pattern, while decimal keeps to the signed range.
constexpr int64_t Int32Range = int64_t{1} << 32;          // hexadecimal digits give a bit pattern
constexpr int64_t MaxPositive = 2147483647;               // largest signed 32-bit value
constexpr int64_t MaxNegativeMagnitude = MaxPositive + 1; // magnitude of the smallest one
constexpr int HexBase = 16;
constexpr int DecimalBase = 10;

// A digit must be below Base: in base 10, 'a' gives 10, which is not below 10, so it returns -1,
// the same as any non-digit.
int DigitValue(QChar C, int Base) {
    auto const u = C.unicode();
    int digit = -1;
    if (u >= '0' && u <= '9')
        digit = u - '0';
    else if (u >= 'a' && u <= 'f')
        digit = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        digit = u - 'A' + 10;
    return digit < Base ? digit : -1;
}

// Where the file really lives: a settings file that is a symbolic link (kept
// by a dotfiles manager, say) is written through, not replaced by a file.
QString WriteTarget(const QString& Path) {
    QFileInfo const info(Path);
    if (info.isSymLink()) {
        auto const target = info.symLinkTarget();
        // An empty target (a link that cannot be resolved) falls back to writing at Path itself.
        if (!target.isEmpty())
            return target;
    }
    return Path;
}

} // namespace

QString ConfigHomeFolder() {
    auto const configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is invalid by the XDG rules and must be ignored.
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome);
    return QDir::homePath() + QStringLiteral("/.config");
}

// Any name with a slash is used as given, even a relative one; a bare "app.ini" goes into the
// config folder.
QString ProfileFilePath(const QString& FileName) {
    if (FileName.contains(QLatin1Char('/')))
        return FileName;
    return ConfigHomeFolder() + QLatin1Char('/') + FileName;
}

// Accepts an optional sign, then "$", "x", "X" or "0x" for hexadecimal. A prefix with no digits
// after it, any stray character, or a value past the limit gives nullopt. For example, "+" alone
// stops at the check below.
std::optional<int32_t> ParseProfileInteger(const QString& Text) {
    auto const text = Text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        negative = text[pos] == QLatin1Char('-');
        ++pos;
    }
    int base = DecimalBase;
    if (pos < text.size() && (text[pos] == QLatin1Char('$') || text[pos] == QLatin1Char('x') ||
                              text[pos] == QLatin1Char('X'))) {
        base = HexBase;
        pos += 1;
    } else if (pos + 1 < text.size() && text[pos] == QLatin1Char('0') &&
               (text[pos + 1] == QLatin1Char('x') || text[pos + 1] == QLatin1Char('X'))) {
        base = HexBase;
        pos += 2;
    }
    if (pos >= text.size())
        return std::nullopt;
    auto const limit = base == HexBase ? Int32Range - 1
                       : negative      ? MaxNegativeMagnitude
                                       : MaxPositive;
    int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        auto const digit = DigitValue(text[pos], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so magnitude stays far inside int64 and never wraps.
        if (magnitude > limit)
            return std::nullopt;
    }
    // Eight hexadecimal digits fill all 32 bits: $FFFFFFFF is -1.
    auto const bits = static_cast<uint32_t>(magnitude);
    // Negation is done in unsigned arithmetic: "-2147483648" gives bits 0x80000000, and 0u minus
    // that is 0x80000000, which is INT32_MIN; "-5" becomes 0xFFFFFFFB, which is -5.
    auto const value = static_cast<int32_t>(negative ? 0u - bits : bits);
    return value;
}

// A missing file returns early with Text and Readable left untouched, so it can still be created.
// A failed open, or an error while reading, marks the file unreadable.
TIniFile::TIniFile(const QString& FileName) : Path(ProfileFilePath(FileName)) {
    QFile file(Path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        Readable = false;
        return;
    }
    Text = TIniText(file.readAll());
    Readable = file.error() == QFileDevice::NoError;
}

QString TIniFile::ReadString(const QString& Section, const QString& Key,
                             const QString& Default) const {
    return Text.Value(Section, Key).value_or(Default);
}

// A missing key and an unparseable value both fall back to Default.
int32_t TIniFile::ReadInteger(const QString& Section, const QString& Key, int32_t Default) const {
    auto const value = Text.Value(Section, Key);
    if (!value)
        return Default;
    return ParseProfileInteger(*value).value_or(Default);
}

// Any nonzero integer is true; text such as "yes" does not parse and gives Default.
bool TIniFile::ReadBool(const QString& Section, const QString& Key, bool Default) const {
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

bool TIniFile::WriteString(const QString& Section, const QString& Key, const QString& Value) {
    return Text.SetValue(Section, Key, Value);
}

bool TIniFile::WriteInteger(const QString& Section, const QString& Key, int32_t Value) {
    return WriteString(Section, Key, QString::number(Value));
}

bool TIniFile::WriteBool(const QString& Section, const QString& Key, bool Value) {
    return WriteString(Section, Key, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

// QSaveFile writes to a temporary file and renames it over the target on commit, so a failed write
// or a cancel leaves the old file whole.
bool WriteFileAtomically(const QString& Path, const QByteArray& Bytes, bool CreateFolder) {
    auto const target = WriteTarget(Path);
    if (CreateFolder && !QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    QSaveFile file(target);
    // Unbuffered: a buffered QSaveFile that fails to flush inside commit()
    // (a full disk) still renames the stump over the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(Bytes) != Bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool TIniFile::UpdateFile() {
    // Rewriting a file we could not read would throw away what it holds.
    return Readable && WriteFileAtomically(Path, Text.ToBytes());
}

// Every call reads and parses the whole file again.
QString GetPrivateProfileString(const QString& Section, const QString& Key, const QString& Default,
                                const QString& FileName) {
    return TIniFile(FileName).ReadString(Section, Key, Default);
}

bool WritePrivateProfileString(const QString& Section, const QString& Key, const QString& Value,
                               const QString& FileName) {
    TIniFile file(FileName);
    // The file is rewritten only when SetValue reports success.
    return file.WriteString(Section, Key, Value) && file.UpdateFile();
}
