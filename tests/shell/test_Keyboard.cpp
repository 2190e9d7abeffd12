// The windows for a user without a mouse: no two controls of one window
// answer the same Alt+letter in any language, Tab runs through the controls
// in the order the eye reads them, and Tab into the colour schemes lands on
// the scheme in force.
#include "ConfigFolder.h"
#include "EveryWindow.h"
#include "core/Clock.h"
#include "core/Language.h"
#include "news/TfrmNews.h"
#include "notices/SightingQuestion.h"
#include "platform/Tray.h"
#include "settings/Settings.h"
#include "settings/TfrmMorePrefsDlg.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/Application.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmMonthStartsDlg.h"
#include "shell/TfrmNoticeDlg.h"
#include "widgets/DlgMsg.h"
#include "widgets/TK9VButton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QtTest>

namespace {

// Every Alt+letter of Window with the controls that answer it: buttons,
// check boxes, labels that lead to an input, and the menu bar's titles.
QMultiMap<QString, QString> Mnemonics(QWidget& Window) {
    QMultiMap<QString, QString> found;
    auto const add = [&found](const QString& Text, const QString& Owner) {
        auto const key = QKeySequence::mnemonic(Text);
        if (!key.isEmpty())
            found.insert(key.toString(), Owner + " \"" + Text + "\"");
    };
    for (auto* button : Window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&Window))
            add(button->text(), button->objectName());
    for (auto* label : Window.findChildren<QLabel*>())
        if (label->isVisibleTo(&Window) && label->buddy())
            add(label->text(), label->objectName());
    for (auto* bar : Window.findChildren<QMenuBar*>())
        for (auto* title : bar->actions())
            add(title->text(), title->menu() ? title->menu()->objectName() : QString());
    return found;
}

// "window: label" for every label that marks an Alt+letter with no input to
// lead to: it shows its "&" and its key does nothing.
QStringList LabelsLeadingNowhere(QWidget& Window) {
    QStringList found;
    for (auto* label : Window.findChildren<QLabel*>())
        if (label->isVisibleTo(&Window) && !label->buddy() && label->textFormat() != Qt::RichText &&
            !QKeySequence::mnemonic(label->text()).isEmpty())
            found << Window.objectName() + ": " + label->objectName() + " \"" + label->text() +
                         "\"";
    return found;
}

// "window: Alt+X taken by a, b" for every letter more than one control takes.
QStringList Clashes(QWidget& Window) {
    QStringList clashes;
    auto const found = Mnemonics(Window);
    for (auto const& key : found.uniqueKeys())
        if (found.count(key) > 1)
            clashes << Window.objectName() + ": " + key + " taken by " +
                           QStringList(found.values(key)).join(", ");
    return clashes;
}

// The focus chain from the window's first Tab stop, once round.
QList<QWidget*> TabChain(QWidget& Window) {
    QList<QWidget*> chain;
    for (auto* at = Window.nextInFocusChain(); at != &Window; at = at->nextInFocusChain())
        if (at->isVisibleTo(&Window) && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus) &&
            !at->focusProxy())
            chain << at;
    return chain;
}

QStringList Names(const QList<QWidget*>& Widgets) {
    QStringList names;
    for (auto const* widget : Widgets)
        names << widget->objectName();
    return names;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    TConfigFolder Config;

private slots:
    void initTestCase() {
        Config.Use();
        Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n");
        SetClockSource([] { return QDateTime(QDate(2024, 3, 20), QTime(12, 0)); });
        SetSystemTrayAvailableSource([] { return true; });
        SetMsgDlgHook([](TfrmMsgDlg&) { return mrOk; });
    }
    void cleanupTestCase() {
        ApplyInterfaceLanguage({QStringLiteral("en"), TDigits::AsLanguage, 0});
        SetMsgDlgHook({});
        SetClockSource({});
        SetSystemTrayAvailableSource({});
    }

    void noMnemonicTwiceInAWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (auto const& language : QStringLiteral(MOONLEAF_COMPLETE_LANGUAGES).split(';'))
            QTest::newRow(qPrintable(language)) << language;
    }
    void noMnemonicTwiceInAWindow() {
        QFETCH(QString, language);
        // The language of the settings file: the main window applies it as
        // it starts, and would put any other back.
        Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n[Language]\nLanguage=" +
                             language.toLatin1() + "\n");
        ApplyInterfaceLanguage({language, TDigits::AsLanguage, 0});
        TEveryWindow all;
        QCOMPARE(LanguageInForce(), language);
        auto const restore =
            qScopeGuard([this] { Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n"); });
        QStringList clashes;
        int keys = 0;
        // A page of More... answers its keys only while it shows, beside the
        // dialog's own buttons: its pages are walked below.
        auto* more = all.Prefs.MorePreferences();
        for (QWidget* window : all.Windows()) {
            if (window == more)
                continue;
            clashes << Clashes(*window) << LabelsLeadingNowhere(*window);
            keys += Mnemonics(*window).size();
        }
        for (int page = 0; page < more->tabPages->count(); ++page) {
            more->tabPages->setCurrentIndex(page);
            clashes << Clashes(*more) << LabelsLeadingNowhere(*more);
            keys += Mnemonics(*more).size();
        }
        // Each set of the message dialog's buttons.
        SetMsgDlgHook([&](TfrmMsgDlg& Dialog) {
            clashes << Clashes(Dialog);
            keys += Mnemonics(Dialog).size();
            return mrCancel;
        });
        for (auto const buttons :
             {mbYes | mbNo | mbCancel, mbAbort | mbRetry | mbIgnore, mbOK | mbCancel})
            ShowMsgDlg(nullptr, mkConfirmation, MsgHeightSmall, true, QStringLiteral("Question"),
                       QStringLiteral("Text"), buttons);
        SetMsgDlgHook([](TfrmMsgDlg&) { return mrOk; });
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
        // Not vacuous: the menu titles, buttons and labelled inputs have theirs.
        QVERIFY2(keys >= 45, qPrintable(QString::number(keys)));
    }

    // Tab goes as the eye reads: the inputs of the main window left to right
    // before the calendar, and the dialogs down their page (a page of More
    // Preferences too) before the column of buttons at their right.
    void tabOrderIsReadingOrder() {
        ApplyInterfaceLanguage({QStringLiteral("en"), TDigits::AsLanguage, 0});
        TfrmNews news;
        TfrmMain main(&news, CalendarInForce);
        QCOMPARE(Names(TabChain(main)).mid(0, 6), (QStringList{"lblURLOrvanta", "cbxMonth", "spnYear",
                                                              "K9VButton1", "K9VButton2",
                                                              "btnOptions"}));
        TfrmPrefsDlg prefs;
        QCOMPARE(Names(TabChain(prefs)),
                 (QStringList{"chklbxGen", "rbGold", "cbxHijriOffSet", "btnOK", "btnCancel",
                              "btnDefaults", "btnMore"}));
        TfrmHijriSelectDlg hijri(CalendarInForce);
        QCOMPARE(Names(TabChain(hijri)),
                 (QStringList{"cbxMonth", "spnYear", "btnOK", "btnCancel"}));
        auto* more = prefs.MorePreferences();
        more->tabPages->setCurrentIndex(more->tabPages->count() - 1);
        auto const chain = Names(TabChain(*more));
        QCOMPARE(chain.mid(chain.indexOf("cbxLanguage")),
                 (QStringList{"cbxLanguage", "cbxDigits", "cbxFirstDay", "btnOK", "btnCancel"}));
    }

    // Only the chosen scheme is a Tab stop: Tab from the list above lands on
    // it, Space there changes nothing, and an arrow key moves the choice.
    void tabLandsOnTheChosenScheme() {
        TfrmPrefsDlg prefs;
        TSettings shown;
        DefaultSettings(shown);
        prefs.ApplyPreferences = [&shown](const TSettings& S) { shown = S; };
        prefs.show(); // open already: the controls fill without a modal loop
        QVERIFY(QTest::qWaitForWindowActive(&prefs));
        TSettings green;
        DefaultSettings(green);
        green.ColorScheme = 0; // not the first button made
        prefs.LoadControls(green);
        prefs.chklbxGen->setFocus(Qt::TabFocusReason);
        QTest::keyClick(prefs.chklbxGen, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), prefs.rbGrn);
        QTest::keyClick(prefs.rbGrn, Qt::Key_Space);
        QVERIFY(prefs.rbGrn->isChecked());
        QTest::keyClick(prefs.rbGrn, Qt::Key_Right);
        QVERIFY(prefs.rbGold->isChecked());
        QCOMPARE(shown.ColorScheme, 1);
        // From the list again: now the new choice is where Tab lands.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), prefs.chklbxGen);
        QTest::keyClick(prefs.chklbxGen, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), prefs.rbGold);
        prefs.btnCancel->click();
    }

    // A window opened by a key shows its focus at once; one opened by the
    // mouse waits for the first Tab, as the styles do.
    void focusShownWhenOpenedByKey() {
        ApplyInterfaceLanguage({QStringLiteral("en"), TDigits::AsLanguage, 0});
        TfrmNews news;
        TfrmMain main(&news, CalendarInForce);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Answered once the dialog has its first focus.
        QList<bool> shown;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&shown] {
            auto* dialog = QApplication::activeModalWidget();
            auto* focus = QApplication::focusWidget();
            if (!dialog || !focus || focus->window() != dialog)
                return;
            shown << dialog->testAttribute(Qt::WA_KeyboardFocusChange);
            QMetaObject::invokeMethod(qobject_cast<QDialog*>(dialog), &QDialog::reject,
                                      Qt::QueuedConnection);
        });
        answer.start();
        QTest::keyClick(&main, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(shown.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(main.btnOptions, Qt::LeftButton);
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(shown, (QList<bool>{true, false}));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_Keyboard.moc"
