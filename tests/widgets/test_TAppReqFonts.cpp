/*
 * Tests the check that compares required font family names with the installed families and calls
 * OnFontMissing for each one that is absent. Each test replaces the list of installed families
 * through SetFontFamiliesSource, so results do not depend on the host's fonts; realFontDatabase is
 * the exception and reads the real database. As the rows expect, matching ignores case,
 * surrounding blanks and a trailing bracketed foundry, but a longer or shorter name does not
 * match. A registered substitute family counts as present.
 */
#include "platform/FontSubstitutes.h"
#include "platform/Fonts.h"
#include "widgets/TAppReqFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QTest>

class TestTAppReqFonts : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test. An empty function restores the default family source, and dropping the
    // substitutions for these three names keeps a registration made by one test from reaching the
    // next.
    void cleanup() {
        SetFontFamiliesSource({});
        for (auto const* name : {"Verdana", "MS Sans Serif", "Times New Roman"})
            QFont::removeSubstitutions(QString::fromLatin1(name));
    }
    void warningsOfTheProgramsCheck_data();
    void warningsOfTheProgramsCheck();
    void fontInstalled_data();
    void fontInstalled();
    void checkReportsEveryMissingFontInOrder();
    void checkWithoutHandlerIsQuiet();
    void realFontDatabase();
};

// The program's own check: "MS Sans Serif" and "Verdana" with the stand-ins
// it registers at start. Text drawn in a stand-in is no reason to warn; only
// text that would fall back to some other family is.
void TestTAppReqFonts::warningsOfTheProgramsCheck_data() {
    // installed is what the family source reports; warned is the required names expected to be
    // reported missing, in the order they were added.
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("warned");
    QTest::newRow("both real fonts") << QStringList{"MS Sans Serif", "Verdana"} << QStringList{};
    QTest::newRow("stock Debian: stand-ins only")
        << QStringList{"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"} << QStringList{};
    QTest::newRow("stand-in for one, real other")
        << QStringList{"Liberation Sans", "Verdana"} << QStringList{};
    QTest::newRow("neither nor a stand-in")
        << QStringList{"Noto Sans", "Liberation Serif"} << QStringList{"MS Sans Serif", "Verdana"};
    QTest::newRow("a longer name is another family")
        << QStringList{"DejaVu Sans Mono", "Liberation Sans Narrow"}
        << QStringList{"MS Sans Serif", "Verdana"};
    // The bracketed foundry is dropped before comparing, both for the real families and for
    // substitutes.
    QTest::newRow("Family [Foundry]: real")
        << QStringList{"MS Sans Serif [Microsoft]", "Verdana [Monotype]"} << QStringList{};
    QTest::newRow("Family [Foundry]: stand-in")
        << QStringList{"DejaVu Sans [PfEd]"} << QStringList{};
    QTest::newRow("nothing installed") << QStringList{} << QStringList{"MS Sans Serif", "Verdana"};
}

void TestTAppReqFonts::warningsOfTheProgramsCheck() {
    QFETCH(QStringList, installed);
    QFETCH(QStringList, warned);
    RegisterFontSubstitutes();
    // The list is captured by copy, so it stays valid for as long as the source is kept.
    SetFontFamiliesSource([=] { return installed; });
    TAppReqFonts fonts;
    fonts.Add(QStringLiteral("MS Sans Serif"));
    fonts.Add(QStringLiteral("Verdana"));
    QStringList missing;
    fonts.OnFontMissing = [&](TAppReqFonts*, const QString& Name) { missing << Name; };
    fonts.Check();
    QCOMPARE(missing, warned);
    // FontDrawable must agree with the check: a name is drawable exactly when it was not reported.
    for (auto const& name : {QStringLiteral("MS Sans Serif"), QStringLiteral("Verdana")})
        QCOMPARE(FontDrawable(name), !warned.contains(name));
}

void TestTAppReqFonts::fontInstalled_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("installed");
    QTest::newRow("exact") << "Verdana" << true;
    // Letter case and surrounding blanks are ignored, so this matches the second installed entry.
    QTest::newRow("other case, blanks") << " VERDANA " << true;
    QTest::newRow("missing") << "MS Sans Serif" << false;
    QTest::newRow("prefix of an installed name") << "DejaVu" << false;
    // Matches the third entry once its bracketed foundry is removed.
    QTest::newRow("listed with its foundry") << "Liberation Sans" << true;
}

void TestTAppReqFonts::fontInstalled() {
    QFETCH(QString, name);
    QFETCH(bool, installed);
    SetFontFamiliesSource([] {
        return QStringList{"DejaVu Sans", "Verdana", "Liberation Sans [1ASC]"};
    });
    QCOMPARE(FontInstalled(name), installed);
}

void TestTAppReqFonts::checkReportsEveryMissingFontInOrder() {
    SetFontFamiliesSource([] { return QStringList{"Verdana"}; });
    TAppReqFonts fonts;
    QList<std::pair<TAppReqFonts*, QString>> calls;
    fonts.OnFontMissing = [&](TAppReqFonts* sender, const QString& name) {
        calls.append({sender, name});
    };
    fonts.Add(QStringLiteral("MS Sans Serif"));
    fonts.Add(QStringLiteral("Verdana"));
    fonts.Add(QStringLiteral("Tahoma"));
    // Each copy is checked and reported on its own, and the handler receives the object being
    // checked as sender.
    fonts.Add(QStringLiteral("MS Sans Serif")); // duplicates stay
    fonts.Check();
    const QList<std::pair<TAppReqFonts*, QString>> expected{
        {&fonts, "MS Sans Serif"}, {&fonts, "Tahoma"}, {&fonts, "MS Sans Serif"}};
    QCOMPARE(calls, expected);

    // Checked again each time, against the fonts installed now.
    calls.clear();
    // The new list differs only in case from one required name. Only the family that was present
    // before is now reported, which shows the list is read again on each Check.
    SetFontFamiliesSource([] { return QStringList{"Tahoma", "ms sans serif"}; });
    fonts.Check();
    QCOMPARE(calls, (QList<std::pair<TAppReqFonts*, QString>>{{&fonts, "Verdana"}}));
}

// The font list is asked for once a check, and not at all with no handler.
void TestTAppReqFonts::checkWithoutHandlerIsQuiet() {
    int lists = 0;
    SetFontFamiliesSource([&] {
        ++lists;
        return QStringList{};
    });
    TAppReqFonts fonts;
    fonts.Add(QStringLiteral("Verdana"));
    fonts.Add(QStringLiteral("MS Sans Serif"));
    fonts.Check();
    QCOMPARE(lists, 0);
    QStringList missing;
    fonts.OnFontMissing = [&](TAppReqFonts*, const QString& Name) { missing << Name; };
    fonts.Check();
    QCOMPARE(lists, 1);
    QCOMPARE(missing, (QStringList{"Verdana", "MS Sans Serif"}));
    // The source captures the local counter by reference, so it is removed here, before the
    // counter goes out of scope.
    SetFontFamiliesSource({});
}

void TestTAppReqFonts::realFontDatabase() {
    // The real list: what the font database names, and nothing it does not.
    const QStringList families = QFontDatabase::families();
    QCOMPARE(InstalledFontFamilies(), families);
    // Guarded for a host with no fonts. Upper-casing the first real family checks that case is
    // ignored against the real list too.
    if (!families.isEmpty())
        QVERIFY(FontInstalled(families.first().toUpper()));
    QVERIFY(!FontInstalled(QStringLiteral("No Such Font Family 7f3a")));
}

QTEST_MAIN(TestTAppReqFonts)
#include "test_TAppReqFonts.moc"
