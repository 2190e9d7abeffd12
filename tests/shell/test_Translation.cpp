// Every text a user can see goes through the translation: with a
// translator that wraps every text in ⟦…⟧, every window, dialog, menu,
// message and the tray tip is walked, and no letter may stand outside a
// wrapped text.
#include "ConfigFolder.h"
#include "calendar_view/EDateTimeError.h"
#include "calendar_view/TK9VStringGrid.h"
#include "calendar_view/TK9VZodirOdoendar.h"
#include "core/Clock.h"
#include "news/TfrmNews.h"
#include "notices/SightingQuestion.h"
#include "platform/MessageBox.h"
#include "platform/Tray.h"
#include "settings/TfrmMorePrefsDlg.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/Application.h"
#include "shell/Forms.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmMonthStartsDlg.h"
#include "shell/TfrmNoticeDlg.h"
#include "shell/TfrmWaitDlg.h"
#include "widgets/DlgMsg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Wraps every text it is asked for.
class TWrapTranslator : public QTranslator {
public:
    QString translate(const char*, const char* Source, const char*, int) const override {
        return QStringLiteral("⟦") + QString::fromUtf8(Source) + QStringLiteral("⟧");
    }
    bool isEmpty() const override { return false; }
};

// What is left of Text once every wrapped part (nested ones included) is
// taken out: it must hold no letter.
bool Unwrapped(const QString& Text) {
    static QRegularExpression const innermost(QStringLiteral("⟦[^⟦⟧]*⟧"));
    QString rest = Text;
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(innermost);
    }
    return std::any_of(rest.begin(), rest.end(), [](QChar C) { return C.isLetter(); });
}

// Texts that are not the program's words: the product's title line and
// the publisher's address, and the languages, each in its own name.
bool NotTranslated(const QObject* Owner) {
    static QStringList const names = {QStringLiteral("lblMoonleaf"),
                                      QStringLiteral("lblURLOrvanta"),
                                      QStringLiteral("cbxLanguage")};
    return names.contains(Owner->objectName());
}

void Check(QStringList& Found, const QObject* Owner, const QString& What, const QString& Text) {
    // A control its window hides (a message box's unused buttons) shows nothing.
    auto const* widget = qobject_cast<const QWidget*>(Owner);
    if (widget && !widget->isWindow() && !widget->isVisibleTo(widget->window()))
        return;
    if (!NotTranslated(Owner) && Unwrapped(Text))
        Found << QStringLiteral("%1 %2: %3").arg(Owner->objectName(), What, Text);
}

// Every text of a window and of its menus.
void CheckWindow(QStringList& Found, QWidget* Window) {
    // The product's name, which a window may bear as its title, is a name.
    if (Window->windowTitle() != QLatin1String(ApplicationTitle))
        Check(Found, Window, QStringLiteral("title"), Window->windowTitle());
    for (auto* label : Window->findChildren<QLabel*>())
        Check(Found, label, QStringLiteral("text"), label->text());
    for (auto* button : Window->findChildren<QAbstractButton*>())
        Check(Found, button, QStringLiteral("text"), button->text());
    for (auto* box : Window->findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i)
            Check(Found, box, QStringLiteral("item"), box->itemText(i));
    for (auto* tabs : Window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            Check(Found, tabs, QStringLiteral("tab"), tabs->tabText(i));
    for (auto* tree : Window->findChildren<QTreeWidget*>())
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            Check(Found, tree, QStringLiteral("node"), tree->topLevelItem(i)->text(0));
    for (auto* grid : Window->findChildren<TK9VStringGrid*>())
        for (int c = 0; c < grid->ColCount(); ++c)
            Check(Found, grid, QStringLiteral("heading"), grid->Cell(c, 0));
    // What a screen reader says where the eye reads a swatch, a heading or
    // the painted legend.
    for (auto* control : Window->findChildren<QWidget*>()) {
        if (!control->accessibleName().isEmpty())
            Check(Found, control, QStringLiteral("accessible name"), control->accessibleName());
        if (!control->accessibleDescription().isEmpty())
            Check(Found, control, QStringLiteral("accessible description"),
                  control->accessibleDescription());
    }
    QList<QMenu*> menus = Window->findChildren<QMenu*>();
    for (auto* menu : menus) {
        Check(Found, menu, QStringLiteral("title"), menu->title());
        for (auto* action : menu->actions())
            if (!action->isSeparator())
                Check(Found, action, QStringLiteral("item"), action->text());
    }
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT
    TConfigFolder Config;
    TWrapTranslator Wrap;
    TfrmNews* News = nullptr;

private slots:
    void initTestCase() {
        Config.Use();
        Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\nHijriOffSet=-1\n");
        // A holy day, so that the tip names it.
        SetClockSource([] { return QDateTime(QDate(2024, 3, 12), QTime(12, 0)); });
        SetSystemTrayAvailableSource([] { return true; });
        SetMsgDlgHook([](TfrmMsgDlg&) { return mrOk; });
        // Nothing listens there: an update ends with the window's own node.
        qputenv("MOONLEAF_NEWS_SERVER", "127.0.0.1:1");
        CreateMainForms();
        CreateDialogs();
        QVERIFY(frmMain && frmPrefsDlg);
        News = new TfrmNews();
        QCoreApplication::installTranslator(&Wrap);
    }

    void cleanupTestCase() {
        QCoreApplication::removeTranslator(&Wrap);
        delete News;
        DestroyForms();
        SetMsgDlgHook({});
        SetClockSource({});
        SetSystemTrayAvailableSource({});
    }

    void everyWindow() {
        // The news window's own nodes, as an update without a server leaves them.
        News->show();
        News->findChild<QAbstractButton*>(QStringLiteral("btnUpdate"))->click();
        auto* tree = News->findChild<QTreeWidget*>(QStringLiteral("trvNews"));
        QTRY_VERIFY_WITH_TIMEOUT(tree->topLevelItemCount() > 0, 10000);
        frmMain->Lunex->SelectDay(12);
        frmMain->tmrHintTimer();
        auto* more = frmPrefsDlg->MorePreferences();
        QStringList found;
        // The month starts list is modal: looked at while it is open.
        QTimer::singleShot(0, [&found] {
            auto* starts = frmMain->findChild<TfrmMonthStartsDlg*>();
            if (!starts) {
                found << QStringLiteral("no month starts list");
                return;
            }
            CheckWindow(found, starts);
            starts->reject();
        });
        frmMain->MonthStarts1->trigger();
        for (QWidget* window : std::initializer_list<QWidget*>{
                 frmMain, News, frmAboutDlg, frmHijriSelectDlg, frmWaitDlg, frmPrefsDlg, more})
            CheckWindow(found, window);
        // The evening's question in the program's own window, and a place
        // the Calendar page refuses.
        TSightingQuestion question;
        question.Month = {1447, 8};
        question.IfSeen = {1447, 9, TDatePack{18, 2, 2026}};
        question.IfNotSeen = {1447, 9, TDatePack{19, 2, 2026}};
        TfrmNoticeDlg notice;
        notice.ShowNotice(SightingQuestionText(), SightingBodyText(question),
                          {{QStringLiteral("yes"), SightingYesText(question)},
                           {QStringLiteral("no"), SightingNoText(question)},
                           {QStringLiteral("later"), SightingLaterText()}});
        CheckWindow(found, &notice);
        for (auto const& typed : {QString(), QStringLiteral("x"), QStringLiteral("95,0")}) {
            TPlace place;
            QString error;
            QVERIFY(!ParsePlace(typed, place, error));
            Check(found, &notice, QStringLiteral("place refused"), error);
        }
        Check(found, frmMain, QStringLiteral("tray tip"), frmMain->TipText());
        Check(found, frmMain, QStringLiteral("day"), frmMain->lblDescr->text());
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        QVERIFY(!frmMain->TipText().isEmpty());
    }

    // Every message the program shows in its own dialog.
    void everyMessage() {
        QStringList found;
        SetMsgDlgHook([&found](TfrmMsgDlg& Dialog) {
            CheckWindow(found, &Dialog);
            return mrNo;
        });
        TfrmMain::AppEventsException(QStringLiteral("⟦an error's own text⟧"));
        QVERIFY(!frmMain->QueryEndSession());
        // A page before the calendar's first: the refusal, in the error box.
        try {
            frmMain->Lunex->ShowMonth(1799, 12);
            found << QStringLiteral("a page of 1799 was shown");
        } catch (const EDateTimeError& Error) {
            TfrmMain::AppEventsException(QString::fromStdString(Error.what()));
        }
        SetMsgDlgHook([](TfrmMsgDlg&) { return mrOk; });
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

QTEST_MAIN(TestTranslation)
#include "test_Translation.moc"
