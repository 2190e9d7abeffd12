#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// Helpers the settings tests share: each test runs with its own settings
// folder, so nothing it writes reaches the user's real configuration.

// Points the settings folder at Folder (XDG_CONFIG_HOME).
inline void SetConfigHome(const QString& Folder) {
    qputenv("XDG_CONFIG_HOME", Folder.toUtf8());
}

// Makes a valid temporary folder the settings folder; call from initTestCase.
inline void UseConfigHome(const QTemporaryDir& Folder) {
    QVERIFY(Folder.isValid());
    SetConfigHome(Folder.path());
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
