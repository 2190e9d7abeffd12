#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <type_traits>

// The reply parser of the news service: no networking, so that tests and the
// fuzzer call it with any bytes.

struct TDirectNewsItem {
    QString Title;  // text of the tree node
    int32_t ID = 0; // key and tree tag; 0 when the reply's field is no integer
    QString URL;    // opened when the node is clicked

    bool operator==(const TDirectNewsItem&) const = default;
};

struct TDirectSiteItem {
    QString Name;   // text of the tree node and the key a click finds it by
    QString Anchor; // fragment appended after "#" to the directory page

    bool operator==(const TDirectSiteItem&) const = default;
};

// A reply that carries the marker: its address line and its data lines.
struct TNewsReply {
    QString PageURL;
    QStringList DataLines;
};

// The body read as 8-bit text: every byte one character.
QString ReplyText(const QByteArray& Body);

// Lines at CR LF, lone LF and lone CR; a NUL ends the text; a break at the
// very end adds no empty line.
QStringList ReplyLines(const QString& Text);

// The marker line, compared after trimming everything up to and including the
// blank at both ends and without regard to the case of ASCII letters.
bool IsMarkerLine(const QString& Line);

// The address line and the first MaxDataLines data lines of a reply; nothing
// when the first line is not the marker or the address line is missing.
std::optional<TNewsReply> ParseReply(const QString& Text);

// ID, URL and title from "ID<|>URL<|>Title" (fields trimmed, later fields
// ignored); nothing when the line has fewer than three fields.
std::optional<TDirectNewsItem> ParseNewsLine(const QString& Line);

// Anchor before the first "<|>", name after it, neither trimmed; both empty
// when the separator is missing.
TDirectSiteItem ParseSiteLine(const QString& Line);

// The value of an ID field by the integer rule (optional sign, decimal digits
// or hexadecimal after "$", "x", "0x"); 0 when the field is no integer.
int32_t NewsItemID(const QString& Field);

// Text cut to MaxNodeTextChars, its last character then an ellipsis.
QString FitNodeText(const QString& Text);

// The items of the data lines, at most MaxGroupItems, titles and names cut
// by FitNodeText.
QList<TDirectNewsItem> ParseNewsLines(const QStringList& Lines);
QList<TDirectSiteItem> ParseSiteLines(const QStringList& Lines);
