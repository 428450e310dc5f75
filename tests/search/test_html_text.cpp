#include "core/HtmlText.h"

#include <QTest>

// The page text the quick search reads from tutorial pages.
class TestHtmlText : public QObject {
    Q_OBJECT
private slots:
    void readableText_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("tags go, blocks become lines")
            << "<h1>Hello  World!</h1><p>A <b>first</b>\n program.</p>"
            << "Hello World!\nA first program.";
        QTest::newRow("head, script and style hold no text")
            << "<head><title>T</title></head><style>p{}</style><p>x</p><SCRIPT>var a;</SCRIPT>"
            << "x";
        QTest::newRow("entities, decoded once")
            << "<p>a &lt; b &amp;&amp; c &gt; d &#65;&#x42; &amp;lt;</p>"
            << "a < b && c > d AB &lt;";
        QTest::newRow("blank lines dropped") << "<p> </p>\n\n<div>y</div><br/>z"
                                             << "y\nz";
    }
    void readableText() {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(plainTextOfHtml(html), text);
    }
};

QTEST_APPLESS_MAIN(TestHtmlText)
#include "test_html_text.moc"
