/*
 * Tests the Preferences dialog as the main window drives it. ShowPreferences fills its controls
 * from the global Settings and previews scheme changes through ApplyPreferences. OK stores, saves
 * and applies the record; Cancel or Escape applies the stored record again. Each test gets a fresh
 * dialog whose callback appends every applied record to Applied, and a clean config folder. Open
 * runs a test's steps from a zero-delay timer inside the modal loop, and cleanup fails a test
 * whose steps left the dialog open. Other tests cover the correction list, swatch layout,
 * screen-reader names, the second dialog's working copy and the language page.
 */
#include "ConfigFolder.h"
#include "settings/Settings.h"
#include "settings/TLanguagePrefsPage.h"
#include "settings/TPrefsPage.h"
#include "settings/TfrmMorePrefsDlg.h"
#include "settings/TfrmPrefsDlg.h"
#include "widgets/DlgMsg.h"
#include "widgets/TK9VButton.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// ColorWordHL defaults to 1, the value the saved defaults file also holds.
TSettings Make(bool Maximise, bool NewsOnStart, int32_t HijriOffSet, uint8_t ColorScheme,
               uint8_t ColorWordHL = 1) {
    return TSettings{Maximise, NewsOnStart, HijriOffSet, ColorScheme, ColorWordHL};
}

TSettings Defaults() {
    TSettings s;
    DefaultSettings(s);
    return s;
}

// The names of all checked buttons are joined, so two checked buttons show both names and none
// shows an empty string. Either way the check fails.
QString CheckedRadio(const TfrmPrefsDlg& Dialog) {
    QString names;
    for (auto const* radio : Dialog.pnlColorScheme->findChildren<QRadioButton*>())
        if (radio->isChecked())
            names += radio->objectName();
    return names;
}

// A page of the second dialog with one field: the calculation method, as a
// choice between the calculated and the civil calendar.
class TMethodPage : public TPrefsPage {
public:
    using TPrefsPage::TPrefsPage;
    // The title the second dialog shows for this page.
    QString Title() const override { return QStringLiteral("Method"); }
    // Civil is set only for the Civil method; any other method loads as false.
    void LoadControls(const TSettings& S) override {
        Civil = S.Calendar.Method == TCalculationMethod::Civil;
    }
    // False writes Calculated, whatever method the record held before.
    void ReadControls(TSettings& S) const override {
        S.Calendar.Method = Civil ? TCalculationMethod::Civil : TCalculationMethod::Calculated;
    }
    // The page's only state. Tests set it directly, as a user's choice would.
    bool Civil = false;
};

} // namespace

namespace QTest {
// This is what QCOMPARE prints for a mismatch. Only the five plain fields are printed, so records
// that differ only in Calendar or Language print alike.
template <> char* toString(const TSettings& S) {
    return qstrdup(QByteArray::number(S.Maximise) + ", " + QByteArray::number(S.NewsOnStart) +
                   ", " + QByteArray::number(S.HijriOffSet) + ", " +
                   QByteArray::number(S.ColorScheme) + ", " + QByteArray::number(S.ColorWordHL));
}
} // namespace QTest

// Lets the data tables and QFETCH carry whole records.
Q_DECLARE_METATYPE(TSettings)

class TestPrefsDlg : public QObject {
    Q_OBJECT

private:
    TConfigFolder ConfigHome;
    // A new dialog for each test, made in init and deleted in cleanup.
    std::unique_ptr<TfrmPrefsDlg> Dlg;
    QList<TSettings> Applied; // every record the dialog applied, in order
    // Set by Open when the steps did not close the dialog; cleanup then fails the test.
    bool LeftOpen = false;

    // Opens the dialog on Stored the way the main window does and runs
    // WhileOpen inside its modal loop; WhileOpen must close it.
    int Open(const TSettings& Stored, const std::function<void()>& WhileOpen) {
        // The dialog reads the global record when it opens, so it is set first.
        Settings = Stored;
        // The zero-delay timer fires once the modal loop of ShowPreferences is running. With the
        // dialog as context, it is dropped if the dialog is deleted first.
        QTimer::singleShot(0, Dlg.get(), [this, WhileOpen] {
            WhileOpen();
            // Closing a dialog the steps left open ends the loop, so the test can report the fault
            // instead of hanging.
            if (Dlg->isVisible()) {
                LeftOpen = true;
                Dlg->done(0);
            }
        });
        auto const result = Dlg->ShowPreferences();
        // Events posted while the dialog closed run before the caller checks.
        QCoreApplication::processEvents();
        return result;
    }

    // A left press and release at the widget's centre.
    void Click(QWidget* Button) { QTest::mouseClick(Button, Qt::LeftButton); }

private slots:
    // Put in use once, before any dialog reads or writes the settings path.
    void initTestCase() { ConfigHome.Use(); }

    // Earlier tests leave the settings path as a folder and the autostart path as a file, so both
    // forms are removed.
    void init() {
        QFile::remove(ConfigHome.SettingsPath());
        QDir(ConfigHome.SettingsPath()).removeRecursively();
        QFile::remove(ConfigHome.FilePath("autostart"));
        QDir(ConfigHome.FilePath("autostart")).removeRecursively();
        SetMsgDlgHook({});
        // A new dialog means no checked button or working copy carries over from the last test.
        Dlg = std::make_unique<TfrmPrefsDlg>();
        // Set before any Open, so the opening preview is recorded too.
        Dlg->ApplyPreferences = [this](const TSettings& S) { Applied << S; };
        Applied.clear();
        LeftOpen = false;
    }

    void cleanup() {
        // Checked before the dialog is deleted, because deleting it would hide that it was still
        // open.
        QVERIFY2(!LeftOpen, "the dialog was left open");
        Dlg.reset();
        SetMsgDlgHook({});
    }

    void openingFillsTheControls_data() {
        QTest::addColumn<TSettings>("stored");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("correction");
        // A fresh dialog has Gold checked (see look), so only a stored scheme other than Gold
        // previews on opening.
        QTest::addColumn<int>("previews"); // records applied while the dialog opens
        QTest::newRow("Aqua, +1, only news") << Make(false, true, 1, 2) << "rbAqua"
                                             << "+1 Days" << 1;
        QTest::newRow("Gold was checked already: no preview") << Make(true, false, 0, 1) << "rbGold"
                                                              << "No Correction" << 0;
        QTest::newRow("Silver, -2") << Make(true, true, -2, 5) << "rbSilver"
                                    << "-2 Days" << 1;
        QTest::newRow("Green, -1") << Make(false, false, -1, 0) << "rbGrn"
                                   << "-1 Day" << 1;
        // HijriOffSet 3 has no item in the list, so the list shows "No Correction".
        QTest::newRow("a correction outside the list") << Make(true, false, 3, 1) << "rbGold"
                                                       << "No Correction" << 0;
    }

    // What a screen reader says of the controls whose meaning the eye takes
    // from a swatch or a heading: each by what it is for, the correction by
    // its choice (the only value the AT-SPI bridge passes on) and its label,
    // the two-line note as one line.
    void controlsAreNamedForAScreenReader() {
        // Reads the accessible name the way a screen reader would get it.
        auto const name = [](QWidget* Control) {
            return QAccessible::queryAccessibleInterface(Control)->text(QAccessible::Name);
        };
        const std::pair<const char*, const char*> schemes[] = {
            {"rbGrn", "Green"}, {"rbGold", "Gold"},   {"rbAqua", "Aqua"},
            {"rbBlue", "Blue"}, {"rbPrpl", "Purple"}, {"rbSilver", "Silver"}};
        for (auto const& [radio, scheme] : schemes)
            QCOMPARE(name(Dlg->findChild<QRadioButton*>(radio)), QString::fromLatin1(scheme));

        auto* correction = Dlg->findChild<QComboBox*>("cbxHijriOffSet");
        // An item is added and made current, so the list has a known current text without opening
        // the dialog.
        correction->addItem(QStringLiteral("+1 Days"));
        correction->setCurrentIndex(correction->count() - 1);
        auto* list = QAccessible::queryAccessibleInterface(correction);
        // The name and the value are both the chosen text.
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("+1 Days"));
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("+1 Days"));
        // Exactly one label relation, and it is the heading.
        auto const labels = list->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name),
                 QStringLiteral("Hijri Date Correction"));
        QCOMPARE(name(Dlg->findChild<QListWidget*>("chklbxGen")),
                 QStringLiteral("General Options"));
        // The on-screen text has a CR LF in it (see look), but the name is one line.
        QCOMPARE(name(Dlg->findChild<QLabel*>("Label4")),
                 QStringLiteral("Due to possibility of 1-2 day error, Hijri-date may be adjusted "
                                "to match local time."));
    }

    void openingFillsTheControls() {
        QFETCH(TSettings, stored);
        QFETCH(QString, radio);
        QFETCH(QString, correction);
        QFETCH(int, previews);

        // The checks run inside the modal loop, before Cancel closes the dialog.
        auto const result = Open(stored, [&] {
            QCOMPARE(Dlg->chklbxGen->count(), 2);
            QCOMPARE(Dlg->chklbxGen->item(0)->text(), QString("Start with Windows"));
            QCOMPARE(Dlg->chklbxGen->item(0)->checkState() == Qt::Checked, stored.Maximise);
            QCOMPARE(Dlg->chklbxGen->item(1)->text(), QString("News on startup (if connected)"));
            QCOMPARE(Dlg->chklbxGen->item(1)->checkState() == Qt::Checked, stored.NewsOnStart);
            QCOMPARE(CheckedRadio(*Dlg), radio);
            QCOMPARE(Dlg->cbxHijriOffSet->count(), 5);
            QCOMPARE(Dlg->cbxHijriOffSet->currentText(), correction);
            QCOMPARE(Applied.size(), previews);
            if (previews > 0)
                QCOMPARE(Applied.last(), stored); // the preview shows the stored record
            Click(Dlg->btnCancel);
        });

        QCOMPARE(result, mrCancel);
        // Cancel applies the stored record again, even when opening previewed nothing.
        QCOMPARE(Applied.last(), stored);
        QCOMPARE(Settings, stored);
        // Cancel writes no file.
        QVERIFY(!QFile::exists(ConfigHome.SettingsPath()));
    }

    // Every correction in order, in the list's own wording, each item
    // carrying its offset.
    void correctionListHoldsEveryCorrection() {
        Open(Make(true, true, 0, 1), [&] {
            // The items run from -2 to +2, and their wording differs between "-1 Day" and "+1
            // Days".
            const std::pair<QString, int> expected[] = {{"-2 Days", -2},
                                                        {"-1 Day", -1},
                                                        {"No Correction", 0},
                                                        {"+1 Days", 1},
                                                        {"+2 Days", 2}};
            QCOMPARE(Dlg->cbxHijriOffSet->count(), int(std::size(expected)));
            for (int i = 0; i < Dlg->cbxHijriOffSet->count(); ++i) {
                QCOMPARE(Dlg->cbxHijriOffSet->itemText(i), expected[i].first);
                // Each item's data is its offset as an int.
                QCOMPARE(Dlg->cbxHijriOffSet->itemData(i), QVariant(expected[i].second));
            }
            Click(Dlg->btnCancel);
        });
    }

    void swatchesPreviewAndClosingUndoes_data() {
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<bool>("byEscape"); // closed by Escape instead of Cancel
        // Swatch names do not follow scheme order; each row pairs a swatch with its button and
        // scheme number.
        QTest::newRow("Shape3 Green") << "Shape3"
                                      << "rbGrn" << 0 << false;
        QTest::newRow("Shape2 Gold") << "Shape2"
                                     << "rbGold" << 1 << false;
        QTest::newRow("Shape7 Blue") << "Shape7"
                                     << "rbBlue" << 3 << false;
        QTest::newRow("Shape6 Purple") << "Shape6"
                                       << "rbPrpl" << 4 << false;
        QTest::newRow("Shape5 Silver") << "Shape5"
                                       << "rbSilver" << 5 << false;
        QTest::newRow("Shape6 Purple, then Escape") << "Shape6"
                                                    << "rbPrpl" << 4 << true;
        // The stored scheme is Aqua, so pressing Aqua's own swatch changes nothing and previews
        // nothing (scheme -1).
        QTest::newRow("the checked scheme's own swatch") << "Shape4"
                                                         << "rbAqua" << -1 << false;
    }

    void swatchesPreviewAndClosingUndoes() {
        QFETCH(QString, swatch);
        QFETCH(QString, radio);
        QFETCH(int, scheme);
        QFETCH(bool, byEscape);
        // The stored scheme is 2 (Aqua), and HijriOffSet and ColorWordHL are off their defaults,
        // so a preview that lost them would show.
        auto const stored = Make(true, true, 1, 2, 4);

        auto const result = Open(stored, [&] {
            // Drops the preview made while the dialog opened.
            Applied.clear();
            // The swatch acts on a press; no release is sent.
            QTest::mousePress(Dlg->pnlColorScheme->findChild<QFrame*>(swatch), Qt::LeftButton);
            QCOMPARE(CheckedRadio(*Dlg), radio);
            if (scheme < 0) {
                QVERIFY(Applied.isEmpty());
            } else {
                QCOMPARE(Applied.size(), 1);
                auto preview = stored;
                // The preview is the stored record with only the scheme changed.
                preview.ColorScheme = static_cast<uint8_t>(scheme);
                QCOMPARE(Applied.last(), preview);
            }
            if (byEscape)
                QTest::keyClick(Dlg.get(), Qt::Key_Escape);
            else
                Click(Dlg->btnCancel);
        });

        // Escape and Cancel may give different results, so the check only rules out OK.
        QVERIFY(result != mrOk);
        // Closing applies the stored record again, undoing the preview.
        QCOMPARE(Applied.last(), stored);
        QCOMPARE(Settings, stored);
        QVERIFY(!QFile::exists(ConfigHome.SettingsPath()));
    }

    // The swatches stand left to right in scheme order, each above its button.
    void swatchRowIsInSchemeOrder() {
        // The panel is grabbed without the dialog being shown.
        Dlg->resize(Dlg->size());
        auto const image = Dlg->pnlColorScheme->grab().toImage();
        const QRgb fills[] = {qRgb(114, 155, 112), qRgb(154, 157, 111), qRgb(108, 159, 152),
                              qRgb(128, 138, 160), qRgb(165, 151, 176), qRgb(166, 166, 166)};
        const char* const radios[] = {"rbGrn", "rbGold", "rbAqua", "rbBlue", "rbPrpl", "rbSilver"};
        for (int i = 0; i < 6; ++i) {
            // Swatch i starts at x = 8 + 24i: 8 for the first, 128 for the sixth. The fill is
            // sampled 7 pixels right of that at y 14, and the outline at the left edge at y 7.
            auto const left = 8 + 24 * i;
            QCOMPARE(QColor(image.pixel(left + 7, 14)), QColor(fills[i]));
            QCOMPARE(QColor(image.pixel(left, 7)), QColor(Qt::white)); // the outline
            auto const* button = Dlg->pnlColorScheme->findChild<QRadioButton*>(radios[i]);
            QCOMPARE(button->geometry().left(), left);
            // Each button's Tag property holds its scheme number.
            QCOMPARE(button->property("Tag").toInt(), i);
        }
    }

    void correctionIsStoredByOk() {
        auto const result = Open(Make(true, true, 1, 3), [&] {
            QCOMPARE(Dlg->cbxHijriOffSet->currentText(), QString("+1 Days"));
            Applied.clear();
            // Home moves to the first item, "-2 Days".
            QTest::keyClick(Dlg->cbxHijriOffSet, Qt::Key_Home); // the user picks "-2 Days"
            QCOMPARE(Dlg->cbxHijriOffSet->currentText(), QString("-2 Days"));
            QVERIFY(Applied.isEmpty()); // a correction is not previewed
            Click(Dlg->btnOK);
        });

        // OK stores, applies once, saves the file and, with Maximise set, makes the start-up
        // entry.
        QCOMPARE(result, mrOk);
        auto const expected = Make(true, true, -2, 3);
        QCOMPARE(Settings, expected);
        QCOMPARE(Applied.size(), 1);
        QCOMPARE(Applied.last(), expected);
        QVERIFY(ConfigHome.ReadSettings().contains("HijriOffSet=-2"));
        QVERIFY(QFile::exists(ConfigHome.EntryPath()));
    }

    void defaultsRefillWithoutClosing_data() {
        QTest::addColumn<bool>("ok"); // closed by OK, else by Cancel
        QTest::newRow("then Cancel") << false;
        QTest::newRow("then OK") << true;
    }

    void defaultsRefillWithoutClosing() {
        QFETCH(bool, ok);
        // Every value is off the default, so the refill shows in each control.
        auto const stored = Make(false, false, -1, 4, 3);

        auto const result = Open(stored, [&] {
            Applied.clear();
            // Defaults refills the controls but neither closes the dialog nor saves.
            Click(Dlg->btnDefaults);
            QVERIFY(Dlg->isVisible());
            QCOMPARE(Dlg->chklbxGen->count(), 2);
            QCOMPARE(Dlg->chklbxGen->item(0)->checkState(), Qt::Checked);
            QCOMPARE(Dlg->chklbxGen->item(1)->checkState(), Qt::Checked);
            QCOMPARE(CheckedRadio(*Dlg), QString("rbGrn"));
            QCOMPARE(Dlg->cbxHijriOffSet->currentText(), QString("No Correction"));
            // Checking the Green button made the one preview, with scheme 0.
            QCOMPARE(Applied.size(), 1); // Green previewed through its button
            QCOMPARE(Applied.last().ColorScheme, uint8_t(0));
            QVERIFY(!QFile::exists(ConfigHome.SettingsPath()));
            Click(ok ? Dlg->btnOK : Dlg->btnCancel);
        });

        if (ok) {
            QCOMPARE(result, mrOk);
            QCOMPARE(Settings, Defaults());
            QCOMPARE(Applied.last(), Defaults());
            // OK after Defaults saves the full default record in the fixed layout.
            QCOMPARE(ConfigHome.ReadSettings(), QByteArray("[General]\nMaximise=1\nNewsOnStart=1\n"
                                                           "HijriOffSet=0\n[ColorScheme]\n"
                                                           "ColorScheme=0\nColorWordHL=1\n"));
            QVERIFY(QFile::exists(ConfigHome.EntryPath()));
        } else {
            // Cancel after Defaults brings back the stored record, with no file and no entry.
            QCOMPARE(result, mrCancel);
            QCOMPARE(Settings, stored);
            QCOMPARE(Applied.last(), stored);
            QVERIFY(!QFile::exists(ConfigHome.SettingsPath()));
            QVERIFY(!QFile::exists(ConfigHome.EntryPath()));
        }
    }

    void unknownSchemeKeepsTheCheckedButton() {
        // The same dialog serves both Opens, so Blue stays checked from the first one.
        Open(Make(true, true, 0, 3), [&] { Click(Dlg->btnCancel); });
        QCOMPARE(CheckedRadio(*Dlg), QString("rbBlue"));
        Applied.clear();

        // Scheme 9 has no button, so Blue stays checked and OK stores 3 in place of 9.
        auto const result = Open(Make(true, true, 0, 9), [&] {
            QCOMPARE(CheckedRadio(*Dlg), QString("rbBlue"));
            QVERIFY(Applied.isEmpty()); // nothing changed, nothing previewed
            Click(Dlg->btnOK);
        });

        QCOMPARE(result, mrOk);
        QCOMPARE(Settings.ColorScheme, uint8_t(3));
    }

    void untickingStartWithWindowsRemovesTheEntry() {
        // This save makes the entry that unticking must remove.
        Settings = Defaults();
        SaveSettings();
        QVERIFY(QFile::exists(ConfigHome.EntryPath()));

        Open(Defaults(), [&] {
            Applied.clear();
            // Space toggles the current row's check box, so row 0 is made current first.
            Dlg->chklbxGen->setCurrentRow(0);
            QTest::keyClick(Dlg->chklbxGen, Qt::Key_Space);
            QCOMPARE(Dlg->chklbxGen->item(0)->checkState(), Qt::Unchecked);
            QVERIFY(Applied.isEmpty()); // ticking previews nothing
            Click(Dlg->btnOK);
        });

        // OK saves Maximise=0 and removes the entry.
        QCOMPARE(Settings, Make(false, true, 0, 0));
        QVERIFY(ConfigHome.ReadSettings().contains("Maximise=0"));
        QVERIFY(!QFile::exists(ConfigHome.EntryPath()));
    }

    // The start-up entry's failure is told while the dialog is still open;
    // OK then completes.
    void startupFailureIsToldOverTheOpenDialog() {
        // A file at the autostart path makes creating the entry fail.
        QFile blocker(ConfigHome.FilePath("autostart")); // a file where the folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QStringList headings;
        bool openMeanwhile = false;
        // The hook records each heading, and whether the dialog was still visible at that moment.
        SetMsgDlgHook([&](TfrmMsgDlg& Message) {
            headings << Message.lblHeading->text();
            openMeanwhile = Dlg->isVisible();
            return mrOk;
        });

        auto const result = Open(Make(false, true, 0, 2), [&] {
            // Stored Maximise is false, so ticking it makes the save try to create the entry.
            Dlg->chklbxGen->item(0)->setCheckState(Qt::Checked);
            Click(Dlg->btnOK);
        });

        QCOMPARE(headings, QStringList{"Cannot Enable Windows StartUp!"});
        QVERIFY(openMeanwhile);
        QCOMPARE(result, mrOk);
        // The failure changes nothing in the stored and applied record.
        QCOMPARE(Settings, Make(true, true, 0, 2));
        QCOMPARE(Applied.last(), Settings);
    }

    // A settings file that cannot be written: the error goes on to the
    // program's report, and the record now in force is still applied.
    void writeErrorStillAppliesAndCloses() {
        // A folder at the settings path makes the file write fail.
        QVERIFY(QDir(ConfigHome.Path()).mkdir("Moonleaf.ini"));
        bool thrown = false;

        auto const result = Open(Make(true, true, 0, 2), [&] {
            // Shape6 gives scheme 4, Purple, and End picks the last item, +2 Days.
            QTest::mousePress(Dlg->Shape6, Qt::LeftButton);
            QTest::keyClick(Dlg->cbxHijriOffSet, Qt::Key_End);
            try {
                // The slot is called directly because an exception may not pass out of a Qt event
                // handler; this way it reaches the test.
                Dlg->btnOKClick();
            } catch (const ESettingsWriteError&) {
                thrown = true;
            }
        });

        QVERIFY(thrown);
        // The dialog still closed with OK, and the new record was stored and applied.
        QCOMPARE(result, mrOk);
        auto const expected = Make(true, true, 2, 4);
        QCOMPARE(Settings, expected);
        QCOMPARE(Applied.last(), expected);
    }

    // The second page works on the first page's working copy: its OK previews
    // the copy with both pages' choices, the first page's OK saves them and
    // its Cancel undoes them; the second page's Cancel changes nothing.
    void morePreferencesWorkOnTheCopy_data() {
        QTest::addColumn<bool>("moreOk");
        QTest::addColumn<bool>("ok");
        // Each row pairs how the second dialog closes with how the first closes.
        QTest::newRow("More OK, then OK") << true << true;
        QTest::newRow("More OK, then Cancel") << true << false;
        QTest::newRow("More Cancel, then OK") << false << true;
    }

    void morePreferencesWorkOnTheCopy() {
        QFETCH(bool, moreOk);
        QFETCH(bool, ok);
        auto* page = new TMethodPage();
        // The page is added to the second dialog before the first one opens.
        Dlg->MorePreferences()->AddPage(page);
        auto const stored = Make(false, true, 0, 2);
        Open(stored, [&] {
            // Unticking news changes only the working copy; nothing is saved yet.
            Dlg->chklbxGen->item(1)->setCheckState(Qt::Unchecked); // not saved yet
            // This nested timer fires inside the second dialog's modal loop, which the click on
            // More starts.
            QTimer::singleShot(0, Dlg.get(), [&] {
                auto* more = Dlg->MorePreferences();
                QVERIFY(more->isVisible());
                QVERIFY(!page->Civil);
                page->Civil = true;
                Click(moreOk ? more->btnOK : more->btnCancel);
            });
            Applied.clear();
            Click(Dlg->btnMore);
            // Only the second dialog's OK previews, and its preview carries both pages' choices.
            QCOMPARE(Applied.size(), moreOk ? 1 : 0);
            if (moreOk) {
                QCOMPARE(Applied.last().Calendar.Method, TCalculationMethod::Civil);
                QVERIFY(!Applied.last().NewsOnStart); // the first page's choice counts too
            }
            Click(ok ? Dlg->btnOK : Dlg->btnCancel);
        });
        // Only the first dialog's OK keeps any choice, and the method only when the second
        // dialog's OK came first.
        auto expected = stored;
        if (ok) {
            expected.NewsOnStart = false;
            if (moreOk)
                expected.Calendar.Method = TCalculationMethod::Civil;
        }
        QCOMPARE(Settings, expected);
        QCOMPARE(Applied.last(), expected);
        // The method reaches the file only when both dialogs were closed by OK.
        QCOMPARE(ConfigHome.ReadSettings().contains("Method=civil"), ok && moreOk);
    }

    // What happened while the dialog was open (an answer to the sighting
    // question, a reminder given, the news window's own start-up box) is no
    // choice of the dialog: OK keeps it.
    void okKeepsWhatHappenedMeanwhile() {
        // A month start and a reminder date are written into the global Settings while the dialog
        // is open, to see that OK keeps them.
        TMonthStart const seen{1447, 9, TDatePack{17, 2, 2026}};
        Open(Make(false, true, 0, 2), [&] {
            Settings.Calendar.MonthStarts = {seen};
            Settings.Calendar.LastReminded = TDatePack{19, 3, 2026};
            // NewsOnStart is cleared outside the dialog, while its box still shows the stored
            // true; OK keeps the false.
            Settings.NewsOnStart = false;
            Click(Dlg->btnOK);
        });
        QCOMPARE(Settings.Calendar.MonthStarts, std::vector<TMonthStart>{seen});
        QCOMPARE(Settings.Calendar.LastReminded, (TDatePack{19, 3, 2026}));
        QVERIFY(!Settings.NewsOnStart);
        // The month start is saved as a key holding the Hijri year and month, set to the Gregorian
        // date.
        QVERIFY(ConfigHome.ReadSettings().contains("1447-09=2026-02-17"));
        QVERIFY(ConfigHome.ReadSettings().contains("NewsOnStart=0"));
    }

    // A regional code the file holds shows as its language, and a page left
    // as it was keeps the code as written; another choice replaces it.
    void languagePageKeepsARegionalCode() {
        // The page is tested alone, without a dialog.
        TLanguagePrefsPage page;
        TSettings stored;
        DefaultSettings(stored);
        stored.Language.Language = QStringLiteral("ar_SA");
        page.LoadControls(stored);
        // The regional code shows as its language's entry.
        QCOMPARE(page.cbxLanguage->currentData().toString(), QStringLiteral("ar"));
        auto read = stored;
        page.ReadControls(read);
        // Reading an unchanged page keeps the full code.
        QCOMPARE(read.Language.Language, QStringLiteral("ar_SA"));
        page.cbxLanguage->setCurrentIndex(page.cbxLanguage->findData(QStringLiteral("tr")));
        page.ReadControls(read);
        // Choosing another entry replaces the code with that entry's data.
        QCOMPARE(read.Language.Language, QStringLiteral("tr"));
    }

    void look() {
        QCOMPARE(Dlg->windowTitle(), QString("Preferences"));
        QCOMPARE(Dlg->size(), QSize(351, 283));
        QCOMPARE(Dlg->pnlRightBtns->geometry(), QRect(262, 0, 89, 283));
        QCOMPARE(Dlg->btnDefaults->geometry(), QRect(8, 80, 75, 25));
        // A modal result of 0 means Defaults does not close the dialog.
        QCOMPARE(Dlg->btnDefaults->ModalResult(), 0);
        QCOMPARE(Dlg->btnMore->geometry(), QRect(8, 108, 75, 25));
        QCOMPARE(Dlg->btnMore->text(), QString("&More..."));
        // There is no title-bar close button, so the buttons and Escape are the only ways to
        // close.
        QVERIFY(!(Dlg->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(Dlg->Label4->text(), QString("Due to possibility of 1-2 day error, Hijri-date\r\n"
                                              "may be adjusted to match local time."));
        // The two-line note fits its label and stays clear of the button panel.
        QVERIFY(Dlg->Label4->sizeHint().width() <= Dlg->Label4->width());
        QVERIFY(Dlg->Label4->geometry().right() < Dlg->pnlRightBtns->x());
        // Gold is checked before the first filling, which is why Gold rows preview nothing on
        // opening.
        QCOMPARE(CheckedRadio(*Dlg), QString("rbGold")); // before the first filling
    }
};

// QTEST_MAIN builds the QApplication that the dialog and the accessibility calls need.
QTEST_MAIN(TestPrefsDlg)
#include "test_TfrmPrefsDlg.moc"
