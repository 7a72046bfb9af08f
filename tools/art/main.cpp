// mirea-art: makes the pictures and the sound in an assets folder from the sources in its svg/.
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>

#include "art/AtlasSheet.h"
#include "art/Studio.h"
#include "art/clickSound.h"
#include "art/files.h"

namespace mirea {
namespace {

// Needs a QGuiApplication, and must run before the first render so that text in the drawings finds
// these fonts.
void loadFonts() {
    for (const QString path : {MIREA_FONT_DIR "/Bold.otf", MIREA_FONT_DIR "/Black.otf"}) {
        if (QFontDatabase::addApplicationFont(path) < 0) failOn(path, "is not a font");
    }
}

/// A flat, opaque picture in its 256 commonest colours, which decodes faster than true colour.
QImage indexed(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> uses;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++uses[image.pixel(x, y)];
        }
    }
    QList<QRgb> colors;
    for (const auto& [color, count] : uses) {
        colors.append(color);
    }
    // The map yields colours in ascending order and the sort is stable, so ties at the cut are
    // settled the same way on each run. 256 is the most that an 8-bit index can address.
    std::ranges::stable_sort(colors, std::greater(), [&](QRgb color) { return uses[color]; });
    return image.convertToFormat(QImage::Format_Indexed8, colors.mid(0, 256));
}

void makeAssets(const QDir& assets) {
    const QDir sources(assets.filePath("svg"));
    const Studio studio(sources);
    const auto atlasOf = [&](const QString& folder) {
        std::vector<AtlasSheet::Picture> pictures;
        // Sorting by name keeps the order of files on disk from affecting the sheet. The base name
        // becomes the picture's name in the index, and a folder without drawings makes save()
        // throw.
        for (const QFileInfo& file : QDir(sources.filePath(folder)).entryInfoList({"*.svg"}, QDir::Files, QDir::Name)) {
            pictures.push_back({file.completeBaseName(), studio.render(folder + '/' + file.fileName())});
        }
        return AtlasSheet(std::move(pictures));
    };

    // A failure in any step throws past the remaining ones and leaves the files already written in
    // place.
    atlasOf("app").save(assets.filePath("images/customTinsmithAssets"));
    atlasOf("base").save(assets.filePath("images/tinsmith_mobile"));
    writePng(assets.filePath("images/2x/img_icon_exp.png"), studio.render("img_icon_exp.svg"));
    const QImage splash = studio.render("splash.svg");
    writePng(assets.filePath("splash.png"), indexed(splash));
    // Scaled before it is indexed, because smoothing blends new colours; the small picture thus
    // gets a colour table of its own.
    writePng(assets.filePath("splash-small.png"),
             indexed(splash.scaledToWidth(splash.width() / 2, Qt::SmoothTransformation)));
    writeFile(assets.filePath("sound/click.wav"), clickSound());
}

}  // namespace
}  // namespace mirea

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: mirea-art ASSETS_FOLDER\n";
        return 2;
    }
    // Qt reads this while the application is constructed, so it has to be set first. The offscreen
    // platform lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        mirea::loadFonts();
        mirea::makeAssets(QDir(QGuiApplication::arguments().last()));
    } catch (const std::exception& error) {
        std::cerr << "mirea-art: " << error.what() << '\n';
        return 1;
    }
}
