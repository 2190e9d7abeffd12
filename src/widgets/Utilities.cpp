#include "widgets/Utilities.h"

#include "core/AppFolder.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QScrollBar>

const QString AppPath = ProgramFolder();
TOSKind OSKind = QueryOsFamily();

namespace {

// Breaks a text into lines at CR, LF and CR LF; a NUL ends the text; a break
// at the very end adds no empty line.
QStringList BreakLines(const QString& S) {
    QStringList lines;
    QString line;
    qsizetype i = 0;
    const qsizetype n = S.size();
    bool open = false; // characters (or nothing) since the last break form a line
    while (i < n) {
        const QChar c = S[i];
        if (c.unicode() == 0)
            break;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            open = false;
            if (c == QLatin1Char('\r') && i + 1 < n && S[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            continue;
        }
        line.append(c);
        open = true;
        ++i;
    }
    if (open)
        lines.append(line);
    return lines;
}

const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString UpperCaseAscii(const QString& S) {
    QString result = S;
    for (QChar& c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return result;
}

bool IsInteger(const QString& S) {
    return ParseInteger(S).has_value();
}

QString TextBefore(const QString& S, const QString& Sub) {
    if (Sub.isEmpty())
        return QString();
    const qsizetype at = S.indexOf(Sub, 0, Qt::CaseSensitive);
    return at < 0 ? QString() : S.left(at);
}

QString TextAfter(const QString& S, const QString& Sub) {
    if (Sub.isEmpty())
        return QString();
    const qsizetype at = S.indexOf(Sub, 0, Qt::CaseSensitive);
    return at < 0 ? QString() : S.mid(at + Sub.size());
}

QString ReplaceAll(const QString& S, const QString& Old, const QString& New) {
    if (Old.isEmpty())
        return S;
    QString result;
    qsizetype from = 0;
    for (qsizetype at = S.indexOf(Old, from, Qt::CaseSensitive); at >= 0;
         at = S.indexOf(Old, from, Qt::CaseSensitive)) {
        result += QStringView(S).mid(from, at - from);
        result += New;
        from = at + Old.size(); // matches never overlap
    }
    if (from == 0)
        return S;
    result += QStringView(S).mid(from);
    return result;
}

QString RemoveAll(const QString& S, const QString& Sub) {
    return ReplaceAll(S, Sub, QString());
}

QStringList SplitText(const QString& S, const QString& Delim) {
    QString joined;
    for (const QString& line : BreakLines(S))
        joined += line + CrLf;
    return BreakLines(ReplaceAll(joined, Delim, CrLf));
}

void TrimItems(QStringList& List) {
    for (QString& item : List)
        item = TrimText(item);
}

QStringList SplitTrimmed(const QString& S, const QString& Delim) {
    QStringList items = SplitText(S, Delim);
    TrimItems(items);
    return items;
}

bool SameTextTrimmed(const QString& A, const QString& B) {
    return TrimText(UpperCaseAscii(A)) == TrimText(UpperCaseAscii(B));
}

int IndexOfText(const QStringList& List, const QString& S) {
    for (qsizetype i = 0; i < List.size(); ++i) {
        if (SameTextTrimmed(List[i], S))
            return static_cast<int>(i);
    }
    return -1;
}

QChar LastChar(const QString& S) {
    return S.isEmpty() ? QChar(0) : S.back();
}

void ScrollToTop(QWidget* Control) {
    QAbstractSlider* bar = qobject_cast<QAbstractSlider*>(Control);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(Control))
        bar = area->verticalScrollBar();
    if (bar == nullptr)
        return;
    // Sets the value directly: the view scrolls inside this call, not at the
    // next event-loop turn.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
}
