#include "core/StartupEntry.h"

#include "core/IniFile.h"
#include "core/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString AutostartSubfolder = QStringLiteral("/autostart");
const QString EntrySuffix = QStringLiteral(".desktop");
// Characters that make the desktop entry format split or expand an argument
// unless it is quoted.
const QString ReservedCharacters = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
// Inside quotes these four take a backslash.
const QString QuoteEscaped = QStringLiteral("\"`$\\");

// The escapes every string value of a desktop entry gets, applied on top of
// the Exec quoting: a literal backslash therefore ends up as four.
QString EscapeString(const QString& Value) {
    QString escaped;
    for (auto const c : Value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

bool IsPlainFileName(const QString& Name) {
    return !Name.isEmpty() && Name != QStringLiteral(".") && Name != QStringLiteral("..") &&
           !Name.contains(QLatin1Char('/')) && !Name.contains(QChar(0));
}

// How a desktop's session settings turn a login start off: they mark the
// entry, Hidden=true (the autostart standard) or GNOME's
// X-GNOME-Autostart-enabled=false, and leave it in place.
struct TDesktopSwitch {
    bool Hidden = false;
    bool GnomeDisabled = false;
};

TDesktopSwitch DesktopSwitchOf(const QString& Path) {
    constexpr qsizetype EntryLimit = 64 * 1024; // an entry is a few lines
    QByteArray bytes;
    TDesktopSwitch found;
    if (ReadRegularFile(Path, EntryLimit, bytes) != TFileReadStatus::Read)
        return found;
    bool mainGroup = false;
    for (auto const& raw : bytes.split('\n')) {
        auto const line = raw.trimmed();
        if (line.startsWith('[')) {
            mainGroup = line == "[Desktop Entry]";
            continue;
        }
        auto const equals = line.indexOf('=');
        if (!mainGroup || equals < 0)
            continue;
        auto const key = line.left(equals).trimmed();
        auto const value = line.mid(equals + 1).trimmed();
        if (key == "Hidden" && value == "true")
            found.Hidden = true;
        else if (key == "X-GNOME-Autostart-enabled" && value == "false")
            found.GnomeDisabled = true;
    }
    return found;
}

} // namespace

QString AutostartFolder() {
    return ConfigHomeFolder() + AutostartSubfolder;
}

QString StartupEntryPath(const QString& Name) {
    if (!IsPlainFileName(Name))
        return {};
    return AutostartFolder() + QLatin1Char('/') + Name + EntrySuffix;
}

QString DesktopExecValue(const QString& Command) {
    auto const needsQuotes = std::any_of(Command.begin(), Command.end(),
                                         [](QChar c) { return ReservedCharacters.contains(c); });
    QString argument;
    if (needsQuotes) {
        argument += QLatin1Char('"');
        for (auto const c : Command) {
            if (QuoteEscaped.contains(c))
                argument += QLatin1Char('\\');
            argument += c;
        }
        argument += QLatin1Char('"');
    } else {
        argument = Command;
    }
    // '%' introduces a field code everywhere, inside quotes too.
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return EscapeString(argument);
}

bool WriteStartupEntry(const QString& Name, const QString& Command) {
    auto const path = StartupEntryPath(Name);
    if (path.isEmpty())
        return false;
    // TryExec: an entry left behind by a program since removed (or run from
    // a build folder since deleted) is passed over at login, not run and
    // failed every time.
    // Every save writes the entry again (the program may have moved); a
    // login start the user turned off in the desktop's session settings
    // stays off, as the choice made there last.
    auto const desktopSwitch = DesktopSwitchOf(path);
    auto entry =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=%1\n"
                       "TryExec=%2\n"
                       "Exec=%3\n"
                       "Terminal=false\n"
                       "X-GNOME-Autostart-enabled=%4\n")
            .arg(EscapeString(Name), EscapeString(Command), DesktopExecValue(Command),
                 desktopSwitch.GnomeDisabled ? QStringLiteral("false") : QStringLiteral("true"));
    if (desktopSwitch.Hidden)
        entry += QStringLiteral("Hidden=true\n");
    return WriteFileAtomically(path, entry.toUtf8());
}

bool RemoveStartupEntry(const QString& Name) {
    auto const path = StartupEntryPath(Name);
    if (path.isEmpty())
        return false;
    QFileInfo const info(path);
    // A dangling link reads as missing but is still an entry to delete.
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}
