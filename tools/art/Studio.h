// Renders the SVG sources, with the includes and {values} that assets/README.md describes.
#pragma once

#include <QDir>
#include <QHash>
#include <QImage>
#include <QString>

class QXmlStreamWriter;

namespace mirea {

/// Pixels per stage unit of everything rendered.
constexpr int DENSITY = 2;

class Studio {
public:
    explicit Studio(const QDir& sources);

    /// `source` is a path below the sources' folder.
    QImage render(const QString& source) const;

private:
    using Values = QHash<QString, QString>;

    void expand(const QString& source, Values values, QXmlStreamWriter& out, const QString& rootTag) const;

    QDir _sources;
    Values _palette;
};

}  // namespace mirea
