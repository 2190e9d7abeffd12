#include "core/IniFile.h"

#include "core/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Where the file really lives: a settings file that is a symbolic link (kept
// by a dotfiles manager, say) is written through, not replaced by a file.
QString WriteTarget(const QString& Path) {
    QFileInfo const info(Path);
    if (info.isSymLink()) {
        auto const target = info.symLinkTarget();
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

QString ProfileFilePath(const QString& FileName) {
    if (FileName.contains(QLatin1Char('/')))
        return FileName;
    return ConfigHomeFolder() + QLatin1Char('/') + FileName;
}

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

int32_t TIniFile::ReadInteger(const QString& Section, const QString& Key, int32_t Default) const {
    auto const value = Text.Value(Section, Key);
    if (!value)
        return Default;
    return ParseInteger(*value).value_or(Default);
}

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

bool TIniFile::WriteString(const QString& Section, const QString& Key, const QString& Value) {
    return Text.SetValue(Section, Key, Value);
}

bool TIniFile::WriteInteger(const QString& Section, const QString& Key, int32_t Value) {
    return WriteString(Section, Key, QString::number(Value));
}

bool TIniFile::WriteBool(const QString& Section, const QString& Key, bool Value) {
    return WriteString(Section, Key, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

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

QString GetPrivateProfileString(const QString& Section, const QString& Key, const QString& Default,
                                const QString& FileName) {
    return TIniFile(FileName).ReadString(Section, Key, Default);
}

bool WritePrivateProfileString(const QString& Section, const QString& Key, const QString& Value,
                               const QString& FileName) {
    TIniFile file(FileName);
    return file.WriteString(Section, Key, Value) && file.UpdateFile();
}
