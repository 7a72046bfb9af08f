#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "support/ui/KitTest.h"

namespace mirea {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps the warnings and errors that are logged while it lives.
class Complaints {
public:
    Complaints() { lines.clear(); }
    ~Complaints() { qInstallMessageHandler(_previous); }

    static inline std::vector<std::string> lines;

private:
    QtMessageHandler _previous =
        qInstallMessageHandler([](QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& line) {
            lines.push_back(line.toStdString());
        });
};

std::size_t registrations() {
    std::size_t count = 0;
    for (const auto& [kind, looks] : StyleRegistry::current().looks()) {
        count += looks.size();
    }
    return count;
}

/// A stage that has no theme yet.
class ThemeLoadingTest : public testing::Test, public StageDriver {
protected:
    Stage stage{window};
};

TEST(BaseMetricsTest, RoundsEachSizeAtAnotherDensityAndBuildsTheWideOneFromThose) {
    const BaseMetrics sizes{.scale = 278.0 / 326, .stageTextScale = 0.5};
    EXPECT_THAT((std::vector{sizes.gridSize, sizes.smallGutterSize, sizes.gutterSize, sizes.controlSize,
                             sizes.popUpFillSize, sizes.scrollBarGutterSize, sizes.wideControlSize}),
                ElementsAre(75, 9, 19, 49, 471, 3, 263));
    EXPECT_THAT((std::vector{sizes.smallFontSize, sizes.regularFontSize, sizes.largeFontSize, sizes.extraLargeFontSize,
                             sizes.inputFontSize}),
                ElementsAre(15, 20, 24, 31, 12));
}

TEST_F(ThemeLoadingTest, ProgressReachesOneOnlyAfterCompleteWithEveryLookRegistered) {
    std::vector<std::pair<double, std::size_t>> progressAndLooks;
    const auto note = [&] { progressAndLooks.emplace_back(CustomTheme::_progressNum, registrations()); };
    CustomTheme::getInstance().addEventListener(CustomTheme::PROGRESS, &stage, note);
    CustomTheme::getInstance().addEventListener(CustomTheme::COMPLETE, &stage, note);
    ASSERT_TRUE(waitUntil([] { return CustomTheme::_progressNum == 1; }));

    using testing::Pair;
    EXPECT_THAT(progressAndLooks, ElementsAre(Pair(0.5, 0), Pair(0.5, registrations()), Pair(1, registrations())));
}

TEST_F(ThemeLoadingTest, AMissingAtlasOrPictureIsNamedAndEndsTheProgramWithAnError) {
    const struct {
        const char* file;
        /// What the file holds in place of its true content. With null there is no file.
        const char* content;
        const char* named;
    } cases[] = {
        {"tinsmith_mobile.png", nullptr, "tinsmith_mobile.png"},
        {"tinsmith_mobile.png", "not a picture", "tinsmith_mobile.png"},
        {"tinsmith_mobile.xml", nullptr, "tinsmith_mobile.xml"},
        {"tinsmith_mobile.xml", "<TextureAtlas", "tinsmith_mobile.xml"},
        {"tinsmith_mobile.xml", "<TextureAtlas/>", "button-up-skin"},
    };
    for (const auto& [file, content, named] : cases) {
        SCOPED_TRACE(named);
        const QTemporaryDir base;
        const QDir images(base.filePath("images"));
        ASSERT_TRUE(images.mkpath("."));
        for (const QString name : {"tinsmith_mobile.png", "tinsmith_mobile.xml"}) {
            if (name != file)
                QFile::copy(QCoreApplication::applicationDirPath() + "/images/" + name, images.filePath(name));
        }
        if (QFile broken(images.filePath(file)); content && broken.open(QIODevice::WriteOnly)) broken.write(content);

        const Complaints complaints;
        TinsmithMobileThemeWithAssetManager theme(base.path());
        QTimer::singleShot(10s, &theme, [] { QCoreApplication::exit(0); });
        EXPECT_NE(QCoreApplication::exec(), 0);
        EXPECT_THAT(Complaints::lines, Contains(HasSubstr(named)));
        theme.dispose();
    }
}

}  // namespace
}  // namespace mirea
