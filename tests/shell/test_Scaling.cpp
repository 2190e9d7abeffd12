// The program on dense screens: pictures come in a finer drawing read only
// where the screen asks for it, and at the scale factor this test runs at
// (QT_SCALE_FACTOR, set by CTest) every text fits the control that shows it.
#include "ConfigFolder.h"
#include "EveryWindow.h"
#include "core/Clock.h"
#include "core/Language.h"
#include "news/TfrmNews.h"
#include "notices/SightingQuestion.h"
#include "platform/FontSubstitutes.h"
#include "platform/Tray.h"
#include "settings/TfrmMorePrefsDlg.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/Application.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmMonthStartsDlg.h"
#include "shell/TfrmNoticeDlg.h"
#include "shell/TfrmWaitDlg.h"
#include "widgets/DlgMsg.h"
#include "widgets/ScaledPicture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Draws Text as a label does, laid out in Room but unclipped, on the device
// pixels of the given ratio; returns the bounds, in the control's
// coordinates, of the ink that falls outside the control's Bounds (empty when
// none does). Ink is what the eye sees cut off: a letter's blank side bearing
// may pass the edge unseen, an italic or bold overhang may not.
QRect InkOutside(const QFont& Font, QRect Bounds, QRect Room, int Flags, const QString& Text,
                 qreal Ratio) {
    constexpr int Pad = 16;
    QImage image((Bounds.size() + QSize(2 * Pad, 2 * Pad)) * Ratio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(Font);
    painter.setPen(Qt::black);
    QPoint const origin(Pad, Pad);
    painter.drawText(Room.translated(origin), Flags, Text);
    painter.end();
    QRect const inside(origin * Ratio, Bounds.size() * Ratio);
    QRect outside;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            // Faint anti-aliasing at the edge is not a cut letter.
            if (qAlpha(image.pixel(x, y)) > 96 && !inside.contains(x, y))
                outside |= QRect(x, y, 1, 1);
    if (outside.isEmpty())
        return {};
    return QRect(outside.topLeft() / Ratio - origin, outside.size() / Ratio);
}

// The texts of Window that do not fit their controls, as "name: text".
QStringList CutTexts(QWidget& Window) {
    QStringList cut;
    auto const report = [&cut](const QWidget* Control, const QString& Text, QRect Ink,
                               QRect Bounds) {
        cut << QStringLiteral("%1 \"%2\": ink at (%3, %4) %5 x %6 leaves the control's "
                              "%7 x %8")
                   .arg(Control->objectName(), Text)
                   .arg(Ink.x())
                   .arg(Ink.y())
                   .arg(Ink.width())
                   .arg(Ink.height())
                   .arg(Bounds.width())
                   .arg(Bounds.height());
    };
    // A control that reaches past its window's edge is cut off by the
    // window, whatever room it has itself.
    auto const leavesTheWindow = [&Window, &report](const QWidget* Control, const QString& Text) {
        QRect const placed(Control->mapTo(&Window, QPoint()), Control->size());
        if (Window.rect().contains(placed))
            return false;
        report(Control, Text, placed, Window.rect());
        return true;
    };
    // A list elides the items it has no room for.
    for (auto* list : Window.findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(&Window))
            continue;
        for (int i = 0; i < list->count(); ++i) {
            auto* item = list->item(i);
            QStyleOptionViewItem option;
            option.initFrom(list);
            // The row's width is the list's, whatever the item's rectangle says.
            option.rect = list->visualItemRect(item);
            option.rect.setLeft(0);
            option.rect.setWidth(list->viewport()->width());
            option.features = QStyleOptionViewItem::HasDisplay;
            if (item->flags() & Qt::ItemIsUserCheckable)
                option.features |= QStyleOptionViewItem::HasCheckIndicator;
            option.font = list->font();
            option.fontMetrics = QFontMetrics(list->font());
            // As the style lays the row out: the check box in a margin on
            // either side, then the text within a margin of its own.
            auto const* style = list->style();
            auto const margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            auto const check =
                style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
            auto room = option.rect.width() - 2 * margin;
            if (check.isValid())
                room -= check.width() + 2 * margin;
            QSize const need(option.fontMetrics.horizontalAdvance(item->text()),
                             option.rect.height());
            if (need.width() > room)
                report(list, item->text(), QRect(QPoint(), need),
                       QRect(0, 0, room, option.rect.height()));
        }
    }
    for (auto* label : Window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&Window) || label->text().isEmpty() ||
            leavesTheWindow(label, label->text()))
            continue;
        auto const room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                         -label->margin(), -label->margin());
        // The "&" of a label's mnemonic takes no room; its underline is
        // drawn where the style draws one.
        auto const mnemonic =
            !label->buddy() ? 0
            : label->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, label)
                ? Qt::TextShowMnemonic
                : Qt::TextHideMnemonic;
        auto const flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment()) |
                           (label->wordWrap() ? Qt::TextWordWrap : 0) | mnemonic;
        auto const ink = InkOutside(label->font(), label->rect(), room, int(flags), label->text(),
                                    label->devicePixelRatioF());
        if (!ink.isEmpty())
            report(label, label->text(), ink, label->rect());
    }
    for (auto* button : Window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&Window) || button->text().isEmpty() ||
            leavesTheWindow(button, button->text()))
            continue;
        // Check boxes and radio buttons draw their mark before the text.
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            if (button->sizeHint().width() > button->width())
                report(button, button->text(), QRect(QPoint(), button->sizeHint()), button->rect());
            continue;
        }
        QFontMetrics const metrics(button->font());
        QSize const need(metrics.size(Qt::TextShowMnemonic, button->text()).width(),
                         metrics.height());
        if (need.width() > button->width() - 4 || need.height() > button->height())
            report(button, button->text(), QRect(QPoint(), need), button->rect());
    }
    return cut;
}

} // namespace

// The words of the Arabic script in Text, each drawn in Font, that take
// their letters from more than one font (and so fall apart on screen).
QStringList WordsInPieces(const QString& Text, const QFont& Font) {
    QStringList broken;
    QString word;
    auto const check = [&] {
        if (word.size() > 1) {
            QTextLayout layout(word, Font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            if (layout.glyphRuns().size() > 1)
                broken << word;
        }
        word.clear();
    };
    for (auto const c : Text) {
        if (c.script() == QChar::Script_Arabic && c.isLetter())
            word += c;
        else
            check();
    }
    check();
    return broken;
}

class TestScaling : public QObject {
    Q_OBJECT

    TConfigFolder Config;

private slots:
    // In every language of the Arabic script each word comes from one font,
    // also in windows made before the language was chosen: a family that
    // lacks some of its letters (DejaVu Sans has no Urdu ہ or ے) gives way
    // to one that has them all, and the windows measure their texts anew.
    void wordsInOneFont_data() {
        QTest::addColumn<QString>("language");
        for (auto const* language : {"ar", "fa", "ur"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void wordsInOneFont() {
        QFETCH(QString, language);
        Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n");
        ApplyInterfaceLanguage({QStringLiteral("en"), TDigits::AsLanguage, 0});
        TEveryWindow all;
        // Open while the language changes, as it is when the Language page
        // applies its choice: no showing measures it again.
        all.Main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&all.Main));
        Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n[Language]\nLanguage=" +
                             language.toLatin1() + "\n");
        ApplyInterfaceLanguage({language, TDigits::AsLanguage, 0});
        QCoreApplication::sendPostedEvents(); // the windows' change of language
        QStringList broken;
        for (auto* window : all.Windows()) {
            for (auto* label : window->findChildren<QLabel*>())
                for (auto const& word : WordsInPieces(label->text(), label->font()))
                    broken << label->objectName() + ": " + word;
            for (auto* button : window->findChildren<QAbstractButton*>())
                for (auto const& word : WordsInPieces(button->text(), button->font()))
                    broken << button->objectName() + ": " + word;
        }
        // The main window measured again in the fonts of the new language,
        // and of English after it: nothing cut off either way.
        auto const measure = [&](const QString& When) {
            for (auto const& text : CutTexts(all.Main))
                broken << all.Main.objectName() + When + ": " + text;
        };
        measure(QString());
        ApplyInterfaceLanguage({QStringLiteral("en"), TDigits::AsLanguage, 0});
        QCoreApplication::sendPostedEvents();
        measure(QStringLiteral(" (back in English)"));
        {
            // And a window made in the language, then shown in English.
            ApplyInterfaceLanguage({language, TDigits::AsLanguage, 0});
            TfrmNews news;
            TfrmMain main(&news, CalendarInForce);
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n");
            ApplyInterfaceLanguage({QStringLiteral("en"), TDigits::AsLanguage, 0});
            QCoreApplication::sendPostedEvents();
            // A one-line label narrower than its text is cut off, however
            // its ink lies.
            for (auto* label : main.findChildren<QLabel*>())
                if (label->isVisibleTo(&main) && !label->wordWrap() &&
                    label->width() < label->sizeHint().width())
                    broken << QStringLiteral("made in the language, then English: %1 \"%2\" %3 "
                                             "wide for %4")
                                  .arg(label->objectName(), label->text())
                                  .arg(label->width())
                                  .arg(label->sizeHint().width());
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(", ")));
    }

    void initTestCase() {
        Config.Use();
        Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n");
        // A fixed day: March 2024 holds holy days with pictures.
        SetClockSource([] { return QDateTime(QDate(2024, 3, 20), QTime(12, 0)); });
        SetSystemTrayAvailableSource([] { return true; });
        SetMsgDlgHook([](TfrmMsgDlg&) { return mrOk; });
        RegisterFontSubstitutes();
    }

    void cleanupTestCase() {
        SetMsgDlgHook({});
        SetClockSource({});
        SetSystemTrayAvailableSource({});
    }

    // Every picture has a finer drawing: twice the pixels for the same size
    // on screen, and drawn anew rather than the small one blown up.
    void finerDrawings_data() {
        QTest::addColumn<QString>("path");
        for (auto const* name :
             {"bitmaps/BMP_NEW_YEAR", "bitmaps/BMP_MOON3", "bitmaps/BMP_MOON2",
              "bitmaps/BMP_BIRTHDAY", "bitmaps/BMP_QUR'AN", "bitmaps/BMP_HAJJ", "news/NewsTorchLit",
              "news/NewsSheet", "news/NewsGlobe", "news/NewsTorchUnlit", "schemes/Green",
              "schemes/Gold", "schemes/Aqua", "schemes/Blue", "schemes/Purple", "schemes/Silver",
              "shell/AboutBanner"})
            QTest::newRow(name) << QStringLiteral(":/%1.png").arg(QLatin1String(name));
    }
    void finerDrawings() {
        QFETCH(QString, path);
        QImage const plain(path);
        QVERIFY(!plain.isNull());
        auto const ordinary = LoadScaledImage(path, 1.0);
        QCOMPARE(ordinary.devicePixelRatio(), 1.0);
        QCOMPARE(ordinary, plain);
        for (qreal ratio : {1.25, 1.5, 2.0}) {
            auto const finer = LoadScaledImage(path, ratio);
            QCOMPARE(finer.devicePixelRatio(), 2.0);
            QCOMPARE(finer.size(), plain.size() * 2);
            QCOMPARE(finer.deviceIndependentSize(), QSizeF(plain.size()));
        }
        auto const finer = LoadScaledImage(path, 2.0).convertToFormat(QImage::Format_ARGB32);
        auto blownUp = plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
        blownUp.setDevicePixelRatio(2.0);
        QVERIFY2(finer != blownUp, "the finer drawing is the small one blown up");
    }

    void missingFinerDrawingFallsBack() {
        auto const image = LoadScaledImage(QStringLiteral(":/icons/hicolor/16x16/apps/"
                                                          "io.github.moonleaf.Moonleaf.png"),
                                           2.0);
        QCOMPARE(image.size(), QSize(16, 16));
        QCOMPARE(image.devicePixelRatio(), 1.0);
    }

    // At this scale factor nothing is cut off, in English and in every
    // finished translation: fonts grow by whole device pixels, so a text
    // that just fits at one scale can overflow at another, and a translated
    // text may be longer than the English one.
    void textsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (auto const& language : QStringLiteral(MOONLEAF_COMPLETE_LANGUAGES).split(';'))
            QTest::newRow(qPrintable(language)) << language;
    }
    void textsFit() {
        QFETCH(QString, language);
        // The language of the settings file, which the main window applies.
        Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n[Language]\nLanguage=" +
                             language.toLatin1() + "\n");
        ApplyInterfaceLanguage({language, TDigits::AsLanguage, 0});
        TEveryWindow all;
        QStringList cut;
        for (auto* window : all.Windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // The general options' items are made as the dialog opens.
            if (window == &all.Prefs)
                all.Prefs.LoadControls(Settings);
            for (auto const& text : CutTexts(*window))
                cut << window->objectName() + ": " + text;
            // A text its translator broke into lines keeps those lines: one
            // wrapped again within them leaves a word or two on a line
            // of its own.
            for (auto* label : window->findChildren<QLabel*>())
                if (label->isVisibleTo(window) && label->wordWrap() &&
                    label->text().contains(QLatin1Char('\n')) &&
                    label->heightForWidth(label->width()) >
                        label->fontMetrics().lineSpacing() *
                            (label->text().count(QLatin1Char('\n')) + 1) +
                            label->contentsMargins().top() + label->contentsMargins().bottom())
                    cut << window->objectName() + ": lines wrapped again: " + label->text();
            window->hide();
        }
        // The messages the program shows in its own dialog.
        SetMsgDlgHook([&cut](TfrmMsgDlg& Dialog) {
            Dialog.show();
            for (auto const& text : CutTexts(Dialog))
                cut << Dialog.objectName() + ": " + text;
            Dialog.hide();
            return mrNo;
        });
        TfrmMain::AppEventsException(QStringLiteral(
            "Unable to write to /home/user/.config/Moonleaf.ini: Permission denied"));
        all.Main.QueryEndSession();
        SetMsgDlgHook([](TfrmMsgDlg&) { return mrOk; });
        QCOMPARE(LanguageInForce(), language);
        Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n");
        ApplyInterfaceLanguage({QStringLiteral("en"), TDigits::AsLanguage, 0});
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }
};

QTEST_MAIN(TestScaling)
#include "test_Scaling.moc"
