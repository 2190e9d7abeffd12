#pragma once

#include "core/IniText.h"
#include "core/RegularFile.h"

#include <QString>
#include <cstdint>

// The per-user configuration folder: $XDG_CONFIG_HOME when it holds an
// absolute path, else ~/.config. It takes the place of the Windows directory,
// where the profile functions put a file given by its bare name.
QString ConfigHomeFolder();

// A file name as the profile functions see it: a bare name (no '/') lands in
// ConfigHomeFolder(); anything else is used as given.
QString ProfileFilePath(const QString& FileName);

// How much of an INI file is read. A real settings file is a few hundred
// bytes; the bound keeps a huge or endless one from filling the memory.
constexpr qsizetype MaxIniFileBytes = 64 * 1024;

// An INI file read once and written back in one piece. Reads follow the
// profile rules of TIniText; UpdateFile() writes the new text to a temporary
// file beside the old one and renames it over, so the file on disk is always
// either the old one or the new one, never a mix or a stump.
class TIniFile {
public:
    // A missing file reads as empty; so does one that cannot be read or is
    // not a regular file, but then UpdateFile() refuses to overwrite it. Of
    // a file larger than MaxIniFileBytes the whole lines within the bound are
    // read, and UpdateFile() refuses too: it would lose the rest.
    explicit TIniFile(const QString& FileName);

    const QString& FileName() const { return Path; }
    TFileReadStatus ReadStatus() const { return Status; }

    QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
    // The value read by ParseInteger; text that is not such an integer gives
    // Default.
    int32_t ReadInteger(const QString& Section, const QString& Key, int32_t Default) const;
    // True when the integer read is not 0.
    bool ReadBool(const QString& Section, const QString& Key, bool Default) const;
    // The key names of a section, in file order.
    QStringList ReadSection(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Key) const;

    // Changes the text in memory only; false when the name cannot be written
    // (see TIniText::SetValue).
    bool WriteString(const QString& Section, const QString& Key, const QString& Value);
    bool WriteInteger(const QString& Section, const QString& Key, int32_t Value);
    bool WriteBool(const QString& Section, const QString& Key, bool Value);
    // Removes the key from the text in memory; false when it was not there.
    bool DeleteKey(const QString& Section, const QString& Key);

    // Writes the text to the file atomically, creating its folder if needed.
    // False when anything fails or the file was not read whole; the old file
    // then stays as it was, and Error, when given, says why.
    bool UpdateFile(QString* Error = nullptr);

private:
    QString Path;
    TIniText Text;
    TFileReadStatus Status = TFileReadStatus::Missing;
};

// The classic profile calls, each a whole read or a whole atomic write.
QString GetPrivateProfileString(const QString& Section, const QString& Key, const QString& Default,
                                const QString& FileName);
bool WritePrivateProfileString(const QString& Section, const QString& Key, const QString& Value,
                               const QString& FileName);
