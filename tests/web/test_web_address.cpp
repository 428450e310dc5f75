#include "core/WebAddress.h"

#include <QTest>

class TestWebAddress : public QObject {
    Q_OBJECT
private slots:
    void opensWebAndLocalAddresses_data();
    void opensWebAndLocalAddresses();
    void refusesOtherAddresses_data();
    void refusesOtherAddresses();
};

void TestWebAddress::opensWebAndLocalAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");

    QTest::newRow("https unchanged") << "https://example.com/store/apps/details?id=a.b"
                                     << "https://example.com/store/apps/details?id=a.b";
    QTest::newRow("scheme in capitals") << "HTTP://Example.com/Page"
                                        << "http://example.com/Page";
    QTest::newRow("www without scheme") << "www.example.com"
                                        << "http://www.example.com";
    QTest::newRow("www with path") << "www.example.com/delphi/page.htm"
                                   << "http://www.example.com/delphi/page.htm";
    QTest::newRow("bare host with path") << "example.org/wiki/Delphi"
                                         << "http://example.org/wiki/Delphi";
    QTest::newRow("host with port is no scheme") << "www.example.com:8080/a"
                                                 << "http://www.example.com:8080/a";
    QTest::newRow("blanks around") << "  www.example.com  "
                                   << "http://www.example.com";
    QTest::newRow("empty hint completed") << "www."
                                          << "http://www.";
    QTest::newRow("about blank") << "ABOUT:BLANK"
                                 << "about:blank";
    QTest::newRow("local page") << "/home/user/My Pages!/it's here.html"
                                << "file:///home/user/My%20Pages!/it's%20here.html";
    QTest::newRow("local page, backslashes")
        << "\\home\\user\\Tutorials\\Hello World!     (VCL).htm"
        << "file:///home/user/Tutorials/Hello%20World!%20%20%20%20%20(VCL).htm";
    QTest::newRow("local pdf with percent") << "/home/user/Papers/100% sure.pdf"
                                            << "file:///home/user/Papers/100%25%20sure.pdf";
    QTest::newRow("file url with blanks") << "file:///home/user/a b!/x.html"
                                          << "file:///home/user/a%20b!/x.html";
    QTest::newRow("file url encoded") << "file:///home/user/a%20b/x.html"
                                      << "file:///home/user/a%20b/x.html";
}

void TestWebAddress::opensWebAndLocalAddresses() {
    QFETCH(QString, address);
    QFETCH(QString, expected);
    const QUrl url = WebAddress::toUrl(address);
    QVERIFY(url.isValid());
    QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
}

void TestWebAddress::refusesOtherAddresses_data() {
    QTest::addColumn<QString>("address");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("javascript") << "javascript:alert(1)";
    QTest::newRow("mailto") << "mailto:someone@example.com?subject=Hi";
    QTest::newRow("ftp") << "ftp://example.com/file.zip";
    QTest::newRow("data") << "data:text/html,<b>x</b>";
    QTest::newRow("other about page") << "about:config";
    QTest::newRow("browser page") << "chrome://settings";
    QTest::newRow("view source") << "view-source:http://example.com";
    QTest::newRow("http without host") << "http://";
}

void TestWebAddress::refusesOtherAddresses() {
    QFETCH(QString, address);
    QVERIFY2(!WebAddress::toUrl(address).isValid(), qPrintable(address));
}

QTEST_GUILESS_MAIN(TestWebAddress)
#include "test_web_address.moc"
