#include "core/HtmlText.h"

#include <QRegularExpression>
#include <QStringList>

QString plainTextOfHtml(const QString& html) {
    static const QRegularExpression hidden(QStringLiteral("<(script|style|head)\\b.*?</\\1\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression blockEnd(
        QStringLiteral("<(br|/p|/h[1-6]|/li|/div|/tr|/pre|/header|/footer)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r]+"));

    QString text = html;
    // Line ends in the source are blanks; only blocks end lines.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.remove(hidden);
    text.replace(blockEnd, QStringLiteral("\n"));
    text.remove(tag);
    // Numeric references first: "&amp;#60;" must stay the text "&#60;".
    QString decoded;
    qsizetype from = 0;
    for (auto it = numeric.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        decoded += text.mid(from, m.capturedStart() - from);
        bool ok = false;
        const char32_t code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        decoded += ok && code > 0 && code <= 0x10FFFF ? QString::fromUcs4(&code, 1) : m.captured(0);
        from = m.capturedEnd();
    }
    decoded += text.mid(from);
    decoded.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    decoded.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    decoded.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    decoded.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    decoded.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    decoded.replace(QStringLiteral("&amp;"), QStringLiteral("&"));

    QStringList lines;
    for (QString line : decoded.split(QLatin1Char('\n'))) {
        line.replace(blanks, QStringLiteral(" "));
        line = line.trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}
