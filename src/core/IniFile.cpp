/*
 * Reads an INI settings file once, when a TIniFile is built, into an in-memory TIniText. Typed
 * reads and edits then work on that text, and nothing reaches the disk until UpdateFile. A bare
 * file name is placed under the XDG config home or ~/.config, while a name with a slash is used as
 * given. The read status kept at construction decides whether UpdateFile may rewrite the file.
 */
#include "core/IniFile.h"

#include "core/Text.h"

#include <QDir>

QString ConfigHomeFolder() {
    auto const configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is invalid by the XDG rules and must be ignored.
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome);
    return QDir::homePath() + QStringLiteral("/.config");
}

// Any slash, relative or absolute, makes the name a path as it stands; "settings.ini" becomes
// "<config home>/settings.ini".
QString ProfileFilePath(const QString& FileName) {
    if (FileName.contains(QLatin1Char('/')))
        return FileName;
    return ConfigHomeFolder() + QLatin1Char('/') + FileName;
}

// Reading failures do not throw: Status records the outcome, and UpdateFile consults it before
// writing.
TIniFile::TIniFile(const QString& FileName) : Path(ProfileFilePath(FileName)) {
    QByteArray bytes;
    Status = ReadRegularFile(Path, MaxIniFileBytes, bytes);
    // A line cut at the bound could read as another value (ColorScheme=12
    // as 1): only whole lines count.
    if (Status == TFileReadStatus::TooLarge)
        bytes.truncate(bytes.lastIndexOf('\n') + 1);
    // When the bound held no newline at all, lastIndexOf gives -1, so nothing is kept and the text
    // starts empty.
    Text = TIniText(bytes);
}

QString TIniFile::ReadString(const QString& Section, const QString& Key,
                             const QString& Default) const {
    return Text.Value(Section, Key).value_or(Default);
}

// A value that is present but not an integer falls back to Default, just like a missing key.
int32_t TIniFile::ReadInteger(const QString& Section, const QString& Key, int32_t Default) const {
    auto const value = Text.Value(Section, Key);
    if (!value)
        return Default;
    return ParseInteger(*value).value_or(Default);
}

// Any nonzero integer reads as true, so "2" is true; a non-integer value gives Default.
bool TIniFile::ReadBool(const QString& Section, const QString& Key, bool Default) const {
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

QStringList TIniFile::ReadSection(const QString& Section) const {
    return Text.Keys(Section);
}

bool TIniFile::ValueExists(const QString& Section, const QString& Key) const {
    return Text.Value(Section, Key).has_value();
}

bool TIniFile::DeleteKey(const QString& Section, const QString& Key) {
    return Text.RemoveKey(Section, Key);
}

// Edits only the in-memory text; the file changes only when UpdateFile succeeds.
bool TIniFile::WriteString(const QString& Section, const QString& Key, const QString& Value) {
    return Text.SetValue(Section, Key, Value);
}

bool TIniFile::WriteInteger(const QString& Section, const QString& Key, int32_t Value) {
    return WriteString(Section, Key, QString::number(Value));
}

bool TIniFile::WriteBool(const QString& Section, const QString& Key, bool Value) {
    return WriteString(Section, Key, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::UpdateFile(QString* Error) {
    // Rewriting a file we could not read, or read only in part, would throw
    // away what it holds.
    switch (Status) {
    case TFileReadStatus::Read:
    case TFileReadStatus::Missing:
        // A missing file is created here, since there was nothing in it to lose.
        return WriteFileAtomically(Path, Text.ToBytes(), true, Error);
    case TFileReadStatus::NotARegularFile:
        if (Error)
            *Error = QStringLiteral("not a regular file");
        return false;
    case TFileReadStatus::TooLarge:
        if (Error)
            *Error = QStringLiteral("it could not be read whole");
        return false;
    case TFileReadStatus::Unreadable:
        if (Error)
            *Error = QStringLiteral("it cannot be read");
        return false;
    }
    return false;
}

// Each call rereads the file from disk.
QString GetPrivateProfileString(const QString& Section, const QString& Key, const QString& Default,
                                const QString& FileName) {
    return TIniFile(FileName).ReadString(Section, Key, Default);
}

// Only if the edit to the text succeeds does the file get rewritten; otherwise && skips
// UpdateFile.
bool WritePrivateProfileString(const QString& Section, const QString& Key, const QString& Value,
                               const QString& FileName) {
    TIniFile file(FileName);
    return file.WriteString(Section, Key, Value) && file.UpdateFile();
}
