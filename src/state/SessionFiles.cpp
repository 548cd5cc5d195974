/*
 * Keeps a session's clean-up record in two files named by AppPaths: a marker whose presence alone
 * means a reset is due, and a list of absolute paths, one per line. record writes the list only
 * once the marker exists, and clear removes list and marker only when no listed file is left.
 */
#include "state/SessionFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

bool writeLines(const QString& file, const QStringList& lines) {
    // QSaveFile writes to a temporary file and replaces the list only on commit, so a failed write
    // leaves the previous list whole.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream stream(&out);
    for (const QString& line : lines) stream << line << '\n';
    stream.flush();
    return out.commit();
}

}  // namespace

bool SessionFiles::markResetDue() const {
    QFile marker(m_paths.sessionResetMarker());
    return marker.exists() || marker.open(QIODevice::WriteOnly);
}

bool SessionFiles::resetDue() const {
    return QFileInfo::exists(m_paths.sessionResetMarker());
}

bool SessionFiles::record(const QString& filePath) const {
    // Made absolute so that one file reached by different relative paths is listed once; a path
    // already listed returns true without writing.
    const QString path = QFileInfo(filePath).absoluteFilePath();
    QStringList files = recorded();
    if (files.contains(path)) return true;
    files << path;
    // The marker first: a list without a marker would never be cleared.
    return markResetDue() && writeLines(m_paths.sessionFileList(), files);
}

QStringList SessionFiles::recorded() const {
    QFile in(m_paths.sessionFileList());
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList files;
    QTextStream stream(&in);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (!line.isEmpty()) files << line;
    }
    return files;
}

QStringList SessionFiles::clear() const {
    QStringList left;
    for (const QString& file : recorded()) {
        if (QFileInfo::exists(file) && !QFile::remove(file)) left << file;
    }
    // With files left, the marker stays too, so resetDue still reports a reset at the next start.
    if (!left.isEmpty()) {
        writeLines(m_paths.sessionFileList(), left);
        return left;
    }
    QFile::remove(m_paths.sessionFileList());
    QFile::remove(m_paths.sessionResetMarker());
    return left;
}
