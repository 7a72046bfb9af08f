/*
 * Moves whole files between memory and disk, and turns a failure to open, encode or save into a
 * std::runtime_error whose message starts with the path.
 */
#include "art/files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace mirea {

void failOn(const QString& path, const QString& reason) {
    throw std::runtime_error((path + ": " + reason).toStdString());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) failOn(path, file.errorString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content) {
    QFileInfo(path).dir().mkpath(".");
    // The content goes to a temporary file that commit() renames into place, so a failure leaves
    // an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.commit()) failOn(path, file.errorString());
}

void writePng(const QString& path, const QImage& image) {
    constexpr int SMALLEST_FILE = 0;
    // Encoding in memory first means a failed encoding never touches the target.
    QBuffer png;
    if (!image.save(&png, "PNG", SMALLEST_FILE)) failOn(path, "cannot be encoded");
    writeFile(path, png.data());
}

}  // namespace mirea
