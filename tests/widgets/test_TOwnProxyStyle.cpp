#include "core/DateTexts.h"
#include "widgets/TOwnProxyStyle.h"

#include <QPushButton>
#include <QTest>

// In a language written in the Arabic script no shortcut letter is
// underlined: the toolkit would draw the letter as a run of its own, cut off
// from its neighbours. Elsewhere the underline stays.
class TestOwnProxyStyle : public QObject {
    Q_OBJECT

private slots:
    void shortcutLettersKeepTheirWords_data() {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic script: drawn as the word alone") << true;
        QTest::newRow("Latin script: the letter underlined") << false;
    }
    void shortcutLettersKeepTheirWords() {
        QFETCH(bool, rightToLeft);
        auto const before = TextStyle();
        auto style = before;
        style.RightToLeft = rightToLeft;
        SetTextStyle(style);
        TOwnProxyStyle own;
        auto const picture = [&](const QString& Text) {
            QPushButton button(Text);
            button.setStyle(&own);
            button.setFixedSize(120, 30);
            return button.grab().toImage();
        };
        auto const word = QStringLiteral("ملف مساعدة");
        auto const marked = QStringLiteral("&ملف م&ساعدة");
        auto const same = picture(marked) == picture(word);
        SetTextStyle(before);
        QCOMPARE(same, rightToLeft);
    }
};

QTEST_MAIN(TestOwnProxyStyle)
#include "test_TOwnProxyStyle.moc"
