#pragma once

#include <QByteArray>
#include <QFont>

#include <string_view>

namespace mirea {

/// Names a font in a look, whatever its file calls itself.
struct FontDescription {
    std::string_view family{};
    bool bold = false;

    auto operator<=>(const FontDescription&) const = default;
};

/// The fonts that are built into the program.
class Fonts {
public:
    /// Offers the font file `data`, whose own weight is `weight`, under each of `names`. It must outlive the program.
    static void embed(const QByteArray& data, QFont::Weight weight, std::initializer_list<FontDescription> names);
    /// Opens every font now, which its first text would otherwise wait for.
    static void preload();

    /// The font of that description at `size` stage units. A family that is not built in gets the first one that is,
    /// so no text depends on what the device has installed.
    static QFont font(const FontDescription& description, qreal size);
    /// The empty space that `font` keeps above its characters, which a line of text does not count.
    static qreal headroom(const QFont& font);
};

}  // namespace mirea
