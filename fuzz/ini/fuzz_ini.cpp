// The INI reader and writer on arbitrary bytes: besides no crash, no hang and
// bounded memory, the profile rules must hold on every input. The first line
// of the input names a section and key to probe ("section|key"), the second
// a value to write; the whole input is also the file text.

#include "core/IniFile.h"
#include "core/IniText.h"
#include "core/Text.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

using TName = std::pair<QString, QString>;

void Require(bool Condition) {
    if (!Condition)
        std::abort();
}

// What the writer makes of a name or value: one line, blanks trimmed.
QString Sanitised(QString Text) {
    Text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    Text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype first = 0;
    qsizetype last = Text.size();
    while (first < last && Text[first].unicode() <= ' ')
        ++first;
    while (last > first && Text[last - 1].unicode() <= ' ')
        --last;
    return Text.mid(first, last - first);
}

bool Quoted(const QString& Value) {
    return Value.size() >= 2 &&
           (Value.front() == QLatin1Char('"') || Value.front() == QLatin1Char('\'')) &&
           Value.back() == Value.front();
}

bool SameName(const TName& A, const TName& B) {
    return A.first.compare(B.first, Qt::CaseInsensitive) == 0 &&
           A.second.compare(B.second, Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    QByteArray const content(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    TIniText text(content);
    // Reading keeps every byte, line endings included.
    Require(text.ToBytes() == content);

    auto const lines = content.split('\n');
    auto const probe = Sanitised(QString::fromUtf8(lines.value(0)));
    auto const value = Sanitised(QString::fromUtf8(lines.value(1)));
    TName const written{Sanitised(probe.section(QLatin1Char('|'), 0, 0)),
                        Sanitised(probe.section(QLatin1Char('|'), 1))};

    std::array<TName, 6> const names{{
        {QStringLiteral("General"), QStringLiteral("Maximise")},
        {QStringLiteral("General"), QStringLiteral("NewsOnStart")},
        {QStringLiteral("General"), QStringLiteral("HijriOffSet")},
        {QStringLiteral("ColorScheme"), QStringLiteral("ColorScheme")},
        {QStringLiteral("ColorScheme"), QStringLiteral("ColorWordHL")},
        written,
    }};
    std::array<std::optional<QString>, names.size()> before;
    for (size_t i = 0; i < names.size(); ++i) {
        before[i] = text.Value(names[i].first, names[i].second);
        if (before[i])
            (void)ParseInteger(*before[i]);
    }

    if (!text.SetValue(written.first, written.second, value)) {
        Require(text.ToBytes() == content);
        return 0;
    }
    TIniText const reread(text.ToBytes());
    for (size_t i = 0; i < names.size(); ++i) {
        auto const now = text.Value(names[i].first, names[i].second);
        Require(reread.Value(names[i].first, names[i].second) == now);
        if (SameName(names[i], written)) {
            // The written value reads back (quotes around it are dropped on reading).
            Require(now.has_value());
            Require(Quoted(value) || *now == value);
        } else {
            Require(now == before[i]);
        }
    }
    return 0;
}
