/*
 * Expands an SVG source into one plain SVG document in memory and rasterises it with Qt. Values
 * start as the palette and flow down through includes: an include's attributes, then the included
 * root's own, override what was inherited. expand() calls itself for an include and writes to the
 * same stream, so the nested drawing lands inside the group opened for it. Values are passed by
 * copy, so a drawing's changes never reach its parent or siblings.
 */
#include "art/Studio.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "art/files.h"

namespace mirea {
namespace {

using Values = QHash<QString, QString>;

/// Replaces each {name}, {name/2}, {name-4} or {name/2+10} in `text`.
QString substitute(QString text, const Values& values, const QString& source) {
    static const QRegularExpression placeholder(R"(\{(\w+)(?:/([\d.]+))?([+-][\d.]+)?\})");
    // Matching restarts from the beginning after each replacement, so a value that holds
    // placeholders is expanded too. Division comes before the sum: with w = 100, {w/2+10} becomes
    // 50, then 60. A bare {name} is inserted as text and need not be a number.
    for (auto match = placeholder.match(text); match.hasMatch(); match = placeholder.match(text)) {
        if (!values.contains(match.captured(1))) failOn(source, "no value for " + match.captured());
        QString value = values[match.captured(1)];
        if (match.hasCaptured(2)) value = QString::number(value.toDouble() / match.captured(2).toDouble());
        if (match.hasCaptured(3)) value = QString::number(value.toDouble() + match.captured(3).toDouble());
        text.replace(match.capturedStart(), match.capturedLength(), value);
    }
    return text;
}

Values attributesOf(const QXmlStreamReader& element, const Values& values, const QString& source) {
    Values attributes;
    for (const auto& attribute : element.attributes()) {
        attributes[attribute.name().toString()] = substitute(attribute.value().toString(), values, source);
    }
    return attributes;
}

void writeStart(QXmlStreamWriter& out, const QString& tag, const Values& attributes) {
    out.writeStartElement(tag);
    for (const auto& [name, value] : attributes.asKeyValueRange()) {
        out.writeAttribute(name, value);
    }
}

Values merged(Values values, const Values& overrides) {
    values.insert(overrides);
    return values;
}

}  // namespace

Studio::Studio(const QDir& sources) : _sources(sources) {
    const QString path = _sources.filePath("palette.xml");
    QXmlStreamReader in(readFile(path));
    in.readNextStartElement();
    while (in.readNextStartElement()) {
        const QString name = in.name().toString();
        // This also consumes the closing tag, so the next turn starts at the root's next child.
        _palette[name] = in.readElementText();
    }
    if (in.hasError()) failOn(path, in.errorString());
}

QImage Studio::render(const QString& source) const {
    QByteArray svg;
    QXmlStreamWriter out(&svg);
    expand(source, _palette, out, "svg");

    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) failOn(source, "is not valid SVG");
    const QSize size = renderer.defaultSize();
    // Maps one unit of the default size to DENSITY pixels: a 100 x 50 drawing fills a 200 x 100
    // image.
    renderer.setViewBox(QRect({}, size));
    QImage image(size * DENSITY, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// An included drawing's root becomes a group, because Qt SVG cannot nest <svg> elements.
void Studio::expand(const QString& source, Values values, QXmlStreamWriter& out, const QString& rootTag) const {
    QXmlStreamReader in(readFile(_sources.filePath(source)));
    while (!in.atEnd()) {
        in.readNext();
        // Each start element below opens one tag of its own, so every end element has one to
        // close. For an include that is the outer group, after the nested drawing has closed its
        // own.
        if (in.isEndElement()) out.writeEndElement();
        if (in.isCharacters()) out.writeCharacters(substitute(in.text().toString(), values, source));
        if (!in.isStartElement()) continue;

        const Values attributes = attributesOf(in, values, source);
        if (in.name() == u"svg") {
            // From here on {width} means this drawing's own width. The root's attributes were
            // substituted before this, so they see inherited values only.
            values.insert(attributes);
            writeStart(out, rootTag, merged(attributes, {{"font-family", values["font"]}}));
        } else if (in.name() == u"include") {
            writeStart(out, "g", {{"transform", attributes["transform"]}});
            expand(attributes["href"], merged(values, attributes), out, "g");
        } else {
            writeStart(out, in.name().toString(), attributes);
        }
    }
    if (in.hasError()) failOn(source, in.errorString());
}

}  // namespace mirea
