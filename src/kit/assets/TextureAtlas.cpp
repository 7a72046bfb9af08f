/*
 * Cuts one sheet into named pictures when the atlas is built, by walking the child elements of the
 * index's root. Later lookups only read the map.
 */
#include "kit/assets/TextureAtlas.h"

#include <QXmlStreamReader>

#include <stdexcept>

#include "kit/assets/AssetManager.h"

namespace mirea {

TextureAtlas::TextureAtlas(const QByteArray& index, const Texture& sheet) {
    QXmlStreamReader reader(index);
    reader.readNextStartElement();
    // An absent or unreadable density reads as 0 and is raised to 1. A sheet density of 2 with an
    // index density of 1.5 gives 3.
    const qreal density = sheet.density * std::max(1.0, reader.attributes().value("density").toDouble());
    while (reader.readNextStartElement()) {
        const QXmlStreamAttributes part = reader.attributes();
        const QRect area(part.value("x").toInt(), part.value("y").toInt(), part.value("width").toInt(),
                         part.value("height").toInt());
        _textures[part.value("name").toString().toStdString()] = {sheet.image.copy(area), density};
        reader.skipCurrentElement();
    }
    // Malformed XML merely ends the loop, so the error has to be asked for afterwards.
    if (reader.hasError()) throw std::runtime_error(reader.errorString().toStdString());
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    if (const auto found = _textures.find(name); found != _textures.end()) return found->second;
    AssetManager::failOnMissing(name);
    return {};
}

}  // namespace mirea
