/*
 * Tests the message dialog by calling ShowMsgDlg with a hook installed through SetMsgDlgHook; the
 * hook gets the prepared dialog and its return value becomes ShowMsgDlg's result, so no modal loop
 * runs. THookGuard puts the previous hook back at the end of its scope. Under a hook the tests
 * check the caption, heading colour, button captions and results, sizes and owner window the
 * dialog has been given. Without a hook, zero-delay timers act on the dialog inside its real modal
 * loop, clicking or closing it, and one test opens a second message from inside the first to check
 * that each caller gets its own answer.
 */
#include "widgets/DlgMsg.h"
#include "widgets/TK9VButton.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

// TMsgKind serves as a data column type in kinds_data, which QTest can only do for a registered
// meta-type.
Q_DECLARE_METATYPE(TMsgKind)

namespace {

// The heading label's text colour, which kinds expects to follow the message kind when the fourth
// argument is true and to be white when it is false.
QColor HeadingColor(const TfrmMsgDlg& Dialog) {
    return Dialog.lblHeading->palette().color(QPalette::WindowText);
}

// Answers the dialog the way a person would: clicks the button.
int Click(TK9VButton* Button, TfrmMsgDlg& Dialog) {
    // click() runs the button's handler at once, so result() already holds the answer; no event
    // loop is needed inside a hook.
    Button->click();
    return Dialog.result();
}

// The old hook is restored in the destructor, which also runs when a failed QCOMPARE returns
// early, so no hook is left behind for later tests.
struct THookGuard {
    explicit THookGuard(TMsgDlgHook Hook) : Old(SetMsgDlgHook(std::move(Hook))) {}
    ~THookGuard() { SetMsgDlgHook(Old); }
    TMsgDlgHook Old;
};

// A small information message with fixed texts, for tests that only look at buttons, sizes or
// placement.
int ShowSmall(TfrmMsgDlg& Dialog, TMsgButtons Buttons) {
    return ShowMsgDlg(&Dialog, mkInformation, MsgHeightSmall, true, QStringLiteral("Heading"),
                      QStringLiteral("Text"), Buttons);
}

} // namespace

class TestDlgMsg : public QObject {
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void buttonSets_data();
    void buttonSets();
    void undefinedSetKeepsButtons();
    void heightsAndTexts();
    void nullDialogUsesTheOneInstance();
    void realModalLoopButton();
    void realModalLoopCloseBoxAndEscape();
    void twoMessagesAtOnce();
    void ownedByTheWindowItBelongsTo();
};

// Each kind has its own caption, starting with one space (two for severe), and its own heading
// colour.
void TestDlgMsg::kinds_data() {
    QTest::addColumn<TMsgKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("warning") << mkWarning << " Warning!" << QColor(255, 255, 0);
    QTest::newRow("error") << mkError << " Error!" << QColor(255, 128, 64);
    QTest::newRow("information") << mkInformation << " Information!" << QColor(91, 173, 255);
    QTest::newRow("confirmation") << mkConfirmation << " Confirmation!" << QColor(0, 255, 0);
    QTest::newRow("severe") << mkSevere << "  Severe/Critical Error!" << QColor(255, 0, 0);
}

void TestDlgMsg::kinds() {
    QFETCH(TMsgKind, kind);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    TfrmMsgDlg dialog;
    // Answers 0 at once, so only the state ShowMsgDlg prepared is checked.
    THookGuard guard([](TfrmMsgDlg&) { return 0; });

    ShowMsgDlg(&dialog, kind, MsgHeightSmall, true, QStringLiteral("H"), QStringLiteral("T"), mbOK);
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(HeadingColor(dialog), colour);

    // With false the caption stays the same but the heading turns white.
    ShowMsgDlg(&dialog, kind, MsgHeightSmall, false, QStringLiteral("H"), QStringLiteral("T"),
               mbOK);
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(HeadingColor(dialog), QColor(Qt::white));
}

// before is a set shown first, so each row also checks what an earlier set leaves behind; 0 means
// nothing is shown first.
void TestDlgMsg::buttonSets_data() {
    QTest::addColumn<TMsgButtons>("before");
    QTest::addColumn<TMsgButtons>("buttons");
    QTest::addColumn<QStringList>("captions"); // one per shown button, in order
    // What each button answers: OK 1, Cancel 2, Abort 3, Retry 4, Ignore 5, Yes 6, No 7.
    QTest::addColumn<QList<int>>("results");

    QTest::newRow("OK") << TMsgButtons(0) << TMsgButtons(mbOK) << QStringList{"&OK"}
                        << QList<int>{1};
    QTest::newRow("Yes No Cancel") << TMsgButtons(0) << TMsgButtons(mbYes | mbNo | mbCancel)
                                   << QStringList{"&Yes", "&No", "&Cancel"} << QList<int>{6, 7, 2};
    QTest::newRow("Yes No after Yes No Cancel hides the third")
        << TMsgButtons(mbYes | mbNo | mbCancel) << TMsgButtons(mbYes | mbNo)
        << QStringList{"&Yes", "&No"} << QList<int>{6, 7};
    QTest::newRow("OK Cancel") << TMsgButtons(mbOK) << TMsgButtons(mbOK | mbCancel)
                               << QStringList{"&OK", "&Cancel"} << QList<int>{1, 2};
    QTest::newRow("Abort Retry Ignore")
        << TMsgButtons(mbYes | mbNo) << TMsgButtons(mbAbort | mbRetry | mbIgnore)
        << QStringList{"&Abort", "&Retry", "&Ignore"} << QList<int>{3, 4, 5};
    QTest::newRow("OK after Abort Retry Ignore leaves one button")
        << TMsgButtons(mbAbort | mbRetry | mbIgnore) << TMsgButtons(mbOK) << QStringList{"&OK"}
        << QList<int>{1};
}

void TestDlgMsg::buttonSets() {
    QFETCH(TMsgButtons, before);
    QFETCH(TMsgButtons, buttons);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, results);

    TfrmMsgDlg dialog;
    // The buttons in their order on the dialog; captions[i] and results[i] belong to all[i].
    const QList<TK9VButton*> all{dialog.btnR1, dialog.btnR2, dialog.btnR3};
    {
        THookGuard guard([](TfrmMsgDlg&) { return 0; });
        // Shown inside its own block so this guard is gone before the loop installs its hooks.
        if (before != 0)
            ShowSmall(dialog, before);
    }
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Buttons past the number of captions must be hidden: for Yes No only all[2] is.
        const bool shown = i < captions.size();
        {
            // Each button in turn answers the dialog.
            THookGuard guard([&](TfrmMsgDlg& d) { return shown ? Click(all[i], d) : -1; });
            const int result = ShowSmall(dialog, buttons);
            if (shown)
                QCOMPARE(result, results[i]);
        }
        // isHidden rather than isVisible, because under a hook the dialog itself is never shown.
        QCOMPARE(!all[i]->isHidden(), shown);
        if (shown)
            QCOMPARE(all[i]->text(), captions[i]);
    }
}

// A set that is none of the five known ones changes no button: a fresh dialog keeps its designed
// captions, an earlier known set keeps its own.
void TestDlgMsg::undefinedSetKeepsButtons() {
    TfrmMsgDlg dialog;
    THookGuard guard([](TfrmMsgDlg&) { return 0; });
    // A fresh dialog shows the designed captions, which here are the buttons' names.
    QCOMPARE(dialog.btnR1->text(), QStringLiteral("btnR1"));
    ShowSmall(dialog, mbYes); // not one of the five sets: the design stays
    QCOMPARE(dialog.btnR1->text(), QStringLiteral("btnR1"));
    QVERIFY(!dialog.btnR3->isHidden());
    ShowSmall(dialog, mbYes | mbNo);
    ShowSmall(dialog, mbOK | mbAbort); // undefined again: Yes/No stay
    QCOMPARE(dialog.btnR1->text(), QStringLiteral("&Yes"));
    QCOMPARE(dialog.btnR2->text(), QStringLiteral("&No"));
    QVERIFY(dialog.btnR3->isHidden());
}

void TestDlgMsg::heightsAndTexts() {
    TfrmMsgDlg dialog;
    THookGuard guard([](TfrmMsgDlg&) { return 0; });
    // Markup, CRLF line breaks and quotes, all of which the label must receive unchanged.
    const QString text = QStringLiteral("line <b>one</b>\r\n\r\n\"two\"");
    ShowMsgDlg(&dialog, mkError, MsgHeightMedium, true, QStringLiteral("A Heading"), text, mbOK);
    QCOMPARE(dialog.lblMessage->text(), text);
    QCOMPARE(dialog.lblHeading->text(), QStringLiteral("A Heading"));
    QCOMPARE(dialog.OuterHeight(), MsgHeightMedium);
    // Kept to compare with the small size: the label loses exactly the difference between the two
    // outer heights.
    const int mediumLabel = dialog.lblMessage->height();

    ShowSmall(dialog, mbOK);
    QCOMPARE(dialog.OuterHeight(), MsgHeightSmall);
    // 92 is the designed label height, which the small size keeps.
    QCOMPARE(dialog.lblMessage->height(), 92); // the design's label
    QCOMPARE(mediumLabel - dialog.lblMessage->height(), MsgHeightMedium - MsgHeightSmall);
    QCOMPARE(dialog.width(), TfrmMsgDlg::DesignClientWidth);
    // The frame named Panel1 has followed the dialog to its new height.
    QCOMPARE(dialog.findChild<QFrame*>(QStringLiteral("Panel1"))->height(), dialog.height());
}

// With a null dialog ShowMsgDlg creates the global frmMsgDlg on first use; the test expects it
// null at the start and deletes and clears it at the end so later tests find it empty again.
void TestDlgMsg::nullDialogUsesTheOneInstance() {
    QVERIFY(frmMsgDlg == nullptr);
    TfrmMsgDlg* seen = nullptr;
    THookGuard guard([&](TfrmMsgDlg& d) {
        seen = &d;
        return 42;
    });
    QCOMPARE(ShowMsgDlg(nullptr, mkWarning, MsgHeightSmall, true, "H", "T", mbOK), 42);
    QVERIFY(frmMsgDlg != nullptr);
    QCOMPARE(seen, frmMsgDlg);
    ShowMsgDlg(nullptr, mkWarning, MsgHeightSmall, true, "H", "T", mbOK);
    // The second null call reaches the same object.
    QCOMPARE(seen, frmMsgDlg); // reused, not created again
    delete frmMsgDlg;
    frmMsgDlg = nullptr;
}

// No hook here, so ShowMsgDlg runs the real modal loop; the zero-delay timer fires inside that
// loop, after the dialog has been shown.
void TestDlgMsg::realModalLoopButton() {
    TfrmMsgDlg dialog;
    bool wasModal = false;
    QTimer::singleShot(0, &dialog, [&] {
        // While it waits the dialog has to be visible, the active modal widget and flagged to stay
        // on top.
        wasModal = dialog.isVisible() && QApplication::activeModalWidget() == &dialog &&
                   (dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QTest::mouseClick(dialog.btnR2, Qt::LeftButton);
    });
    // btnR2 is No in a Yes No set, so 7; the loop then ends and the dialog is hidden.
    QCOMPARE(ShowMsgDlg(&dialog, mkConfirmation, MsgHeightSmall, true, "Windows Log off/Shutdown",
                        "Shut down?", mbYes | mbNo),
             7);
    QVERIFY(wasModal);
    QVERIFY(!dialog.isVisible());
}

void TestDlgMsg::realModalLoopCloseBoxAndEscape() {
    TfrmMsgDlg dialog;
    bool stillOpenAfterEscape = false;
    bool stillOpenAfterReturn = false;
    QTimer::singleShot(0, &dialog, [&] {
        // A button has focus, so Escape and Return reach the dialog in the usual way, and neither
        // may close it.
        dialog.btnR1->setFocus();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        stillOpenAfterEscape = dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_Return); // no default button either
        stillOpenAfterReturn = dialog.isVisible();
        dialog.close(); // the title bar's close box
    });
    // {OK} has no Cancel button, yet the close box answers Cancel.
    QCOMPARE(ShowSmall(dialog, mbOK), 2);
    QVERIFY(stillOpenAfterEscape);
    QVERIFY(stillOpenAfterReturn);

    // Closing answers Cancel (2) for Yes No too, though that set has no Cancel button.
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
    QCOMPARE(ShowSmall(dialog, mbYes | mbNo), 2);
}

// A question raised (by a timer, say) while a warning waits for its answer:
// both boxes are on the screen with their own texts, and each caller gets
// the button that answered its own box. The person answers the newer box
// first, as the modal loops demand.
void TestDlgMsg::twoMessagesAtOnce() {
    // One dialog object is named for both messages; the question must get another box while the
    // warning is still showing.
    TfrmMsgDlg dialog;
    int questionAnswer = -1;
    QStringList seen;
    // Runs inside the warning's modal loop and asks the question from there; the inner timer then
    // fires inside the question's loop.
    QTimer::singleShot(0, &dialog, [&] {
        QTimer::singleShot(0, &dialog, [&] {
            // At that point the active modal widget is the question's box, which must differ from
            // the warning's dialog while the warning stays visible.
            auto* question = qobject_cast<TfrmMsgDlg*>(QApplication::activeModalWidget());
            if (question && question != &dialog && dialog.isVisible())
                seen << dialog.lblHeading->text() << question->lblHeading->text()
                     << question->lblMessage->text();
            if (question)
                QTest::mouseClick(question->btnR2, Qt::LeftButton); // "No"
        });
        // Blocks until the question is answered; only then does this lambda go on.
        questionAnswer = ShowMsgDlg(&dialog, mkConfirmation, MsgHeightSmall, true,
                                    QStringLiteral("Windows Log off/Shutdown"),
                                    QStringLiteral("Shut down?"), mbYes | mbNo);
        // The warning is still there, untouched, and answers for itself.
        seen << dialog.lblHeading->text() << QString::number(dialog.isVisible());
        // btnR1 is OK in an OK set; the click ends the warning's loop so the outer ShowMsgDlg
        // returns.
        QTest::mouseClick(dialog.btnR1, Qt::LeftButton); // "OK"
    });
    const int warningAnswer = ShowMsgDlg(&dialog, mkWarning, MsgHeightSmall, true,
                                         QStringLiteral("Required Font Missing"),
                                         QStringLiteral("A font is missing."), mbOK);
    QCOMPARE(warningAnswer, mrOk);
    QCOMPARE(questionAnswer, mrNo);
    QCOMPARE(seen, (QStringList{"Required Font Missing", "Windows Log off/Shutdown", "Shut down?",
                                "Required Font Missing", "1"}));
    QVERIFY(!dialog.isVisible());
    // Free again: the next message uses the one dialog itself.
    THookGuard guard([&](TfrmMsgDlg& d) { return &d == &dialog ? 42 : 0; });
    QCOMPARE(ShowSmall(dialog, mbOK), 42);
}

// The box is transient for the window it belongs to (an open modal dialog
// before the main window), centred on it, and opens at the same place every
// time; with no window showing it stands alone.
void TestDlgMsg::ownedByTheWindowItBelongsTo() {
    TfrmMsgDlg dialog;
    QWindow* owner = nullptr;
    QRect place;
    // Records the owner window and geometry the dialog has been given at the point where it would
    // open.
    THookGuard guard([&](TfrmMsgDlg& d) {
        owner = d.windowHandle()->transientParent();
        place = d.geometry();
        return 1;
    });

    ShowSmall(dialog, mbOK);
    // With no other window shown the dialog has no transient parent.
    QCOMPARE(owner, nullptr);

    QMainWindow main;
    main.setGeometry(40, 60, 500, 420);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    ShowSmall(dialog, mbOK);
    QCOMPARE(owner, main.windowHandle());
    // Centred within one pixel, which leaves room for rounding when halving odd size differences.
    QVERIFY((place.center() - main.geometry().center()).manhattanLength() <= 1);
    auto const first = place;
    ShowSmall(dialog, mbOK);
    // A second call gives the very same geometry, not a shifted one.
    QCOMPARE(place, first);

    QDialog modal(&main);
    modal.setModal(true);
    modal.resize(200, 100);
    modal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&modal));
    ShowSmall(dialog, mbOK);
    // An open modal dialog is taken as owner ahead of the main window.
    QCOMPARE(owner, modal.windowHandle());
    QVERIFY((place.center() - modal.geometry().center()).manhattanLength() <= 1);
}

// QTEST_MAIN builds a full QApplication, which the widgets and the modal loops need.
QTEST_MAIN(TestDlgMsg)
#include "test_DlgMsg.moc"
