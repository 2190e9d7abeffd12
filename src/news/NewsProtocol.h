#pragma once

#include <QString>
#include <Qt>
#include <cstdint>

// The Orvanta Direct news service as the program sees it: two GET requests to
// the publisher's news server, each answered by the marker line, an address
// line and data lines.

inline constexpr char NewsServiceMarker[] = "<[Orvanta Direct - Data Service]>";
inline constexpr char FieldSeparator[] = "<|>";

inline constexpr char NewsRequestPath[] = "/cgi-bin/OrvantaAppNewsBlock.cgi";
inline constexpr char SitesRequestPath[] = "/cgi-bin/OrvantaAppDirect.cgi";
inline constexpr char NewsQuery[] = "?N=";
inline constexpr int NewsRequestN = 3; // the only N the news window sends

// The bound of an update, connection to last byte, whatever its requests.
inline constexpr int NewsRequestTimeoutMs = 2500;
// A reply is a few hundred bytes; a body past this is no reply of the service
// and counts as a busy server instead of filling memory.
inline constexpr qint64 MaxReplyBytes = 1024 * 1024;

// What a window can show and a person can read. A reply under the byte cap
// may still hold a million-character title or two hundred thousand lines;
// every paint of the tree and every node costs in proportion, so the lists
// keep at most this many items per group, with texts cut to this length
// (the last character an ellipsis).
inline constexpr int MaxGroupItems = 500;
inline constexpr int MaxNodeTextChars = 512;
// Data lines the parser looks at: room for the items of a group even when
// most lines before them are broken, without splitting a megabyte of line
// breaks into a million strings.
inline constexpr int MaxDataLines = 4 * MaxGroupItems;

// Tags of the tree's nodes besides the news items' own IDs; 0 opens nothing.
inline constexpr int32_t NodeTagProjectNews = -10;
inline constexpr int32_t NodeTagInternetSites = -20;
inline constexpr int32_t NodeTagSite = -40;
inline constexpr int32_t NodeTagNone = 0;

// Indexes into the news window's image list.
inline constexpr int NodeImageNewsGroup = 0;  // lit torch
inline constexpr int NodeImageItem = 1;       // sheet with lines
inline constexpr int NodeImageSitesGroup = 2; // globe with a golden ring
inline constexpr int NodeImageFailure = 3;    // unlit torch

// Where a tree item keeps its tag and its image index; the failure node
// whether the server answered busy.
inline constexpr int NodeTagRole = Qt::UserRole;
inline constexpr int NodeImageRole = Qt::UserRole + 1;
inline constexpr int NodeBusyRole = Qt::UserRole + 2;

// The environment variable that points the program at another news server:
// "host" or "host:port".
inline constexpr char NewsServerVariable[] = "MOONLEAF_NEWS_SERVER";

// "http://" and the news server: MOONLEAF_NEWS_SERVER when it holds a valid
// host[:port], else the host built into the program.
QString NewsServerURL();
// The news request's address without its query, and the directory's address.
QString NewsAddress();
QString SitesAddress();
