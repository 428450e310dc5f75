#include "core/TextDecoding.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineBreak)

class TextDecodingTest : public QObject {
    Q_OBJECT
private slots:
    void decodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<LineBreak>("lineBreak");

        const QString euro = QStringLiteral("caf\u00e9 \u20ac\nline 2");
        QTest::newRow("utf-8 with mark, CR LF") << QByteArray("\xEF\xBB\xBF"
                                                              "caf\xC3\xA9 \xE2\x82\xAC\r\nline 2")
                                                << euro << TextEncoding::Utf8 << LineBreak::CrLf;
        QTest::newRow("utf-16 LE, LF") << QByteArray("\xFF\xFE"
                                                     "c\0a\0f\0\xE9\0 \0\xAC\x20\n\0l\0i\0n\0e\0 \0"
                                                     "2\0",
                                                     28)
                                       << euro << TextEncoding::Utf16LE << LineBreak::Lf;
        QTest::newRow("utf-16 BE, CR")
            << QByteArray("\xFE\xFF\0c\0a\0f\0\xE9\0 \x20\xAC\0\r\0l\0i\0n\0e\0 \0"
                          "2",
                          28)
            << euro << TextEncoding::Utf16BE << LineBreak::Cr;
        // No mark: the ANSI code page, where 0x80 is the euro sign and 0xE9 is e-acute.
        QTest::newRow("ansi, CR LF") << QByteArray("caf\xE9 \x80\r\nline 2") << euro
                                     << TextEncoding::Ansi << LineBreak::CrLf;
        QTest::newRow("mixed line ends all split")
            << QByteArray("a\r\nb\nc\rd") << QStringLiteral("a\nb\nc\nd") << TextEncoding::Ansi
            << LineBreak::CrLf;
        QTest::newRow("no line end")
            << QByteArray("x") << QStringLiteral("x") << TextEncoding::Ansi << LineBreak::CrLf;
        QTest::newRow("empty") << QByteArray() << QString() << TextEncoding::Ansi
                               << LineBreak::CrLf;
        QTest::newRow("utf-8 mark only")
            << QByteArray("\xEF\xBB\xBF") << QString() << TextEncoding::Utf8 << LineBreak::CrLf;
        // Only the first mark is the file's: a second one is text (U+FEFF) and stays.
        const QString nbsp = QStringLiteral("\uFEFFx");
        QTest::newRow("utf-8 mark twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << nbsp
                                          << TextEncoding::Utf8 << LineBreak::CrLf;
        QTest::newRow("utf-16 LE mark twice") << QByteArray("\xFF\xFE\xFF\xFEx\0", 6) << nbsp
                                              << TextEncoding::Utf16LE << LineBreak::CrLf;
        QTest::newRow("utf-16 BE mark twice") << QByteArray("\xFE\xFF\xFE\xFF\0x", 6) << nbsp
                                              << TextEncoding::Utf16BE << LineBreak::CrLf;
    }
    void decodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        QFETCH(LineBreak, lineBreak);
        const DecodedText decoded = decodeText(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.encoding, encoding);
        QCOMPARE(decoded.lineBreak, lineBreak);
    }

    // What was detected is what a save writes back.
    void roundTrips_data() { decodes_data(); }
    void roundTrips() {
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, encoding);
        const DecodedText decoded = decodeText(bytes);
        // Mixed line ends are written back in the style of the first one.
        const QByteArray expected =
            bytes == "a\r\nb\nc\rd" ? QByteArray("a\r\nb\r\nc\r\nd") : bytes;
        QCOMPARE(encodeText(decoded), expected);
        QCOMPARE(decodeText(encodeText(decoded)).encoding, encoding);
    }

    void readsFilesAndReportsFailure() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a file 'with' spaces!.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xFF\xFEh\0i\0", 6);
        file.close();
        DecodedText out;
        QVERIFY(readTextFile(path, out));
        QCOMPARE(out.text, QStringLiteral("hi"));

        QString reason;
        QVERIFY(!readTextFile(dir.filePath(QStringLiteral("missing.txt")), out, &reason));
        QVERIFY(!reason.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TextDecodingTest)
#include "test_text_decoding.moc"
