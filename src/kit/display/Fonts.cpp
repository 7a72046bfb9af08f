#include "kit/display/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <vector>

namespace mirea {
namespace {

/// Japanese characters fill a square whose top lies this far above the baseline.
constexpr qreal EM_ASCENT = 0.88;

struct EmbeddedFont {
    FontDescription name;
    QString family;
    QFont::Weight weight;
};

std::vector<EmbeddedFont> embeddedFonts;

}  // namespace

void Fonts::embed(const QByteArray& data, QFont::Weight weight, std::initializer_list<FontDescription> names) {
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(data));
    for (const FontDescription& name : names) {
        embeddedFonts.push_back({name, families.value(0), weight});
    }
}

void Fonts::preload() {
    for (const EmbeddedFont& embedded : embeddedFonts) {
        QFontMetricsF(font(embedded.name, 24)).horizontalAdvance(QString("あ"));
    }
}

QFont Fonts::font(const FontDescription& description, qreal size) {
    auto found = std::ranges::find(embeddedFonts, description, &EmbeddedFont::name);
    if (found == embeddedFonts.end()) found = embeddedFonts.begin();
    QFont font = found == embeddedFonts.end() ? QFont() : QFont(QStringList{found->family}, -1, found->weight);
    font.setPixelSize(std::max(1, qRound(size)));
    // The stage is scaled, so outlines must not be bent to the pixels of one particular size.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal Fonts::headroom(const QFont& font) {
    return qRound(QFontMetricsF(font).ascent() - EM_ASCENT * font.pixelSize());
}

}  // namespace mirea
