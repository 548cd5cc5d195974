/*
 * Reads and appends the tip file as raw bytes and splits lines itself, so that a lone CR, CR LF
 * and LF each end one line. appendTip checks the file's last byte to decide whether a line end
 * must go before the new tip line.
 */
#include "state/TipFile.h"

#include <QFile>
#include <QFileInfo>

namespace TipFile {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

bool endsWithLineEnd(QFile& file) {
    // An empty file, or one whose last byte cannot be read, counts as ending in a line end, so
    // nothing goes before the tip.
    if (file.size() == 0) return true;
    if (!file.seek(file.size() - 1)) return true;
    char last = 0;
    if (!file.getChar(&last)) return true;
    return last == '\r' || last == '\n';
}

}  // namespace

QStringList splitTips(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    // U+FEFF is the byte-order mark once decoded from UTF-8.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    QStringList tips;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        tips << text.mid(start, i - start);
        // CR LF is taken as one end: "a\r\nb" gives "a" and "b", while "a\n\nb" gives "a", an
        // empty tip and "b".
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text after the last line end is the last tip; a trailing line end adds no empty tip, so
    // "a\n" gives only "a".
    if (start < text.size()) tips << text.mid(start);
    return tips;
}

std::optional<QStringList> read(const QString& file) {
    if (file.isEmpty() || !QFileInfo(file).isFile()) return std::nullopt;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError) return std::nullopt;
    return splitTips(bytes);
}

QByteArray tipLine(const QString& answer) {
    QString tip = answer;
    // CR LF is replaced first so it becomes one blank, not two: "a\r\nb" gives "\"a b\"\r\n".
    tip.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    tip.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tip.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return '"' + tip.toUtf8() + '"' + kLineEnd;
}

bool appendTip(const QString& file, const QString& answer) {
    QFile output(file);
    // ReadWrite creates a missing file but, unlike WriteOnly, does not truncate an existing one.
    if (!output.open(QIODevice::ReadWrite)) return false;
    const bool needsLineEnd = !endsWithLineEnd(output);
    // The last-byte check moved the position, so the write must start again from the end.
    if (!output.seek(output.size())) return false;
    const QByteArray bytes = (needsLineEnd ? kLineEnd : QByteArray()) + tipLine(answer);
    return output.write(bytes) == bytes.size() && output.flush();
}

}  // namespace TipFile
