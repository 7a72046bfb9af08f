#pragma once

#include <map>
#include <string>
#include <string_view>

#include "kit/display/Texture.h"

namespace mirea {

/// The named pictures of one sheet.
class TextureAtlas {
public:
    /// Cuts `sheet` by its XML index. Throws when the index is unreadable.
    TextureAtlas(const QByteArray& index, const Texture& sheet);

    /// A picture that is missing ends the program with an error that names it.
    Texture getTexture(std::string_view name) const;

private:
    std::map<std::string, Texture, std::less<>> _textures;
};

}  // namespace mirea
