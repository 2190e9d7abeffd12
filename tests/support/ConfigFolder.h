#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// The settings folder and the INI files of a test: each test runs with a
// folder of its own, so nothing it writes reaches the user's real
// configuration, and the files it starts from are written byte for byte.

// Points the settings folder at Folder (XDG_CONFIG_HOME).
inline void SetConfigHome(const QString& Folder) {
    qputenv("XDG_CONFIG_HOME", Folder.toUtf8());
}

// The whole file; empty when it cannot be read, as for a missing file.
inline QByteArray ReadAll(const QString& Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces the file's content with Bytes, failing the test when it cannot.
inline void WriteAll(const QString& Path, const QByteArray& Bytes) {
    QFile file(Path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(Bytes), Bytes.size());
}

// A temporary folder that stands in for ~/.config while the test runs.
class TConfigFolder {
public:
    // Makes this folder the settings folder; call from initTestCase or init,
    // where a folder that could not be made stops the test.
    void Use() const {
        QVERIFY(Dir.isValid());
        SetConfigHome(Dir.path());
    }

    QString Path() const { return Dir.path(); }
    QString FilePath(const QString& Name) const { return Dir.filePath(Name); }

    // The program's settings file in this folder.
    QString SettingsPath() const { return FilePath(QStringLiteral("Moonleaf.ini")); }
    void WriteSettings(const QByteArray& Bytes) const { WriteAll(SettingsPath(), Bytes); }
    QByteArray ReadSettings() const { return ReadAll(SettingsPath()); }
    // The program's start-up entry (autostart) in this folder.
    QString EntryPath() const { return FilePath(QStringLiteral("autostart/Moonleaf.desktop")); }

private:
    QTemporaryDir Dir;
};
