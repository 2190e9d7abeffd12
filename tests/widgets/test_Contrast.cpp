#include "widgets/Contrast.h"

#include <QTest>
#include <cmath>

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    // Pairs whose ratios are well known, two of them either side of 4.5:1.
    void ratio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(118, 40, 9) << QColor(118, 40, 9) << 1.0;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("white on gray") << QColor(Qt::white) << QColor(128, 128, 128) << 3.95;
        QTest::newRow("pure red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
    }
    void ratio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY(qAbs(ContrastRatio(a, b) - ratio) < 0.005);
        QCOMPARE(ContrastRatio(b, a), ContrastRatio(a, b));
    }

    // Whole channel values come from a table, any other value from the curve
    // itself: both give the sRGB curve, each channel with its own weight.
    void luminanceFollowsTheCurve() {
        auto const curve = [](double Value) {
            return Value <= 0.04045 ? Value / 12.92 : std::pow((Value + 0.055) / 1.055, 2.4);
        };
        for (int value = 0; value < 256; ++value) {
            auto const linear = curve(value * 257 / 65535.0);
            QCOMPARE(RelativeLuminance(QColor(value, 0, 0)), 0.2126 * linear);
            QCOMPARE(RelativeLuminance(QColor(0, value, 0)), 0.7152 * linear);
            QCOMPARE(RelativeLuminance(QColor(0, 0, value)), 0.0722 * linear);
        }
        // Between whole values: a colour given in fractions.
        auto const between = QColor::fromRgbF(0.5f, 0.25f, 0.75f);
        auto const rgb = between.rgba64();
        QCOMPARE(RelativeLuminance(between), 0.2126 * curve(rgb.red() / 65535.0) +
                                                 0.7152 * curve(rgb.green() / 65535.0) +
                                                 0.0722 * curve(rgb.blue() / 65535.0));
    }

    // A colour that reads already stays; one that does not moves away from
    // what it stands against, keeps its hue, and just reaches the ratio.
    void shade_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("against");
        QTest::newRow("gray bar under white") << QColor(128, 128, 128) << QColor(Qt::white);
        QTest::newRow("olive text on light gray") << QColor(121, 121, 0) << QColor(229, 229, 229);
        QTest::newRow("blue bar under white") << QColor(48, 140, 198) << QColor(Qt::white);
        QTest::newRow("dark text on black") << QColor(40, 60, 90) << QColor(Qt::black);
        QTest::newRow("readable already") << QColor(0, 0, 128) << QColor(Qt::white);
    }
    void shade() {
        QFETCH(QColor, colour);
        QFETCH(QColor, against);
        auto const shade = ContrastingShade(colour, against, TextContrast);
        QVERIFY(ContrastRatio(shade, against) >= TextContrast);
        if (ContrastRatio(colour, against) >= TextContrast) {
            QCOMPARE(shade, colour);
            return;
        }
        auto const darker = RelativeLuminance(shade) < RelativeLuminance(colour);
        QCOMPARE(darker, RelativeLuminance(against) > RelativeLuminance(colour));
        QVERIFY(qAbs(shade.hsvHueF() - colour.hsvHueF()) < 0.02 || colour.hsvSaturationF() == 0);
        QVERIFY(ContrastRatio(shade, against) < TextContrast + 0.4); // no darker than needed
    }
};

QTEST_APPLESS_MAIN(TestContrast)
#include "test_Contrast.moc"
