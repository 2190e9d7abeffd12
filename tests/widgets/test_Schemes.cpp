/*
 * Tests the scheme pictures and highlight colours and the panel that paints them. SchemePicture
 * and SchemeHighlightColor take an index byte and use its low seven bits to pick one of
 * SchemeCount schemes. TepSchemeStore holds the pictures, a TepScheme points at one store, and a
 * TepSchemePanel points at a scheme, or takes its form's first one, and paints wallpaper tiles,
 * frame pieces from a strip or a plain colour; changes to a store and the destruction of a store
 * or scheme reach the panels through the scheme. A recording paint device and colour-coded
 * pictures show where each piece was drawn.
 */
#include "widgets/Schemes.h"
#include "widgets/TepScheme.h"
#include "widgets/TepSchemePanel.h"
#include "widgets/TepSchemeStore.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <array>
#include <cmath>
#include <memory>

namespace {

// Records where whole pictures and picture pieces are drawn.
class TRecordingEngine : public QPaintEngine {
public:
    // Target rectangle of each drawPixmap call, in call order, which the tile test compares.
    QList<QRectF> Targets;

    // AllFeatures so QPainter emulates nothing and hands each pixmap to drawPixmap as it is.
    TRecordingEngine() : QPaintEngine(AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF& Target, const QPixmap&, const QRectF&) override {
        Targets.append(Target);
    }
    // Paths and polygons are dropped; only where pixmaps land is recorded.
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }
};

class TRecordingDevice : public QPaintDevice {
public:
    // mutable because paintEngine() is const yet has to hand out a non-const engine.
    mutable TRecordingEngine Engine;
    QPaintEngine* paintEngine() const override { return &Engine; }

protected:
    // A 400 x 400 device at 96 dpi and pixel ratio 1, larger than any panel rendered onto it, so
    // recorded targets are in plain pixels.
    int metric(PaintDeviceMetric Metric) const override {
        constexpr int Size = 400;
        constexpr int Dpi = 96;
        switch (Metric) {
        case PdmWidth:
        case PdmHeight:
            return Size;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Dpi;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }
};

// A tile whose every pixel tells where in the tile it sits.
QPixmap PositionTile() {
    // Red is 4x and green 4y, so a rendered pixel tells which tile position it came from; with a
    // 64-pixel tile both stay at or below 252.
    QImage tile(SchemeTileSize, SchemeTileSize, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgb(x * 4, y * 4, 200));
    return QPixmap::fromImage(tile);
}

QRgb PieceColor(int SourceLeft) {
    // A distinct colour for each piece start 0, 6, ... 42: red runs 0 to 210 and green 255 down to
    // 45.
    return qRgb(SourceLeft * 5, 255 - SourceLeft * 5, 60);
}

// The 48 x 5 frame strip, each 6-pixel piece in a colour of its own.
QPixmap FrameStrip() {
    // Eight 6-pixel pieces, each pixel coloured by its piece's start: x 13 falls in the piece from
    // 12.
    QImage strip(48, 5, QImage::Format_RGB32);
    for (int x = 0; x < strip.width(); ++x)
        for (int y = 0; y < strip.height(); ++y)
            strip.setPixel(x, y, PieceColor(x / 6 * 6));
    return QPixmap::fromImage(strip);
}

QImage Render(QWidget& Widget) {
    // Converted to RGB32 so pixel() values compare directly with qRgb values.
    return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    // Counts each paint event reaching the watched widget and passes every event on.
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

struct TSchemeRow {
    const char* Name;
    QRgb Average;
};
// One row per scheme in index order: the name, which is also its resource file name, and the
// expected average colour.
constexpr std::array<TSchemeRow, SchemeCount> SchemeTable{{
    {"Green", qRgb(112, 138, 112)},
    {"Gold", qRgb(158, 149, 110)},
    {"Aqua", qRgb(98, 151, 151)},
    {"Blue", qRgb(112, 130, 147)},
    {"Purple", qRgb(129, 122, 143)},
    {"Silver", qRgb(147, 147, 147)},
}};

} // namespace

class TestSchemes : public QObject {
    Q_OBJECT

private slots:
    void pictures_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < SchemeCount; ++i)
            QTest::newRow(SchemeTable[i].Name) << i;
    }

    // Fine grain around the scheme's average colour, every channel of every
    // pixel within 55 of the picture's own average.
    void pictures() {
        QFETCH(int, index);
        // The lookup takes a byte, so the index passes through uint8_t.
        auto const image = SchemePicture(static_cast<uint8_t>(index)).toImage();
        QCOMPARE(image.size(), QSize(SchemeTileSize, SchemeTileSize));
        QVERIFY(!image.hasAlphaChannel());
        auto const expected = SchemeTable[index].Average;
        // Per channel: sums for mean and spread, and the lowest and highest value seen.
        std::array<double, 3> sum{}, sumSquares{};
        std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                auto const p = image.pixel(x, y);
                std::array<int, 3> const rgb{qRed(p), qGreen(p), qBlue(p)};
                for (int c = 0; c < 3; ++c) {
                    sum[c] += rgb[c];
                    sumSquares[c] += rgb[c] * rgb[c];
                    low[c] = std::min(low[c], rgb[c]);
                    high[c] = std::max(high[c], rgb[c]);
                }
            }
        auto const count = double(image.width() * image.height());
        std::array<int, 3> const target{qRed(expected), qGreen(expected), qBlue(expected)};
        for (int c = 0; c < 3; ++c) {
            auto const mean = sum[c] / count;
            // Standard deviation as the square root of the mean of squares less the squared mean.
            auto const spread = std::sqrt(sumSquares[c] / count - mean * mean);
            // The mean must come within 1 of the table's average in each channel.
            QVERIFY2(std::abs(mean - target[c]) <= 1.0, qPrintable(QString::number(mean)));
            QVERIFY(high[c] - mean <= 55 && mean - low[c] <= 55);
            QVERIFY2(spread > 4.0, "a flat fill is no texture");
        }
    }

    void pictureLookup_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("scheme");
        QTest::newRow("0 Green") << 0 << 0;
        QTest::newRow("1 Gold") << 1 << 1;
        QTest::newRow("2 Aqua") << 2 << 2;
        QTest::newRow("3 Blue") << 3 << 3;
        QTest::newRow("4 Purple") << 4 << 4;
        QTest::newRow("5 Silver") << 5 << 5;
        // After taking the low seven bits, a value past the last scheme gives Green: 6 and 9
        // directly, 255 as 127, while 128 masks to 0 and 129 to 1.
        QTest::newRow("6 Green") << 6 << 0;
        QTest::newRow("9 Green") << 9 << 0;
        QTest::newRow("128 Green") << 128 << 0;
        QTest::newRow("129 Gold (low 7 bits)") << 129 << 1;
        QTest::newRow("131 Blue (low 7 bits)") << 131 << 3;
        QTest::newRow("255 Green") << 255 << 0;
    }

    void pictureLookup() {
        QFETCH(int, index);
        QFETCH(int, scheme);
        auto const& picture = SchemePicture(static_cast<uint8_t>(index));
        // The resource picture is converted to the lookup picture's format first, so only the
        // pixels are compared.
        QCOMPARE(picture.toImage(),
                 QImage(QStringLiteral(":/schemes/%1.png").arg(SchemeTable[scheme].Name))
                     .convertToFormat(picture.toImage().format()));
        // The shared picture itself, not a copy.
        QCOMPARE(&picture, &SchemePicture(static_cast<uint8_t>(scheme)));
    }

    void highlightLookup_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("color");
        QTest::newRow("0") << 0 << QColor(0, 100, 0);
        QTest::newRow("1") << 1 << QColor(121, 121, 0);
        QTest::newRow("2") << 2 << QColor(43, 119, 125);
        QTest::newRow("3") << 3 << QColor(78, 116, 154);
        QTest::newRow("4") << 4 << QColor(126, 48, 129);
        QTest::newRow("5") << 5 << QColor(128, 128, 128);
        // Unlike the pictures, index 7 gives the second scheme's highlight, not the first's.
        QTest::newRow("7") << 7 << QColor(121, 121, 0);
        QTest::newRow("128 (low 7 bits 0)") << 128 << QColor(0, 100, 0);
        QTest::newRow("133 (low 7 bits 5)") << 133 << QColor(128, 128, 128);
    }

    void highlightLookup() {
        QFETCH(int, index);
        QFETCH(QColor, color);
        QCOMPARE(SchemeHighlightColor(static_cast<uint8_t>(index)), color);
    }

    // FindScheme passes over children that are not schemes, returns the first TepScheme child when
    // there are two, and returns null for a null widget.
    void findScheme() {
        QWidget form;
        new QObject(&form);
        QVERIFY(!FindScheme(&form));
        auto* first = new TepScheme(&form);
        new TepScheme(&form);
        QCOMPARE(FindScheme(&form), first);
        QVERIFY(!FindScheme(nullptr));

        // A panel on a form takes the form's scheme; one inside another widget does not.
        TepSchemePanel onForm(&form);
        QCOMPARE(onForm.Scheme(), first);
        QWidget inner(&form);
        TepSchemePanel nested(&inner);
        // The panel's parent here is not the form, so it finds no scheme.
        QVERIFY(!nested.Scheme());
        // A new panel is 100 x 50 with a 6-pixel border.
        QCOMPARE(onForm.size(), QSize(100, 50));
        QCOMPARE(onForm.BorderWidth(), 6);
    }

    void tilesFromTopLeft_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QRectF>>("tiles");
        // Each tile is 64 x 64; rows exist for every column, even where the panel ends inside a
        // tile.
        auto const tile = [](int X, int Y) { return QRectF(X, Y, 64, 64); };
        // Columns 0..W div 64, each from the top, rows 0..H div 64.
        QTest::newRow("100 x 50") << QSize(100, 50) << QList<QRectF>{tile(0, 0), tile(64, 0)};
        QTest::newRow("100 x 100")
            << QSize(100, 100) << QList<QRectF>{tile(0, 0), tile(0, 64), tile(64, 0), tile(64, 64)};
        QTest::newRow("30 x 64") << QSize(30, 64) << QList<QRectF>{tile(0, 0), tile(0, 64)};
    }

    // Checks both the order and places of the drawn tiles, through the recording device, and the
    // pixels of a real render against the tile repeated every 64 pixels.
    void tilesFromTopLeft() {
        QFETCH(QSize, size);
        QFETCH(QList<QRectF>, tiles);
        TepSchemeStore store;
        store.SetWallPaper(PositionTile());
        TepScheme scheme;
        scheme.SetSchemeStore(&store);
        TepSchemePanel panel;
        panel.SetScheme(&scheme);
        panel.resize(size);

        TRecordingDevice device;
        // An empty region renders the whole widget, at the device's origin.
        panel.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(device.Engine.Targets, tiles);

        auto const image = Render(panel);
        auto const tileImage = PositionTile().toImage();
        for (auto const point : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1),
                                 QPoint(size.width() / 2, size.height() / 3)}) {
            // The pixel at p shows the tile's pixel at p mod 64, so tiling starts at the panel's
            // top left.
            QCOMPARE(image.pixel(point), tileImage.pixel(point.x() % 64, point.y() % 64));
        }
    }

    // Probes the default 100 x 50 panel: corners top left 18, top right 30, bottom left 0, bottom
    // right 12; edges top 24, bottom 6, left 36, right 42, each a piece start in the strip.
    void framePieces() {
        TepSchemeStore store;
        store.SetWallPaper(PositionTile());
        store.SetSmBorder(FrameStrip());
        TepScheme scheme;
        scheme.SetSchemeStore(&store);
        TepSchemePanel panel;
        panel.SetScheme(&scheme);
        auto const image = Render(panel);
        struct TProbe {
            QPoint At;
            int Piece;
        };
        // Corners are drawn after the edges that reach into them.
        for (auto const probe : {TProbe{{2, 2}, 18}, TProbe{{97, 2}, 30}, TProbe{{2, 47}, 0},
                                 TProbe{{97, 47}, 12}, TProbe{{50, 2}, 24}, TProbe{{50, 47}, 6},
                                 TProbe{{2, 25}, 36}, TProbe{{97, 25}, 42}}) {
            QCOMPARE(QColor(image.pixel(probe.At)), QColor(PieceColor(probe.Piece)));
        }
        // Inside the frame the wallpaper shows.
        QCOMPARE(image.pixel(50, 25), PositionTile().toImage().pixel(50, 25));
    }

    // Every other pixel of the caption picture is black, so only the one at (110, 9) can give the
    // colour.
    void colorFromActiveCaption() {
        QImage caption(120, 10, QImage::Format_RGB32);
        caption.fill(Qt::black);
        caption.setPixel(110, 9, qRgb(10, 20, 30));
        TepSchemeStore store;
        store.SetActiveCaption(QPixmap::fromImage(caption));
        TepScheme scheme;
        scheme.SetSchemeStore(&store);
        TepSchemePanel panel;
        panel.SetScheme(&scheme);
        // The colour is read from the caption picture as soon as the scheme is set.
        QCOMPARE(panel.Color(), QColor(10, 20, 30));
        // With no wallpaper the panel fills itself with that colour.
        QCOMPARE(QColor(Render(panel).pixel(50, 25)), QColor(10, 20, 30));

        // An empty ActiveCaption has no such pixel: the colour stays.
        TepSchemeStore empty;
        TepScheme emptyScheme;
        emptyScheme.SetSchemeStore(&empty);
        panel.SetScheme(&emptyScheme);
        // Setting a scheme whose store has no caption picture keeps the colour taken before.
        QCOMPARE(panel.Color(), QColor(10, 20, 30));
    }

    // A scheme with no store, and then no scheme at all, both leave the panel painting its own
    // colour.
    void ordinaryPanelWithoutStore() {
        TepScheme scheme; // no store
        TepSchemePanel panel;
        panel.SetColor(QColor(1, 2, 3));
        panel.SetScheme(&scheme);
        QCOMPARE(QColor(Render(panel).pixel(50, 25)), QColor(1, 2, 3));
        panel.SetScheme(nullptr);
        QCOMPARE(QColor(Render(panel).pixel(50, 25)), QColor(1, 2, 3));
    }

    // Two windows share one store through one scheme, as the main window and
    // the news window do: a new wallpaper repaints both.
    void storeChangeRepaintsEveryPanel() {
        TepSchemeStore store;
        store.SetWallPaper(SchemePicture(siGreen));
        TepScheme scheme;
        scheme.SetSchemeStore(&store);
        std::array<std::unique_ptr<QWidget>, 2> windows;
        std::array<TepSchemePanel*, 2> panels{};
        // One counter per panel, so each window's repaints are seen apart.
        std::array<TPaintCounter, 2> counters;
        for (int i = 0; i < 2; ++i) {
            windows[i] = std::make_unique<QWidget>();
            windows[i]->resize(200, 100);
            panels[i] = new TepSchemePanel(windows[i].get());
            panels[i]->SetScheme(&scheme);
            panels[i]->installEventFilter(&counters[i]);
            windows[i]->show();
            QVERIFY(QTest::qWaitForWindowExposed(windows[i].get()));
        }
        // Waits for both first paints before the counts are reset.
        QTRY_VERIFY(counters[0].Paints > 0 && counters[1].Paints > 0);
        counters[0].Paints = counters[1].Paints = 0;

        // One store change has to repaint both panels through the shared scheme.
        store.SetWallPaper(SchemePicture(siBlue));
        QTRY_VERIFY(counters[0].Paints > 0 && counters[1].Paints > 0);
        // Both panels now show the new wallpaper's pixel at the same place, since tiling starts at
        // each panel's top left.
        auto const blue = SchemePicture(siBlue).toImage().pixel(30, 20);
        QCOMPARE(Render(*panels[0]).pixel(30, 20), blue);
        QCOMPARE(Render(*panels[1]).pixel(30, 20), blue);
    }

    void destroyedStoreAndSchemeAreForgotten() {
        auto store = std::make_unique<TepSchemeStore>();
        store->SetWallPaper(PositionTile());
        auto scheme = std::make_unique<TepScheme>();
        scheme->SetSchemeStore(store.get());
        TepSchemePanel panel;
        panel.SetColor(QColor(1, 2, 3));
        panel.SetScheme(scheme.get());
        // Set up before the store is destroyed, to catch the signal its destruction causes.
        QSignalSpy changed(scheme.get(), &TepScheme::SchemeChanged);

        // Destroying the store clears the scheme's pointer and emits SchemeChanged at least once;
        // the panel goes back to its own colour.
        store.reset();
        QVERIFY(!scheme->SchemeStore());
        QVERIFY(changed.count() >= 1);
        QCOMPARE(QColor(Render(panel).pixel(50, 25)), QColor(1, 2, 3));

        // Destroying the scheme clears the panel's pointer, and the panel keeps painting its own
        // colour.
        scheme.reset();
        QVERIFY(!panel.Scheme());
        QCOMPARE(QColor(Render(panel).pixel(50, 25)), QColor(1, 2, 3));
    }
};

// A full QApplication, needed for widgets, grab and the shown windows.
QTEST_MAIN(TestSchemes)
#include "test_Schemes.moc"
