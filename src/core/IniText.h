#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The text of an INI file, held line by line with each line's own bytes and
// line ending, so that a write changes only the line it must and every other
// line (other sections, unknown keys, comments, blank lines, odd bytes) goes
// back out exactly as it came in.
//
// Reading follows the classic profile rules: a line whose first non-blank
// character is '[' opens a section (its name runs to the first ']'); a line
// with '=' inside a section is a key; ';' starts a comment line. Section and
// key names match without regard to letter case; blanks (codes 0..32) around
// names and values are trimmed, and one pair of matching quotes around a value
// is dropped. Lines before the first section belong to no section. Where a
// name occurs twice, the first one counts, for reading and for writing alike.
class TIniText {
public:
    TIniText() = default;
    explicit TIniText(const QByteArray& Content);

    std::optional<QString> Value(const QString& Section, const QString& Key) const;
    // The key names of a section in file order, a name that occurs twice
    // once (as first spelled).
    QStringList Keys(const QString& Section) const;

    // Replaces the value of an existing key where it stands; a new key goes
    // after the last key of its section, a new section to the end of the text.
    // Section, key and value are written trimmed; a line break in any of them
    // would split the line, so it is written as a blank. Returns false, and
    // changes nothing, for an empty key or section name, or one that the
    // reading rules above could not find again ('=' in a key, ']' in a
    // section, a leading ';' or '[').
    bool SetValue(const QString& Section, const QString& Key, const QString& Value);

    // Removes the key's line; false when the key was not there.
    bool RemoveKey(const QString& Section, const QString& Key);

    QByteArray ToBytes() const;

private:
    struct TLine {
        QByteArray Text; // without its line ending
        QByteArray Ending;
    };

    // Index of the section's header line, or -1.
    qsizetype FindSection(const QString& Section) const;
    // Index of the key's line inside the section that starts after Header, or -1.
    qsizetype FindKey(qsizetype Header, const QString& Key) const;
    // Index one past the section's last line (the next header or the end).
    qsizetype SectionEnd(qsizetype Header) const;
    QByteArray NewLineEnding() const;
    void Insert(qsizetype Index, const QByteArray& Text);

    QList<TLine> Lines;
};
