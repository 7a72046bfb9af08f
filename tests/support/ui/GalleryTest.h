#pragma once

#include "kit/controls/LayoutGroup.h"
#include "kit/controls/TextRenderer.h"
#include "support/ui/KitTest.h"

namespace mirea {

/// The fixture for the sheets of the gallery, which show looks side by side in their states.
class GalleryTest : public KitTest {
protected:
    /// The base looks are drawn for a dark ground, and the app's for a white one.
    static constexpr QRgb DARK = 0x4A4137;
    static constexpr QRgb WHITE = 0xFFFFFF;

    /// Covers the stage with an empty column.
    LayoutGroup& sheet(QRgb ground) {
        _sheet = &stage.add<LayoutGroup>(VerticalLayout{.gap = 16, .padding = Padding::all(20)});
        _sheet->setAnchors(Anchors::fill());
        _sheet->setBackgroundSkin(Skin::solid(ground));
        return *_sheet;
    }
    /// Adds a row to the sheet.
    LayoutGroup& row() { return _sheet->add<LayoutGroup>(HorizontalLayout{.gap = 16, .verticalAlign = Align::Center}); }

    /// Checks that the sheet holds all that is on it with no text cut, and leaves its picture as "gallery-NAME".
    void exhibit(const QString& name) {
        screenshot("gallery-" + name);
        for (const Control* item : _sheet->items()) {
            EXPECT_TRUE(stage.boundingRect().contains(frameOf(*item))) << item->objectName().toStdString();
        }
        for (const TextRenderer* text : all<TextRenderer>()) {
            EXPECT_FALSE(text->isTruncated()) << text->text().toStdString();
        }
    }

private:
    LayoutGroup* _sheet = nullptr;
};

}  // namespace mirea
