/*
 * Tests the font check against a replaceable source of installed family names:
 * SetFontFamiliesSource swaps in a fixed list, and cleanup clears it after each test, so that
 * realFontDatabase sees the list the font database gives. FontInstalled is tested for ignoring
 * case and surrounding blanks and for matching whole names only. TAppReqFonts is tested for
 * reporting each missing name through OnFontMissing in the order added, for reading the list
 * afresh on each Check, and for not reading it when no handler is set.
 */
#include "platform/Fonts.h"
#include "widgets/TAppReqFonts.h"

#include <QFontDatabase>
#include <QTest>

class tst_TAppReqFonts : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetFontFamiliesSource({}); }
    void fontInstalled_data();
    void fontInstalled();
    void checkReportsEveryMissingFontInOrder();
    void checkWithoutHandlerIsQuiet();
    void realFontDatabase();
};

void tst_TAppReqFonts::fontInstalled_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("installed");
    QTest::newRow("exact") << "Verdana" << true;
    QTest::newRow("other case, blanks") << " VERDANA " << true;
    QTest::newRow("missing") << "MS Sans Serif" << false;
    // A prefix of an installed family does not count: the match is on the whole name.
    QTest::newRow("prefix of an installed name") << "DejaVu" << false;
}

void tst_TAppReqFonts::fontInstalled() {
    QFETCH(QString, name);
    QFETCH(bool, installed);
    SetFontFamiliesSource([] { return QStringList{"DejaVu Sans", "Verdana"}; });
    QCOMPARE(FontInstalled(name), installed);
}

void tst_TAppReqFonts::checkReportsEveryMissingFontInOrder() {
    SetFontFamiliesSource([] { return QStringList{"Verdana"}; });
    TAppReqFonts fonts;
    QList<std::pair<TAppReqFonts*, QString>> calls;
    fonts.OnFontMissing = [&](TAppReqFonts* sender, const QString& name) {
        calls.append({sender, name});
    };
    fonts.Add(QStringLiteral("MS Sans Serif"));
    fonts.Add(QStringLiteral("Verdana"));
    fonts.Add(QStringLiteral("Tahoma"));
    // The list keeps the repeated name, so Check reports it twice, once for each place it holds.
    fonts.Add(QStringLiteral("MS Sans Serif")); // duplicates stay
    fonts.Check();
    const QList<std::pair<TAppReqFonts*, QString>> expected{
        {&fonts, "MS Sans Serif"}, {&fonts, "Tahoma"}, {&fonts, "MS Sans Serif"}};
    QCOMPARE(calls, expected);

    // Checked again each time, against the fonts installed now.
    calls.clear();
    // The lowercase entry still matches the name added in mixed case, so only the one name now
    // absent is reported.
    SetFontFamiliesSource([] { return QStringList{"Tahoma", "ms sans serif"}; });
    fonts.Check();
    QCOMPARE(calls, (QList<std::pair<TAppReqFonts*, QString>>{{&fonts, "Verdana"}}));
}

// The font list is asked for once a check, and not at all with no handler.
void tst_TAppReqFonts::checkWithoutHandlerIsQuiet() {
    int lists = 0;
    SetFontFamiliesSource([&] {
        ++lists;
        return QStringList{};
    });
    TAppReqFonts fonts;
    fonts.Add(QStringLiteral("Verdana"));
    fonts.Add(QStringLiteral("MS Sans Serif"));
    fonts.Check();
    // With no handler set, Check does not ask for the list at all.
    QCOMPARE(lists, 0);
    QStringList missing;
    fonts.OnFontMissing = [&](TAppReqFonts*, const QString& Name) { missing << Name; };
    fonts.Check();
    QCOMPARE(lists, 1);
    QCOMPARE(missing, (QStringList{"Verdana", "MS Sans Serif"}));
    SetFontFamiliesSource({});
}

void tst_TAppReqFonts::realFontDatabase() {
    // The real list: what the font database names, and nothing it does not.
    const QStringList families = QFontDatabase::families();
    QCOMPARE(InstalledFontFamilies(), families);
    if (!families.isEmpty())
        QVERIFY(FontInstalled(families.first().toUpper()));
    QVERIFY(!FontInstalled(QStringLiteral("No Such Font Family 7f3a")));
}

QTEST_MAIN(tst_TAppReqFonts)
#include "tst_TAppReqFonts.moc"
