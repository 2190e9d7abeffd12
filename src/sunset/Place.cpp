#include "sunset/Place.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <initializer_list>

namespace {

constexpr double MaxLatitude = 90;
constexpr double MaxLongitude = 180;
constexpr double MinutesPerDegree = 60;
constexpr double SecondsPerDegree = 3600;
QString Tr(const char* Text) {
    return QCoreApplication::translate("Place", Text);
}

QString PlaceExample() {
    //: What a place looks like; the digits are typed as they stand (Western, a dot
    //: for the decimals), so they stay so in a translation.
    return Tr(
        QT_TRANSLATE_NOOP("Place", "expected LAT,LON in decimal degrees, such as 21.4225,39.8262"));
}

bool InRange(double Value, double Limit) {
    // NaN fails both comparisons; infinities fail one.
    return Value >= -Limit && Value <= Limit;
}

// One ISO 6709 coordinate as tzdata writes it: a sign, then DDMM or DDMMSS
// (DDDMM or DDDMMSS for a longitude). Minutes and seconds must be below 60.
std::optional<double> Iso6709Coordinate(QStringView Text, int DegreeDigits) {
    auto const digits = Text.size() - 1;
    if (digits != DegreeDigits + 2 && digits != DegreeDigits + 4)
        return std::nullopt;
    auto const isDigit = [](QChar C) { return C >= u'0' && C <= u'9'; };
    if ((Text.front() != u'+' && Text.front() != u'-') ||
        !std::all_of(Text.begin() + 1, Text.end(), isDigit))
        return std::nullopt;
    auto const number = [&](qsizetype From) { return Text.sliced(From, 2).toUInt(); };
    auto const degrees = Text.sliced(1, DegreeDigits).toUInt();
    auto const minutes = number(1 + DegreeDigits);
    auto const seconds = digits == DegreeDigits + 4 ? number(3 + DegreeDigits) : 0u;
    if (minutes >= 60 || seconds >= 60)
        return std::nullopt;
    auto const magnitude = degrees + minutes / MinutesPerDegree + seconds / SecondsPerDegree;
    return Text.front() == u'-' ? -magnitude : magnitude;
}

// "+2438+04643" or "+404251-0740023": the latitude, then the longitude.
std::optional<TPlace> Iso6709Place(QStringView Text) {
    qsizetype split = 1;
    while (split < Text.size() && Text[split] != u'+' && Text[split] != u'-')
        ++split;
    if (Text.isEmpty() || split == Text.size())
        return std::nullopt;
    auto const latitude = Iso6709Coordinate(Text.first(split), 2);
    auto const longitude = Iso6709Coordinate(Text.sliced(split), 3);
    if (!latitude || !longitude)
        return std::nullopt;
    auto const place = TPlace{*latitude, *longitude};
    return IsValidPlace(place) ? std::optional(place) : std::nullopt;
}

// The place of ZoneId in one tzdata table: tab-separated columns, the
// coordinates second and the zone third; '#' starts a comment line. A line
// whose coordinates do not read gives nothing rather than a wrong place.
std::optional<TPlace> PlaceInTable(const QString& Path, QByteArrayView ZoneId) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!file.atEnd()) {
        auto const line = file.readLine();
        if (line.startsWith('#'))
            continue;
        auto const columns = line.trimmed().split('\t');
        if (columns.size() >= 3 && columns[2] == ZoneId)
            return Iso6709Place(QString::fromLatin1(columns[1]));
    }
    return std::nullopt;
}

} // namespace

bool IsValidPlace(const TPlace& Place) {
    return InRange(Place.Latitude, MaxLatitude) && InRange(Place.Longitude, MaxLongitude);
}

bool ParsePlace(const QString& Text, TPlace& Place, QString& Error) {
    // Plain decimals only: toDouble() alone would also take "nan", "inf" and
    // exponents, and a decimal comma cannot be told from the separator.
    static QRegularExpression const pattern(QStringLiteral(
        R"(^\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+))\s*,\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+))\s*$)"));
    auto const trimmed = Text.trimmed();
    if (trimmed.isEmpty()) {
        //: A place refused; %1 says what a place looks like.
        Error = Tr(QT_TRANSLATE_NOOP("Place", "no place given: %1")).arg(PlaceExample());
        return false;
    }
    auto const match = pattern.match(trimmed);
    if (!match.hasMatch()) {
        //: A place refused: %1 is what was typed, %2 says what a place looks like.
        Error =
            Tr(QT_TRANSLATE_NOOP("Place", "'%1' is not a place: %2")).arg(trimmed, PlaceExample());
        return false;
    }
    auto const place = TPlace{match.captured(1).toDouble(), match.captured(2).toDouble()};
    if (!InRange(place.Latitude, MaxLatitude)) {
        //: A place refused: %1 is the latitude typed.
        Error =
            Tr(QT_TRANSLATE_NOOP("Place", "latitude %1 is outside -90..90")).arg(match.captured(1));
        return false;
    }
    if (!InRange(place.Longitude, MaxLongitude)) {
        //: A place refused: %1 is the longitude typed.
        Error = Tr(QT_TRANSLATE_NOOP("Place", "longitude %1 is outside -180..180"))
                    .arg(match.captured(2));
        return false;
    }
    Place = place;
    return true;
}

QString ZoneInfoFolder() {
    auto const folder = qEnvironmentVariable("TZDIR");
    return folder.isEmpty() ? QStringLiteral("/usr/share/zoneinfo") : folder;
}

namespace {

std::optional<TPlace> PlaceInTables(QByteArrayView ZoneId, const QString& Folder) {
    for (auto const table : {"/zone1970.tab", "/zone.tab"}) {
        if (auto const place = PlaceInTable(Folder + QLatin1String(table), ZoneId))
            return place;
    }
    return std::nullopt;
}

// The zone an old name stands for ("Asia/Calcutta" for "Asia/Kolkata"):
// the tables list only the current names, and tzdata installs the old ones
// as links to them, which older systems still name in TZ or /etc/localtime.
// Nothing for a name that is no link within the folder.
QByteArray LinkedZone(QByteArrayView ZoneId, const QString& Folder) {
    auto const folder = QFileInfo(Folder).canonicalFilePath();
    auto const target =
        QFileInfo(Folder + QLatin1Char('/') + QString::fromUtf8(ZoneId)).canonicalFilePath();
    if (folder.isEmpty() || !target.startsWith(folder + QLatin1Char('/')))
        return {};
    auto zone = target.mid(folder.size() + 1).toUtf8();
    return zone == ZoneId ? QByteArray() : zone;
}

} // namespace

std::optional<TPlace> PlaceOfTimeZone(QByteArrayView ZoneId, const QString& Folder) {
    if (ZoneId.isEmpty())
        return std::nullopt;
    if (auto const place = PlaceInTables(ZoneId, Folder))
        return place;
    if (auto const zone = LinkedZone(ZoneId, Folder); !zone.isEmpty())
        return PlaceInTables(zone, Folder);
    return std::nullopt;
}

std::optional<TPlace> SystemPlace() {
    // TZ may name the zone by its file ("/usr/share/zoneinfo/Asia/Jakarta"),
    // and Qt then reports the whole path as the zone's name.
    auto id = QTimeZone::systemTimeZoneId();
    if (id.startsWith(':'))
        id.remove(0, 1);
    constexpr QByteArrayView folderMark = "zoneinfo/";
    if (auto const at = id.lastIndexOf(folderMark); at >= 0)
        id.remove(0, at + folderMark.size());
    return PlaceOfTimeZone(id);
}
