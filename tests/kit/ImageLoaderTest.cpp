/*
 * Loads pictures from a scripted local server into image loaders and checks the frame they take,
 * the size they are decoded to and what shows after a failure or a change of source. Tests
 * register a reply with serve, give its address to a loader or a list row, and wait for pictures
 * before looking. Where the state during loading matters, the reply is held back or the wait is
 * left out.
 */
#include <QBuffer>
#include <QTemporaryFile>

#include "kit/controls/ImageLoader.h"
#include "kit/controls/List.h"
#include "support/ScriptedServer.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

QByteArray pictureFile(QSize size, Qt::GlobalColor color, const char* format = "png") {
    // One bit per pixel keeps the source of a huge picture small: 6000 by 6000 takes about 4.5 MB
    // here instead of 144 MB at 32 bits.
    QImage image(size, QImage::Format_Mono);
    // Both entries hold the same colour, so the picture is of one colour whatever its bits are.
    image.setColorTable({QColor(color).rgb(), QColor(color).rgb()});
    image.fill(0);
    QBuffer buffer;
    // The buffer needs no open call, because the writer behind save opens a closed device itself.
    image.save(&buffer, format);
    return buffer.data();
}

class ImageLoaderTest : public KitTest {
protected:
    QString serve(const QString& name, const Reply& reply) {
        server.always(name, reply);
        return server.url(name).toString();
    }

    ScriptedServer server;
};

TEST_F(ImageLoaderTest, KeepsTheProportionsAndDecodesNoMoreThanShows) {
    const QString address = serve("wide.jpg", Reply::with(pictureFile({1600, 800}, Qt::red, "jpg")));
    struct Case {
        std::function<void(ImageLoader&)> size;
        QSizeF frame;
        QSize pixels;
    };
    // The picture is 2:1. One given side yields the other, as 400 wide yields 200 high. With both
    // sides fixed the frame obeys, but the picture fits within it: 100 by 300 holds 100 by 50.
    // With no size given, it takes the stage's width of 640.
    const Case cases[] = {
        {[](ImageLoader& loader) { loader.setFixedWidth(400); }, {400, 200}, {400, 200}},
        {[](ImageLoader& loader) { loader.setFixedHeight(100); }, {200, 100}, {200, 100}},
        {[](ImageLoader& loader) { loader.setFixedSize(100, 300); }, {100, 300}, {100, 50}},
        {[](ImageLoader& loader) { loader.setPercentWidth(50); }, {320, 160}, {320, 160}},
        {[](ImageLoader& /*loader*/) {}, {640, 320}, {640, 320}},
    };
    for (const auto& [size, frame, pixels] : cases) {
        auto& loader = stage.add<ImageLoader>(address);
        size(loader);
        waitForPictures();
        EXPECT_EQ(frameOf(loader).size(), frame);
        EXPECT_EQ(loader.picture().size(), pixels);
    }

    window.resize(1280, 2272);
    // The first loader is 400 by 200 units, so at twice the scale its picture needs 800 by 400
    // pixels.
    EXPECT_TRUE(waitUntil([this] { return all<ImageLoader>().front()->picture().size() == QSize(800, 400); }));
    // Five loaders and the sharper decoding after the resize must all be served by a single
    // request.
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(ImageLoaderTest, LeavesItsPlaceEmptyForWhatIsBrokenLocalOrABomb) {
    const QByteArray good = pictureFile({40, 40}, Qt::red);
    QTemporaryFile local;
    ASSERT_TRUE(local.open() && local.write(good) > 0 && local.flush());
    const QString sources[] = {
        "",
        QUrl::fromLocalFile(local.fileName()).toString(),
        serve("missing.png", Reply::with(good, 404)),
        serve("cut.png", Reply::with(good.left(60))),
        serve("vector.svg", Reply::with(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)")),
        serve("bomb.png", Reply::with(pictureFile({6000, 6000}, Qt::red))),
    };
    auto& loader = stage.add<ImageLoader>();
    loader.setFixedWidth(100);
    for (const QString& source : sources) {
        // A good picture goes in before each bad source, so that an empty loader afterwards proves
        // that the old picture was removed.
        loader.setSource(serve("good.png", Reply::with(good)));
        waitForPictures();
        ASSERT_FALSE(loader.picture().isNull());
        loader.setSource(source);
        waitForPictures();
        EXPECT_TRUE(loader.picture().isNull()) << source.toStdString();
        // The width stays fixed at 100, but without a picture there are no proportions to derive a
        // height from.
        EXPECT_EQ(frameOf(loader).height(), 0);
    }
}

TEST_F(ImageLoaderTest, AReusedRowNeverShowsAnotherRecordsPictureAndARecentOneAtOnce) {
    stage.setBackgroundSkin(Skin::solid(Qt::white));
    auto& list = stage.add<List>("detail_page_banner_list");
    const auto shownFor = [&](const QString& address) {
        list.setDataProvider({{{"texture", address}}});
        return grab().pixelColor(300, 100);
    };
    const QString red = serve("red.png", Reply::with(pictureFile({600, 250}, Qt::red)));
    // The held reply keeps blue loading while the stage is grabbed, so the background must show in
    // its place and not the earlier red.
    const QString blue = serve("blue.png", Reply::with(pictureFile({600, 250}, Qt::blue)).held());
    shownFor(red);
    waitForPictures();

    EXPECT_EQ(shownFor(blue), Qt::white);
    ASSERT_TRUE(server.waitFor("blue.png"));
    // No wait comes before this grab: red was loaded shortly before and must be there in the first
    // picture.
    EXPECT_EQ(shownFor(red), Qt::red);
    // Turning back to red must also give up the unanswered request for blue, or its client would
    // still be waiting.
    EXPECT_TRUE(waitUntil([this] { return server.waitingClients() == 0; }));
}

}  // namespace
}  // namespace mirea
