/*
 * Checks the theme from the loading of its files to the looks it registers. The tests on
 * ThemeLoadingTest begin with a bare stage, start a theme or an asset queue themselves and watch
 * its progress, its result or its failure. Those on ThemeTest put controls on a stage and apply
 * the registered looks to them. What Qt logs is caught by Complaints, so a missing picture shows
 * up as a line that a test can examine. StyleRegistry::current() is the shared state from which
 * the looks are counted and walked through.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include "kit/controls/Alert.h"
#include "kit/controls/Button.h"
#include "kit/controls/ButtonGroup.h"
#include "kit/controls/Callout.h"
#include "kit/controls/Check.h"
#include "kit/controls/Drawers.h"
#include "kit/controls/FullScreenToggleButton.h"
#include "kit/controls/GroupedList.h"
#include "kit/controls/GroupedListHeaderOrFooterRenderer.h"
#include "kit/controls/GroupedListItemRenderer.h"
#include "kit/controls/Header.h"
#include "kit/controls/Label.h"
#include "kit/controls/LayoutGroup.h"
#include "kit/controls/LayoutGroupListItemRenderer.h"
#include "kit/controls/List.h"
#include "kit/controls/ListItemRenderer.h"
#include "kit/controls/MuteToggleButton.h"
#include "kit/controls/NumericStepper.h"
#include "kit/controls/PageIndicator.h"
#include "kit/controls/Panel.h"
#include "kit/controls/PanelScreen.h"
#include "kit/controls/PickerList.h"
#include "kit/controls/PlayPauseToggleButton.h"
#include "kit/controls/ProgressBarControl.h"
#include "kit/controls/Radio.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/ScrollScreen.h"
#include "kit/controls/ScrollText.h"
#include "kit/controls/SeekSlider.h"
#include "kit/controls/SimpleScrollBar.h"
#include "kit/controls/Slider.h"
#include "kit/controls/SpinnerList.h"
#include "kit/controls/TabBar.h"
#include "kit/controls/TextArea.h"
#include "kit/controls/TextInput.h"
#include "kit/controls/TextRenderer.h"
#include "kit/controls/ToggleButton.h"
#include "kit/controls/ToggleSwitch.h"
#include "kit/controls/VolumeSlider.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps the warnings and errors that are logged while it lives.
class Complaints {
public:
    // The handler is already installed here, since member initializers run before this body.
    // Clearing drops the lines that an earlier object collected.
    Complaints() { lines.clear(); }
    // Puts back the handler that was found at construction, so objects whose lives overlap have to
    // end in the reverse order of their creation.
    ~Complaints() { qInstallMessageHandler(_previous); }

    // Static because Qt takes a plain function pointer as its handler: the lambda can capture
    // nothing and so cannot reach an object.
    static inline std::vector<std::string> lines;

private:
    // Installing a handler returns the one before it, which is kept for the destructor. Until then
    // messages are collected here and not passed on.
    QtMessageHandler _previous =
        qInstallMessageHandler([](QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& line) {
            lines.push_back(line.toStdString());
        });
};

// Counts pairs of a control kind and a style name, so a name that two kinds share counts twice.
// Before a theme has registered anything the result is 0.
std::size_t registrations() {
    std::size_t count = 0;
    for (const auto& [kind, looks] : StyleRegistry::current().looks()) {
        count += looks.size();
    }
    return count;
}

// Lets the looks of LayoutGroupListItemRenderer be applied to a row that needs no record.
class EmptyRow : public LayoutGroupListItemRenderer {
    void commitData() override {}
};

using Makers = std::map<std::type_index, std::function<std::unique_ptr<Control>()>>;

// Expands to one map entry for each kind, with a lambda of its own. Every kind named here needs a
// constructor that takes no arguments.
template <class... Kinds>
Makers plainMakers() {
    return {{typeid(Kinds), [] { return std::make_unique<Kinds>(); }}...};
}

// The kinds whose constructors need arguments are added one by one after the plain ones.
// EveryLookApplies… fetches makers with at(), which throws for an unknown key, so a kind that gets
// its first look in the theme must get a maker here too.
Makers makersOfEveryKind() {
    Makers makers =
        plainMakers<Button, ButtonGroup, Check, FullScreenToggleButton, GroupedList, GroupedListHeaderOrFooterRenderer,
                    GroupedListItemRenderer, Header, Label, LayoutGroup, List, ListItemRenderer, MuteToggleButton,
                    NumericStepper, PageIndicator, Panel, PanelScreen, PickerList, PlayPauseToggleButton,
                    ProgressBarControl, Radio, ScrollContainer, ScrollScreen, ScrollText, SeekSlider, Slider,
                    SpinnerList, TabBar, TextArea, TextInput, TextRenderer, ToggleButton, ToggleSwitch, VolumeSlider>();
    makers[typeid(Alert)] = [] { return std::make_unique<Alert>("題", "文", std::vector<ButtonGroup::Item>{{"OK"}}); };
    // The lambda runs later, so the current stage is asked for when the callout is made and not
    // when the table is built.
    makers[typeid(Callout)] = [] { return make<Callout>(Stage::current()); };
    makers[typeid(Drawers)] = [] { return make<Drawers>(make<StackScreenNavigator>()); };
    makers[typeid(LayoutGroupListItemRenderer)] = [] { return make<EmptyRow>(); };
    makers[typeid(SimpleScrollBar)] = [] { return make<SimpleScrollBar>(Qt::Horizontal); };
    return makers;
}

using ThemeTest = KitTest;

/// A stage that has no theme yet.
class ThemeLoadingTest : public testing::Test, public StageDriver {
protected:
    // Bases are constructed before members, so the window of StageDriver exists by now.
    Stage stage{window};
};

TEST(BaseMetricsTest, RoundsEachSizeAtAnotherDensityAndBuildsTheWideOneFromThose) {
    // The wide control spans three grid steps and two gutters, taken from the rounded sizes: 3 ×
    // 75 + 2 × 19 = 263.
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
    // One function listens to both events, so the list keeps their order. Expected are a first
    // progress of 0.5 without looks, then completion, still at 0.5 but with 90 + 122 = 212 looks,
    // and at last the progress of 1.
    const auto note = [&] { progressAndLooks.emplace_back(CustomTheme::_progressNum, registrations()); };
    CustomTheme::getInstance().addEventListener(CustomTheme::PROGRESS, &stage, note);
    CustomTheme::getInstance().addEventListener(CustomTheme::COMPLETE, &stage, note);
    ASSERT_TRUE(waitUntil([] { return CustomTheme::_progressNum == 1; }));

    using testing::Pair;
    EXPECT_THAT(progressAndLooks, ElementsAre(Pair(0.5, 0), Pair(0.5, 90 + 122), Pair(1, 90 + 122)));
}

TEST_F(ThemeLoadingTest, TheBaseThemeAloneHasNinetyLooksOnThirtyEightKinds) {
    // Made directly and not through CustomTheme, so the 122 looks counted on top in the test above
    // are not there. A look added to the base theme changes the 90 in both tests.
    TinsmithMobileThemeWithAssetManager theme(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(waitUntil([] { return registrations() > 0; }));
    EXPECT_EQ(registrations(), 90);
    EXPECT_EQ(StyleRegistry::current().looks().size(), 38);
    theme.dispose();
}

TEST_F(ThemeTest, EveryLookAppliesWithoutAMissingPicture) {
    const Makers makers = makersOfEveryKind();
    // Begins after the table of makers is built and lives to the end of the test, so the check at
    // the end sees the lines of every look.
    const Complaints complaints;
    for (const auto& [kind, looks] : StyleRegistry::current().looks()) {
        for (const auto& [styleName, look] : looks) {
            Control& control = stage.addChild(makers.at(kind)());
            control.addStyleName(styleName);
            // Brings the control up to date while the messages are still being collected. Without
            // it, dispose() could come before the look had asked for its pictures.
            stage.validate();
            control.dispose();
        }
    }
    EXPECT_THAT(Complaints::lines, testing::IsEmpty());
}

TEST_F(ThemeTest, AWhiteLabelTurnsDarkOnlyWhereThePressedSkinIsPale) {
    // Each style name goes with the label colour expected while the button is held. The last case
    // is the counterpart, whose label has to stay white.
    const std::pair<std::string_view, QColor> cases[] = {
        {CustomTheme::TRIAL_APPLICATION_ARTICLE_LIST_ITEM_RENDERER_CANCEL_BUTTON, Qt::black},
        {CustomTheme::CUSTOM_ONLY_LABEL_FOR_FOOTER_BUTTON, Qt::black},
        {CustomTheme::SORT_TRIGGERED_BUTTON, Qt::white},
    };
    for (const auto& [styleName, pressedColor] : cases) {
        auto& button = stage.add<Button>(styleName, "押す");
        // Refers to a part of the button, so it can be read before and during the press but not
        // after dispose().
        const TextRenderer& label = find<TextRenderer>("押す");
        EXPECT_EQ(label.format().color, Qt::white) << styleName;
        press({20, 20});
        settle();
        EXPECT_EQ(label.format().color, pressedColor) << styleName;
        // Ends the touch before the button goes, so the next case starts with no finger down.
        release({20, 20});
        button.dispose();
    }
}

TEST_F(ThemeLoadingTest, AMissingAtlasOrPictureIsNamedAndEndsTheProgramWithAnError) {
    const struct {
        const char* file;
        /// What the file holds in place of its true content. With null there is no file.
        const char* content;
        // What a logged line has to contain. For an index that can be read but lists no parts,
        // this is the name of a part and not of the file.
        const char* named;
    } cases[] = {
        {"tinsmith_mobile.png", nullptr, "tinsmith_mobile.png"},
        {"tinsmith_mobile.png", "not a picture", "tinsmith_mobile.png"},
        {"tinsmith_mobile.xml", nullptr, "tinsmith_mobile.xml"},
        {"tinsmith_mobile.xml", "<TextureAtlas", "tinsmith_mobile.xml"},
        {"tinsmith_mobile.xml", "<TextureAtlas/>", "button-up-skin"},
    };
    // Each case runs twice, because a file can also be read ahead by prefetch(), and the failure
    // has to be reported on that way too.
    for (const auto& [file, content, named] : cases)
        for (const bool isDecodedAhead : {false, true}) {
            SCOPED_TRACE(named + std::string(isDecodedAhead ? ", decoded ahead" : ""));
            const QTemporaryDir base;
            const QDir images(base.filePath("images"));
            ASSERT_TRUE(images.mkpath("."));
            for (const QString name : {"tinsmith_mobile.png", "tinsmith_mobile.xml"}) {
                // The file under test is not copied, so with null content it is simply absent. For
                // "<TextureAtlas" the folder gets the true .png and an .xml of those 13
                // characters.
                if (name != file)
                    QFile::copy(QCoreApplication::applicationDirPath() + "/images/" + name, images.filePath(name));
            }
            // The QFile lives only as long as this statement, so its content is written out and
            // the file closed before the theme reads it.
            if (QFile broken(images.filePath(file)); content && broken.open(QIODevice::WriteOnly))
                broken.write(content);

            const Complaints complaints;
            if (isDecodedAhead) TinsmithMobileThemeWithAssetManager::prefetch(base.path());
            TinsmithMobileThemeWithAssetManager theme(base.path());
            // Keeps a theme that reports nothing from hanging the test: after ten seconds the loop
            // ends with 0, which the next check refuses. With the theme as context, the timer is
            // dropped when the theme is destroyed and cannot end the loop of a later round.
            QTimer::singleShot(10s, &theme, [] { QCoreApplication::exit(0); });
            // exec() returns the code given to exit(), so anything but 0 has to come from the
            // failed load.
            EXPECT_NE(QCoreApplication::exec(), 0);
            EXPECT_THAT(Complaints::lines, Contains(HasSubstr(named)));
            theme.dispose();
        }
}

TEST_F(ThemeLoadingTest, AnAtlasDecodedAheadHoldsWhatQtsOwnReaderSees) {
    const QString picture = QCoreApplication::applicationDirPath() + "/images/customTinsmithAssets.png";
    const QString index = QCoreApplication::applicationDirPath() + "/images/customTinsmithAssets.xml";
    // Images of different formats do not compare equal in Qt, so the sheet is brought to the
    // format that the parts of the atlas are expected to have.
    const QImage sheet = QImage(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const bool isDecodedAhead : {false, true}) {
        SCOPED_TRACE(isDecodedAhead ? "decoded ahead" : "decoded in the queue");
        if (isDecodedAhead) AssetManager::prefetch(picture);
        AssetManager assets;
        assets.enqueue(picture);
        assets.enqueue(index);
        double loaded = 0;
        assets.loadQueue([&](double ratio) { loaded = ratio; });
        ASSERT_TRUE(waitUntil([&] { return loaded == 1; }));

        const TextureAtlas& atlas = *assets.getTextureAtlas(CustomTheme::CUSTOM_ASSETS_NAME);
        QFile file(index);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader parts(&file);
        // Steps onto the root element. The loop below then visits its children.
        parts.readNextStartElement();
        int compared = 0;
        while (parts.readNextStartElement()) {
            const auto value = [&](const char* name) { return parts.attributes().value(name).toInt(); };
            const QString name = parts.attributes().value("name").toString();
            const QImage part = atlas.getTexture(name.toStdString()).image;
            EXPECT_EQ(part, sheet.copy(value("x"), value("y"), value("width"), value("height"))) << name.toStdString();
            compared += 1;
            // Moves on to the end of this part. Without it the next readNextStartElement() would
            // meet that end, return false and stop the loop after the first part.
            parts.skipCurrentElement();
        }
        // Without this count, an index that yielded no parts would pass with nothing compared. It
        // has to follow the number of parts in the file.
        EXPECT_EQ(compared, 56);
    }
}

}  // namespace
}  // namespace mirea
