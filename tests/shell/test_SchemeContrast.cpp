// Every text and focus mark of the windows, measured in their rendered
// pixels on every colour scheme.

#include "ConfigFolder.h"
#include "calendar_view/TK9VStringGrid.h"
#include "calendar_view/TK9VZodirOdoendar.h"
#include "core/Clock.h"
#include "core/SettingsFile.h"
#include "news/TfrmNews.h"
#include "platform/FontSubstitutes.h"
#include "platform/Tray.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/Application.h"
#include "shell/TfrmMain.h"
#include "widgets/Contrast.h"
#include "widgets/DlgMsg.h"
#include "widgets/Schemes.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VTreeView.h"
#include "widgets/TK9VURLLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QtTest>
#include <map>
#include <memory>
#include <optional>

namespace {

// Distance is measured per channel, so a pixel counts as glyph core only when each of its red,
// green and blue lies within 48 of the seed colour that MeasureText picks or of the nominal colour
// in MeasureOnPicture.
constexpr int InkTolerance = 48; // a glyph's core pixel lies this near its colour in every channel
// A pixel within 96 of the nominal colour in every channel may be text, so a text drawn darker or
// lighter than its nominal colour is still found. Pixels farther away than that are taken as fill.
constexpr int ShadeTolerance = 96; // a text's colour, taken darker or lighter to be read
// RingDistance is used as a square box: a pixel up to 2 pixels away in x and y from any glyph
// pixel, diagonals included, counts as lying behind the label.
constexpr int RingDistance = 2;    // what lies this near a glyph is behind it
// Check reports "not found" below this count instead of a ratio, since a handful of matching
// pixels can come from noise or anti-aliasing.
constexpr int LeastCore = 8;       // fewer core pixels: the text was not found at all
constexpr int MarkChange = 24;     // a pixel changed by the focus when a channel moved this far

// SchemeNames is indexed by the scheme number passed to UseScheme, so its order must follow the
// program's scheme indices up to SchemeCount.
const char* const SchemeNames[] = {"Green", "Gold", "Aqua", "Blue", "Purple", "Silver"};

// Distance is the largest of the three channel differences, with alpha ignored. For example,
// (10,200,30) against (40,180,30) gives max(30,20,0) = 30.
int Distance(QRgb A, QRgb B) {
    return std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
                     std::abs(qBlue(A) - qBlue(B))});
}

// TMeasured holds one measurement. Core counts the pixels that matched; when it stays 0, Ratio
// stays 0 too and Check reports the part as not found.
struct TMeasured {
    double Ratio = 0;
    QColor Ink, Behind;
    int Core = 0;
};

// Commonest returns the key with the highest count. On a tie it returns the first such key in map
// order, which is the lowest QRgb value. The map must not be empty, because the result of
// max_element is dereferenced.
template <typename TCount> QRgb Commonest(const std::map<QRgb, TCount>& Counts) {
    return std::max_element(Counts.begin(), Counts.end(),
                            [](auto& A, auto& B) { return A.second < B.second; })
        ->first;
}

// A text on a plain fill: its ink is the commonest colour of its glyphs'
// cores, the pixels near the one that stands out most from the fill among
// those near the nominal colour (a colour taken darker or lighter to be
// read is still found); the fill is the commonest colour of the others.
TMeasured MeasureText(const QImage& Source, const QRect& Area, const QColor& Nominal) {
    // Converting to RGB32 makes every pixel opaque, so the QRgb values used as map keys compare
    // equal for equal colours.
    const QImage image = Source.convertToFormat(QImage::Format_RGB32);
    // The area is clipped to the image, so a rectangle reaching past the grab is measured only
    // where pixels exist.
    const QRect area = Area & image.rect();
    std::map<QRgb, int> fills;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Distance(image.pixel(x, y), Nominal.rgb()) > ShadeTolerance)
                ++fills[image.pixel(x, y)];
    TMeasured result;
    // Every pixel lies near the nominal colour, so there is no fill. The result is returned with
    // Core 0.
    if (fills.empty())
        return result;
    result.Behind = QColor(Commonest(fills));
    // The seed is the near-nominal pixel that contrasts most with the fill. This picks a glyph's
    // solid core over its blended edges, which sit between ink and fill.
    std::optional<QRgb> seed;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            auto const pixel = image.pixel(x, y);
            if (Distance(pixel, Nominal.rgb()) <= ShadeTolerance &&
                (!seed || ContrastRatio(QColor(pixel), result.Behind) >
                              ContrastRatio(QColor(*seed), result.Behind)))
                seed = pixel;
        }
    // No pixel lies near the nominal colour, which means the text is absent.
    if (!seed)
        return result;
    // The seed pixel is within 0 of itself, so this map always has at least one entry when
    // Commonest reads it.
    std::map<QRgb, int> inks;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Distance(image.pixel(x, y), *seed) <= InkTolerance) {
                ++inks[image.pixel(x, y)];
                ++result.Core;
            }
    result.Ink = QColor(Commonest(inks));
    result.Ratio = ContrastRatio(result.Ink, result.Behind);
    return result;
}

// A label over a picture: its glyphs are every pixel that changes with the
// label's text colour, soft edges included; what lies behind them is every
// pixel within RingDistance of a glyph, and the worst of those counts. A halo
// counts where it lies there, and nowhere else.
TMeasured MeasureOnPicture(QWidget* Ancestor, QWidget* Label, const QColor& Nominal) {
    // The label is drawn twice, once as it is and once in magenta. Pixels that differ between the
    // two renders are the label's own glyphs, soft edges included, however the picture behind them
    // looks.
    const QImage image = Ancestor->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette kept = Label->palette();
    QPalette probe = kept;
    probe.setColor(QPalette::WindowText, QColor(255, 0, 255));
    Label->setPalette(probe);
    const QImage probed = Ancestor->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The palette is put back before anything is measured, so the window and later checks see the
    // label's real colour.
    Label->setPalette(kept);

    const QRect area = QRect(Label->mapTo(Ancestor, QPoint(0, 0)), Label->size()) & image.rect();
    auto const glyph = [&](int X, int Y) {
        // Only pixels inside the label's rectangle can be glyphs. This also keeps the ring lookups
        // below from reading past the label.
        return area.contains(X, Y) && image.pixel(X, Y) != probed.pixel(X, Y);
    };
    std::map<QRgb, int> inks;
    TMeasured result;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (glyph(x, y) && Distance(image.pixel(x, y), Nominal.rgb()) <= InkTolerance) {
                ++inks[image.pixel(x, y)];
                ++result.Core;
            }
    if (inks.empty())
        return result;
    result.Ink = QColor(Commonest(inks));
    // The ratio starts at 21 and is lowered by each ring pixel that contrasts less with the ink.
    // The worst neighbour therefore sets the result, and Behind stays unset if no pixel lies in
    // the ring.
    result.Ratio = 21;
    auto const nearGlyph = [&](int X, int Y) {
        for (int dy = -RingDistance; dy <= RingDistance; ++dy)
            for (int dx = -RingDistance; dx <= RingDistance; ++dx)
                if (glyph(X + dx, Y + dy))
                    return true;
        return false;
    };
    const QRect around =
        area.adjusted(-RingDistance, -RingDistance, RingDistance, RingDistance) & image.rect();
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            // Each pixel in the ring is tested against up to 25 neighbours, so the cost grows with
            // the area times that box.
            if (glyph(x, y) || !nearGlyph(x, y))
                continue;
            auto const ratio = ContrastRatio(result.Ink, QColor(image.pixel(x, y)));
            if (ratio < result.Ratio) {
                result.Ratio = ratio;
                result.Behind = QColor(image.pixel(x, y));
            }
        }
    return result;
}

// A focus mark is what the focus changes: its commonest new colour against
// what the same pixels showed without the focus.
TMeasured MeasureMark(const QImage& Without, const QImage& With) {
    // Both images must be the same size. The loops use the size of the focused image to index the
    // unfocused one.
    const QImage before = Without.convertToFormat(QImage::Format_RGB32);
    const QImage after = With.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> marks;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (Distance(before.pixel(x, y), after.pixel(x, y)) > MarkChange)
                ++marks[after.pixel(x, y)];
    TMeasured result;
    if (marks.empty())
        return result;
    // The mark's colour is the commonest new colour. Pixels that changed to any other colour are
    // ignored in the second pass.
    auto const mark = Commonest(marks);
    result.Ink = QColor(mark);
    result.Ratio = 21;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) == mark &&
                Distance(before.pixel(x, y), after.pixel(x, y)) > MarkChange) {
                ++result.Core;
                // Each mark pixel is compared with what that same pixel showed before the focus,
                // and the lowest ratio is kept.
                auto const ratio = ContrastRatio(result.Ink, QColor(before.pixel(x, y)));
                if (ratio < result.Ratio) {
                    result.Ratio = ratio;
                    result.Behind = QColor(before.pixel(x, y));
                }
            }
    return result;
}

QImage Grab(QWidget* Widget) {
    return Widget->grab().toImage();
}

// A widget's rectangle in the image of one of its ancestors.
QRect In(const QWidget* Ancestor, const QWidget* Widget) {
    // mapTo places the widget's top-left corner in the ancestor's coordinates, which matches the
    // pixel coordinates of that ancestor's grab.
    return QRect(Widget->mapTo(Ancestor, QPoint(0, 0)), Widget->size());
}

} // namespace

class TestSchemeContrast : public QObject {
    Q_OBJECT

    TConfigFolder Config;
    std::unique_ptr<TfrmNews> News;
    std::unique_ptr<TfrmMain> Main;
    // Check collects failures here instead of failing at once, so one test function reports every
    // scheme and part that fell short. The cleanup function then fails the test with the whole
    // list.
    QStringList Failures;
    // Table keeps every measured ratio, passing or not, and cleanupTestCase prints it at the end.
    QStringList Table;

    void Check(const QString& Scheme, const QString& Part, const TMeasured& M, double Least) {
        Table << QStringLiteral("%1 %2: %3").arg(Scheme, Part).arg(M.Ratio, 0, 'f', 2);
        // A part that was not found is reported as such, whatever its ratio.
        if (M.Core < LeastCore)
            Failures << QStringLiteral("%1, %2: not found").arg(Scheme, Part);
        else if (M.Ratio < Least)
            Failures << QStringLiteral("%1, %2: %3 on %4 is %5:1")
                            .arg(Scheme, Part, M.Ink.name(), M.Behind.name())
                            .arg(M.Ratio, 0, 'f', 2);
    }

    void UseScheme(int Index) {
        // UseScheme applies a copy of Settings with both the colour scheme and the word highlight
        // set to the same index.
        auto s = Settings;
        s.ColorScheme = uint8_t(Index);
        s.ColorWordHL = uint8_t(Index);
        Main->ApplyPreferences(s);
    }

private slots:
    void initTestCase() {
        // Maximise=0 makes the main window show at once rather than start in the tray, so it can
        // be grabbed.
        Config.Use();
        Config.WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n");
        // The news server is pointed at port 1 on this machine so that no connection attempt
        // reaches a real server.
        qputenv("MOONLEAF_NEWS_SERVER", "127.0.0.1:1");
        // A fixed page: March 2024.
        SetClockSource([] { return QDateTime(QDate(2024, 3, 20), QTime(12, 0)); });
        SetSystemTrayAvailableSource([] { return true; });
        // Any message dialog is answered with OK without being shown, so nothing blocks the grabs.
        SetMsgDlgHook([](TfrmMsgDlg&) { return mrOk; });
        // The substitutes are registered before any window is built, so the windows draw with the
        // fonts that replace missing families.
        RegisterFontSubstitutes();
        News = std::make_unique<TfrmNews>();
        Main = std::make_unique<TfrmMain>(News.get(), CalendarInForce);
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main.get()));
    }

    void cleanupTestCase() {
        // Main was given News's pointer, so Main is destroyed first.
        Main.reset();
        News.reset();
        SetMsgDlgHook({});
        SetClockSource({});
        SetSystemTrayAvailableSource({});
        qInfo().noquote() << Table.join(QLatin1Char('\n'));
    }

    void cleanup() {
        // Failures is emptied before the check, so failures from one test function never carry
        // into the next.
        auto const failures = std::exchange(Failures, {});
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
    }

    // The texts of the main window on its scheme panel, over black and in the grid.
    void mainWindowTexts() {
        auto* grid = Main->Lunex->grdMain;
        auto* client = Main->centralWidget();
        struct TRow {
            const char* Part;
            QWidget* Widget;
            QColor Nominal;
        };
        auto* lunex = Main->Lunex;
        auto const label = [&](const char* Name) {
            return Main->findChild<QWidget*>(QLatin1String(Name));
        };
        const TRow rows[] = {
            {"title", label("lblMoonleaf"), Qt::white},
            {"publisher's link", label("lblURLOrvanta"), QColor(192, 192, 192)},
            {"Go button", Main->K9VButton1, QColor(TK9VButton::CaptionColor)},
            {"Gregorian month", lunex->lblGreg, Qt::white},
            {"Hijri months", lunex->lblIslam, Qt::white},
            {"page button", lunex->btnPrev, QColor(TK9VButton::CaptionColor)},
        };
        for (int scheme = 0; scheme < SchemeCount; ++scheme) {
            UseScheme(scheme);
            // The grid is painted before the click because a cell gets its date only when first
            // painted. A click on an unpainted cell would choose nothing.
            grid->grab(); // cells get their dates when first painted
            // The 6th is chosen, which also writes the description line; it is
            // no holy day, whose picture would stand over the digits.
            QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(3, 2).center());
            QVERIFY(!Main->lblDescr->text().isEmpty());
            Check(SchemeNames[scheme], "description line",
                  MeasureOnPicture(client, Main->lblDescr, Qt::white), TextContrast);
            // One grab of the client area serves every row, since none of them changes between the
            // measurements.
            const QImage window = Grab(client);
            for (auto const& row : rows)
                Check(SchemeNames[scheme], row.Part,
                      MeasureText(window, In(client, row.Widget), row.Nominal), TextContrast);

            const QImage cells = Grab(grid);
            // CellRect is in the grid's content coordinates. The grab includes the frame, so each
            // rectangle is shifted by the content's top-left corner.
            auto const at = grid->contentsRect().topLeft();
            // Cell (1, 2) is an ordinary day that is not chosen, while (3, 2) is the chosen one.
            // Each is measured once for its Gregorian number and once for its Hijri number.
            auto const plain = grid->CellRect(1, 2).translated(at);
            auto const chosen = grid->CellRect(3, 2).translated(at);
            auto const header = grid->CellRect(0, 0).translated(at);
            // The legend spans the full width from just below the last row of cells to the bottom
            // of the grab.
            auto const legend =
                QRect(QPoint(0, grid->CellRect(0, grid->RowCount() - 1).bottom() + at.y() + 1),
                      cells.rect().bottomRight());
            const QColor day(TK9VZodirOdoendar::DayNumberColor);
            const QColor hijri(TK9VZodirOdoendar::HijriNumberColor);
            // Each cell holds two numbers in different colours. MeasureText picks one by its
            // nominal colour, and the other number's pixels fall among the fill, where the cell's
            // background still outnumbers them.
            Check(SchemeNames[scheme], "day number", MeasureText(cells, plain, day), TextContrast);
            Check(SchemeNames[scheme], "Hijri day", MeasureText(cells, plain, hijri), TextContrast);
            Check(SchemeNames[scheme], "chosen day number", MeasureText(cells, chosen, day),
                  TextContrast);
            Check(SchemeNames[scheme], "chosen Hijri day", MeasureText(cells, chosen, hijri),
                  TextContrast);
            Check(SchemeNames[scheme], "weekday",
                  MeasureText(cells, header, grid->palette().color(QPalette::ButtonText)),
                  TextContrast);
            Check(SchemeNames[scheme], "Gregorian legend", MeasureText(cells, legend, day),
                  TextContrast);
            Check(SchemeNames[scheme], "Hijri legend", MeasureText(cells, legend, hijri),
                  TextContrast);
        }
    }

    // Menu items at rest and chosen, in the window's drop-down menus, the
    // tray menu and on the menu bar.
    void menuTexts() {
        auto* bar = Main->menuBar();
        // The File menu and the tray menu are each opened, measured and closed in turn.
        for (QMenu* menu : {Main->File1, Main->pmnuTaskBar}) {
            menu->popup(Main->mapToGlobal(QPoint(20, 40)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            auto* first = menu->actions().constFirst();
            auto* last = menu->actions().constLast();
            // Making the first action active gives it the chosen look. The last action, when there
            // is more than one, is measured at rest.
            menu->setActiveAction(first);
            const QImage image = Grab(menu);
            Check(menu->objectName(), "chosen item",
                  MeasureText(image, menu->actionGeometry(first), Qt::white), TextContrast);
            if (first != last)
                Check(menu->objectName(), "item",
                      MeasureText(image, menu->actionGeometry(last), Qt::white), TextContrast);
            menu->hide();
        }
        auto* title = Main->File1->menuAction();
        // Making the title active opens its menu, so the bar is grabbed before that menu is
        // hidden.
        bar->setActiveAction(title); // chosen, its menu open
        const QImage image = Grab(bar);
        Main->File1->hide();
        Check(QStringLiteral("menu bar"), "chosen title",
              MeasureText(image, bar->actionGeometry(title),
                          bar->palette().color(QPalette::HighlightedText)),
              TextContrast);
        Check(QStringLiteral("menu bar"), "title",
              MeasureText(image, bar->actionGeometry(Main->Help1->menuAction()),
                          bar->palette().color(QPalette::ButtonText)),
              TextContrast);
        // The active title is cleared so that later tests find the menu bar at rest.
        bar->setActiveAction(nullptr);
    }

    // The news window's name on its scheme strip and the hot news item in
    // the scheme's colour on the tree.
    void newsTexts() {
        News->show();
        QVERIFY(QTest::qWaitForWindowExposed(News.get()));
        auto* name = News->findChild<QLabel*>(QStringLiteral("lblWinName"));
        auto* tree = News->findChild<TK9VTreeView*>(QStringLiteral("trvNews"));
        // The tree is emptied so that the two items it gets are the only ones, at known places.
        tree->clear();
        auto* hot = new QTreeWidgetItem(tree, QStringList{QStringLiteral("News of the week")});
        auto* chosen = new QTreeWidgetItem(tree, QStringList{QStringLiteral("Another story")});
        tree->setCurrentItem(chosen);
        const QPoint pos = tree->visualItemRect(hot).center();
        // A synthetic mouse move over the first item makes it the hot item without a real cursor.
        // The QCOMPARE that follows confirms this took effect.
        QMouseEvent move(QEvent::MouseMove, pos, tree->viewport()->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &move);
        QCOMPARE(tree->HotItem(), hot);
        for (int scheme = 0; scheme < SchemeCount; ++scheme) {
            UseScheme(scheme);
            Check(SchemeNames[scheme], "news window's name",
                  MeasureOnPicture(News.get(), name, Qt::white), TextContrast);
            const QImage items = Grab(tree->viewport());
            Check(SchemeNames[scheme], "hot news item",
                  MeasureText(items, tree->visualItemRect(hot), tree->HotTrackColor()),
                  TextContrast);
            Check(SchemeNames[scheme], "chosen news item",
                  MeasureText(items, tree->visualItemRect(chosen),
                              tree->palette().color(QPalette::HighlightedText)),
                  TextContrast);
        }
        News->hide();
    }

    // The preferences' check list: its items, the chosen one and the mark
    // that the keyboard's focus leaves on it.
    void preferencesTexts() {
        // The dialog lives on the stack, so it is destroyed when this function returns.
        TfrmPrefsDlg dialog(Main.get());
        dialog.show();
        // The dialog must be the active window for setFocus to give focus to its controls.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("chklbxGen"));
        for (auto const* text : {"Start with Windows", "News on startup (if connected)"}) {
            auto* entry = new QListWidgetItem(QString::fromLatin1(text), list);
            // Each item is made checkable and checked, so the check boxes are drawn as they are in
            // use.
            entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            entry->setCheckState(Qt::Checked);
        }
        auto* heading = dialog.findChild<QWidget*>(QStringLiteral("lblHeading"));
        auto const white = QColor(Qt::white);
        QImage image = Grab(&dialog);
        Check(QStringLiteral("preferences"), "heading",
              MeasureText(image, In(&dialog, heading), white), TextContrast);
        auto const item = [&](int Row) {
            return list->visualItemRect(list->item(Row))
                .translated(In(&dialog, list->viewport()).topLeft());
        };
        Check(QStringLiteral("preferences"), "check item", MeasureText(image, item(1), white),
              TextContrast);

        // The focus away from the list first: the dialog gives its first
        // control the focus, mark and all, as it opens.
        dialog.findChild<QWidget*>(QStringLiteral("btnCancel"))->setFocus(Qt::OtherFocusReason);
        // NoUpdate makes row 0 current without selecting it, so the focus grab shows the focus
        // mark alone, not the selection highlight.
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        const QImage unfocused = Grab(list->viewport());
        // TabFocusReason gives the list focus the way the keyboard does.
        list->setFocus(Qt::TabFocusReason);
        Check(QStringLiteral("preferences"), "check list's focus mark",
              MeasureMark(unfocused, Grab(list->viewport())), MarkContrast);

        auto* radio = dialog.findChild<QWidget*>(QStringLiteral("rbGrn"));
        const QImage restingRadio = Grab(radio);
        radio->setFocus(Qt::TabFocusReason);
        QVERIFY(radio->hasFocus());
        Check(QStringLiteral("preferences"), "colour radio's focus mark",
              MeasureMark(restingRadio, Grab(radio)), MarkContrast);

        // Selecting row 0 now gives it the chosen colours, and the selected row is measured with
        // the highlighted text colour.
        list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        image = Grab(list->viewport());
        Check(QStringLiteral("preferences"), "chosen check item",
              MeasureText(image, list->visualItemRect(list->item(0)),
                          list->palette().color(QPalette::HighlightedText)),
              TextContrast);
        dialog.hide();
    }

    // The flat buttons', the calendar's and the news check box's marks.
    void focusMarks() {
        auto* grid = Main->Lunex->grdMain;
        auto* button = Main->K9VButton2;
        QApplication::setActiveWindow(Main.get());
        QVERIFY(QTest::qWaitForWindowActive(Main.get()));
        // Before each grab the year box takes the focus, so the widget is captured without focus
        // and then with it.
        for (QWidget* widget : std::initializer_list<QWidget*>{button, grid}) {
            Main->spnYear->setFocus(Qt::OtherFocusReason);
            const QImage without = Grab(widget);
            widget->setFocus(Qt::TabFocusReason);
            Check(widget->objectName(), "focus mark", MeasureMark(without, Grab(widget)),
                  MarkContrast);
        }
        News->show();
        QVERIFY(QTest::qWaitForWindowExposed(News.get()));
        auto* box = News->findChild<QCheckBox*>(QStringLiteral("chkStartUp"));
        // The tree takes the focus first so that the check box starts out unfocused.
        News->findChild<QWidget*>(QStringLiteral("trvNews"))->setFocus(Qt::OtherFocusReason);
        const QImage without = Grab(box);
        box->setFocus(Qt::TabFocusReason);
        Check(box->objectName(), "focus mark", MeasureMark(without, Grab(box)), MarkContrast);
        News->hide();
    }
};

// QTEST_MAIN builds the application object and runs every private slot in order, with cleanup
// after each one.
QTEST_MAIN(TestSchemeContrast)
#include "test_SchemeContrast.moc"
