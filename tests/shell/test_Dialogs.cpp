#include "ConfigFolder.h"
#include "engine/CalculatedMethod.h"
#include "platform/FontSubstitutes.h"
#include "settings/Settings.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/Application.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmWaitDlg.h"
#include "widgets/DlgMsg.h"
#include "widgets/Schemes.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VURLLabel.h"
#include "widgets/TepScheme.h"
#include "widgets/TepSchemePanel.h"
#include "widgets/TepSchemeStore.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <functional>
#include <memory>

namespace {

TDatePack Date(int Day, int Month, int Year) {
    return TDatePack{Day, Month, Year};
}

// Runs Action inside the dialog's modal loop; if Action leaves the dialog
// open, it is closed and LeftOpen tells.
int RunModal(QDialog& Dialog, const std::function<void()>& Action, bool& LeftOpen) {
    QTimer::singleShot(0, &Dialog, [&Dialog, Action, &LeftOpen] {
        Action();
        if (Dialog.isVisible()) {
            LeftOpen = true;
            Dialog.done(-1);
        }
    });
    return Dialog.exec();
}

// The calculated method, slow to build a year while Slow is set, as a
// month table's first year might be on a very slow machine.
class TSlowMethod : public TCalendarMethod {
public:
    static inline std::atomic<bool> Slow = false;
    static constexpr int DelayMs = 600;
    THijriMonth FirstMonth() const override { return Calculated().FirstMonth(); }
    THijriMonth LastMonth() const override { return Calculated().LastMonth(); }
    void Months(THijriMonth From, std::span<TMonthSpan> Out) const override {
        if (Slow)
            QThread::msleep(DelayMs);
        Calculated().Months(From, Out);
    }

private:
    static const TCalendarMethod& Calculated() { return CalculatedMonths().Method(); }
};

// Counts the times a window is shown.
class TShowCount : public QObject {
public:
    explicit TShowCount(QWidget& Window) { Window.installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Show)
            ++Count;
        return QObject::eventFilter(Watched, Event);
    }
};

} // namespace

namespace QTest {
template <> char* toString(const TDatePack& D) {
    return qstrdup(QByteArray::number(D.Day) + "." + QByteArray::number(D.Month) + "." +
                   QByteArray::number(D.Year));
}
} // namespace QTest

Q_DECLARE_METATYPE(TDatePack)

class TestDialogs : public QObject {
    Q_OBJECT

private:
    TConfigFolder ConfigHome;
    std::unique_ptr<TfrmWaitDlg> Wait;
    std::unique_ptr<TfrmHijriSelectDlg> Hijri;
    bool LeftOpen = false;

    // Picks a year and month as the user does, presses OK inside the modal
    // loop and returns the dialog's result.
    int ChooseAndPressOK(int Year, int MonthIndex) {
        return RunModal(
            *Hijri,
            [&] {
                Hijri->spnYear->setValue(Year);
                Hijri->cbxMonth->setCurrentIndex(MonthIndex);
                QTest::mouseClick(Hijri->btnOK, Qt::LeftButton);
            },
            LeftOpen);
    }

private slots:
    void initTestCase() {
        ConfigHome.Use();
        DefaultSettings(Settings);
    }

    void init() {
        Settings.HijriOffSet = 0;
        Wait = std::make_unique<TfrmWaitDlg>();
        Hijri = std::make_unique<TfrmHijriSelectDlg>(CalendarInForce);
        Hijri->SetWaitDlg(Wait.get());
        Hijri->Init(Date(20, 9, 1445));
        LeftOpen = false;
    }

    void cleanup() {
        QVERIFY2(!LeftOpen, "the dialog was left open");
        Hijri.reset();
        Wait.reset();
        SetMsgDlgHook({});
    }

    void hijriDialogOpensOnTheStartYearAndMuharram() {
        QCOMPARE(Hijri->windowTitle(), QString("Select Hijri date"));
        QCOMPARE(Hijri->size(), QSize(359, 134));
        QCOMPARE(Hijri->spnYear->value(), 1445);
        QCOMPARE(Hijri->spnYear->minimum(), 1215);
        QCOMPARE(Hijri->spnYear->maximum(), 6060);
        QCOMPARE(Hijri->spnYear->findChild<QLineEdit*>()->maxLength(), 5);
        QCOMPARE(Hijri->cbxMonth->count(), 12);
        QCOMPARE(Hijri->cbxMonth->currentText(), QString("Muharram"));
        QCOMPARE(Hijri->cbxMonth->itemText(11), QString("Dhu Al-Hijjah"));
        QCOMPARE(Hijri->lblWinName->text(), QString("View calendar for Hijri Date"));
        QCOMPARE(Hijri->Label3->text(), QString("&Select Hijri Year and Month to view..."));
        // One line, in whatever font stands in for the designer's.
        QVERIFY(Hijri->Label3->heightForWidth(Hijri->Label3->width()) <= Hijri->Label3->height());
        QCOMPARE(Hijri->pnlRightBtns->geometry(), QRect(270, 20, 89, 114));
    }

    void okFindsTheFirstDayOfTheMonth_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("monthIndex");
        QTest::addColumn<int>("correction");
        QTest::addColumn<TDatePack>("expected");
        QTest::newRow("1 Muharram 1215, the first year") << 1215 << 0 << 0 << Date(24, 5, 1800);
        QTest::newRow("1 Ramadhan 1445") << 1445 << 8 << 0 << Date(11, 3, 2024);
        QTest::newRow("1 Ramadhan 1445, correction +1") << 1445 << 8 << 1 << Date(10, 3, 2024);
        QTest::newRow("1 Rajab 1446, last day of a month") << 1446 << 6 << 0 << Date(31, 12, 2024);
        QTest::newRow("1 Muharram 1497, before 1 January of its year")
            << 1497 << 0 << 0 << Date(30, 12, 2073);
        // The day the conversion misnamed 1 Jumada Al-Awwal is this month's 1st.
        QTest::newRow("Jumada Al-Thani 1475, once without a 1st")
            << 1475 << 5 << 0 << Date(20, 1, 2053);
        QTest::newRow("1 Dhu Al-Hijjah 6060, the last year") << 6060 << 11 << 0 << TDatePack{};
    }

    void okFindsTheFirstDayOfTheMonth() {
        QFETCH(int, year);
        QFETCH(int, monthIndex);
        QFETCH(int, correction);
        QFETCH(TDatePack, expected);
        Settings.HijriOffSet = correction;

        QCOMPARE(ChooseAndPressOK(year, monthIndex), int(QDialog::Accepted));

        if (!IsEmptyDatePack(expected))
            QCOMPARE(Hijri->GregDate, expected);
        // Whatever the day, it is the 1st of the chosen month.
        THijriDay day;
        CalendarInForce().DayOf(Hijri->GregDate, day);
        QCOMPARE(day.Hijri, (TDatePack{1, monthIndex + 1, year}));
    }

    // OK by the keyboard (Alt+O, or Return in the year) leaves the focus in
    // the year field: the year typed there counts, brought into range, as a
    // click on OK reads it.
    void okByKeyReadsTheTypedYear_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    void okByKeyReadsTheTypedYear() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto const result = RunModal(
            *Hijri,
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(Hijri.get()));
                Hijri->spnYear->setFocus();
                Hijri->spnYear->selectAll();
                QTest::keyClicks(Hijri->spnYear, QStringLiteral("1000"));
                QTest::keyClick(Hijri->spnYear, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                QTRY_VERIFY(!Hijri->isVisible()); // a mnemonic clicks a moment later
            },
            LeftOpen);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(Hijri->GregDate, Date(24, 5, 1800));
    }

    // A look-up answers at once as a rule: no wait window flashes.
    void quickLookupShowsNoWaitWindow() {
        TShowCount shown(*Wait);
        QCOMPARE(ChooseAndPressOK(1500, 0), int(QDialog::Accepted));
        QCOMPARE(shown.Count, 0);
        QCOMPARE(Hijri->GregDate.Year, 2076);
    }

    // A look-up that takes a while (a month table whose method is slow)
    // goes on beside the GUI: the wait window shows, the buttons are off,
    // and neither Escape nor the close box ends the dialog, which ends by
    // itself once the month is found.
    void buttonsAreOffWhileSearching() {
        TMonthTable const slow(TCalculationMethod::Calculated, std::make_unique<TSlowMethod>());
        Hijri = std::make_unique<TfrmHijriSelectDlg>([&slow] { return THijriCalendar(slow, 0); });
        Hijri->SetWaitDlg(Wait.get());
        Hijri->Init(Date(20, 9, 1445));
        bool okEnabled = true;
        bool cancelEnabled = true;
        bool waitShown = false;
        bool stillOpen = false;
        auto const result = RunModal(
            *Hijri,
            [&] {
                Hijri->spnYear->setValue(1500);
                TSlowMethod::Slow = true;
                QTest::mouseClick(Hijri->btnOK, Qt::LeftButton);
                okEnabled = Hijri->btnOK->isEnabled();
                cancelEnabled = Hijri->btnCancel->isEnabled();
                waitShown = Wait->isVisible();
                QTest::keyClick(Hijri.get(), Qt::Key_Escape);
                Hijri->close();
                stillOpen = Hijri->isVisible();
                QTRY_VERIFY_WITH_TIMEOUT(!Hijri->isVisible(), 10000);
            },
            LeftOpen);
        TSlowMethod::Slow = false;

        QVERIFY(!okEnabled);
        QVERIFY(!cancelEnabled);
        QVERIFY(waitShown);
        QVERIFY(stillOpen);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!Wait->isVisible());
        QVERIFY(Hijri->btnOK->isEnabled());
        QVERIFY(Hijri->btnCancel->isEnabled());
        QCOMPARE(Hijri->GregDate.Year, 2076);
        Hijri.reset(); // before the table it reads
    }

    void cancelAfterOkChangesNothing() {
        QCOMPARE(ChooseAndPressOK(1215, 0), int(QDialog::Accepted));
        QCOMPARE(Hijri->GregDate, Date(24, 5, 1800));

        auto const result = RunModal(
            *Hijri,
            [&] {
                // The last choice is still there.
                QCOMPARE(Hijri->spnYear->value(), 1215);
                QCOMPARE(Hijri->cbxMonth->currentIndex(), 0);
                Hijri->spnYear->setValue(1300);
                QTest::mouseClick(Hijri->btnCancel, Qt::LeftButton);
            },
            LeftOpen);

        QVERIFY(result != QDialog::Accepted);
        QCOMPARE(Hijri->GregDate, Date(24, 5, 1800));
    }

    // A Hijri year whose months lie past 9999 C.E. (out of the year field's
    // reach, so the fixture widens it) is told, and the dialog stays open.
    void monthPastTheCalendarIsTold() {
        QStringList headings;
        SetMsgDlgHook([&](TfrmMsgDlg& Message) {
            headings << Message.lblHeading->text();
            return mrOk;
        });
        Hijri->spnYear->setMaximum(9999);
        bool stayedOpen = false;
        auto const result = RunModal(
            *Hijri,
            [&] {
                Hijri->spnYear->setValue(9800);
                QTest::mouseClick(Hijri->btnOK, Qt::LeftButton);
                stayedOpen = Hijri->isVisible() && Hijri->btnOK->isEnabled() && !Wait->isVisible();
                QTest::mouseClick(Hijri->btnCancel, Qt::LeftButton);
            },
            LeftOpen);

        QCOMPARE(headings, QStringList{"Hijri Date Out of Range"});
        QVERIFY(stayedOpen);
        QVERIFY(result != QDialog::Accepted);
        QCOMPARE(Hijri->GregDate, TDatePack{});
    }

    void titleStripPaintsFromTheMainWindowsScheme() {
        TepSchemeStore store;
        store.SetWallPaper(SchemePicture(siBlue));
        TepScheme scheme;
        scheme.SetSchemeStore(&store);
        Hijri->SetScheme(&scheme);
        auto const strip = Hijri->spnlName->grab().toImage();
        auto const tile = SchemePicture(siBlue).toImage();
        QCOMPARE(strip.pixel(200, 3), tile.pixel(200 % 64, 3));
    }

    void waitWindow() {
        QCOMPARE(Wait->windowTitle(), QString("Calculating Date"));
        QCOMPARE(Wait->size(), QSize(207, 53));
        QVERIFY(Wait->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(Wait->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Wait->Label6->text(), QString("Calculating, please wait..."));
        Wait->show();
        QCOMPARE(Wait->frameGeometry().center(), Wait->screen()->availableGeometry().center());
        Wait->hide();
    }

    void aboutDialog() {
        TfrmAboutDlg about;
        QCOMPARE(about.Label3->text(),
                 QString("\"In the Name of Allah, Most Gracious, Most Merciful\""));
        QCOMPARE(about.Label5->text(), QString("Al-Qur'an, 010.005 (Yunus [Jonah])"));
        QCOMPARE(about.Image2->pixmap().size(), QSize(353, 81));
        QCOMPARE(about.lblURLOrvanta->URL(), QString("www.orvanta.example"));
        // The verse and every credit line fit where they stand.
        QVERIFY(about.lblQuote->heightForWidth(about.lblQuote->width()) <=
                about.lblQuote->height());
        for (auto* line : {about.Label1, about.Label6, about.Label2, about.Label4})
            QVERIFY(line->geometry().left() >= 0 && line->geometry().right() < about.width());

        QString caption;
        auto const result = RunModal(
            about,
            [&] {
                caption = about.windowTitle();
                QTest::mouseClick(about.btnOK, Qt::LeftButton);
            },
            LeftOpen);
        QCOMPARE(caption, QString("Moonleaf Islamic Calendar  - Version 1.4"));
        QCOMPARE(result, int(QDialog::Accepted));
    }

    // With MOONLEAF_SCREENSHOT_DIR set, saves a picture of each dialog there.
    void screenshots() {
        auto const folder = qEnvironmentVariable("MOONLEAF_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("MOONLEAF_SCREENSHOT_DIR is not set");
        QVERIFY(QDir().mkpath(folder));
        RegisterFontSubstitutes(); // the program's look where its fonts are missing

        TepSchemeStore store;
        store.SetWallPaper(SchemePicture(siGreen));
        TepScheme scheme;
        scheme.SetSchemeStore(&store);
        Hijri->SetScheme(&scheme);
        Hijri->show();
        QVERIFY(Hijri->grab().save(folder + "/hijri-dialog.png"));
        Hijri->hide();

        TfrmPrefsDlg prefs;
        Settings.ColorScheme = siAqua;
        Settings.HijriOffSet = 1;
        QTimer::singleShot(0, &prefs, [&] {
            QVERIFY(prefs.grab().save(folder + "/preferences.png"));
            prefs.btnCancelClick();
        });
        prefs.ShowPreferences();

        TfrmAboutDlg about;
        about.show();
        QVERIFY(about.grab().save(folder + "/about.png"));
        about.hide();
    }
};

QTEST_MAIN(TestDialogs)
#include "test_Dialogs.moc"
