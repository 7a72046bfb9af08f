// Whole-file reading and writing that throws an error naming the file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace mirea {

[[noreturn]] void failOn(const QString& path, const QString& reason);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& content);
void writePng(const QString& path, const QImage& image);

}  // namespace mirea
