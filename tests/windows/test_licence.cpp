#include "core/ContentPaths.h"
#include "windows/Unit_About.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

QString textOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll())
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Words of a text with RTF control words, groups and line breaks taken out.
QString words(QString text) {
    static const QRegularExpression control(QStringLiteral("\\\\[a-z]+-?\\d* ?|[{}]"));
    text.replace(control, QStringLiteral(" "));
    return text.simplified();
}

} // namespace

// The licence at the root of the source, the shipped licence files and the
// About window all say the same: GPL-3.0-or-later, held by the makers named
// as the product's owner.
class TestLicence : public QObject {
    Q_OBJECT
    QString gpl;

private slots:
    void initTestCase() {
        gpl = textOf(QStringLiteral(CODALUNE_SOURCE_DIR "/LICENSE"));
        QVERIFY(!gpl.isEmpty());
    }

    void rootLicenceIsTheGplVersion3() {
        QVERIFY(gpl.startsWith(QStringLiteral("                    GNU GENERAL PUBLIC LICENSE\n"
                                              "                       Version 3, 29 June 2007\n")));
        QVERIFY(gpl.contains(QStringLiteral("END OF TERMS AND CONDITIONS")));
        QVERIFY(gpl.contains(QStringLiteral("How to Apply These Terms to Your New Programs")));
    }

    void shippedLicenceFilesAgree_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("License.txt") << "Documentation Files/License.txt";
        QTest::newRow("License.rtf") << "Documentation Files/License.rtf";
    }
    void shippedLicenceFilesAgree() {
        QFETCH(QString, file);
        const QString raw = textOf(ContentPaths::contentFile(file));
        QVERIFY(!raw.isEmpty());
        const QString text = file.endsWith(QLatin1String(".rtf")) ? words(raw) : raw.simplified();
        if (file.endsWith(QLatin1String(".rtf")))
            QVERIFY(raw.startsWith(QStringLiteral("{\\rtf1")));
        for (const char* phrase :
             {"GNU General Public License as published by the Free Software Foundation, either "
              "version 3 of the License, or (at your option) any later version.",
              "SPDX-License-Identifier: GPL-3.0-or-later", "WITHOUT ANY WARRANTY"})
            QVERIFY2(text.contains(QLatin1String(phrase)), phrase);
        QVERIFY(!text.contains(QStringLiteral("All rights reserved"), Qt::CaseInsensitive));
        // The whole licence text is there.
        QVERIFY(text.contains(words(gpl)));

        // The copyright holder is the owner the About window names.
        QWidget main;
        TForm2 about(&main);
        const QString owner = about.findChild<QLabel*>(QStringLiteral("Label15"))->text();
        QVERIFY(!owner.isEmpty());
        static const QRegularExpression copyright(
            QStringLiteral("Copyright \\(C\\) (\\d{4}) ([^\\n\\\\]+)"));
        const QRegularExpressionMatch match = copyright.match(raw);
        QVERIFY(match.hasMatch());
        QCOMPARE(match.captured(2).trimmed(), owner);
    }
};

QTEST_MAIN(TestLicence)
#include "test_licence.moc"
