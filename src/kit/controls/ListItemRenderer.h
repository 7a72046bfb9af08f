#pragma once

#include "kit/controls/ImageLoader.h"
#include "kit/controls/ItemRenderer.h"
#include "kit/controls/ToggleButton.h"

namespace mirea {

/// The standard row of a list: a label, a picture and an accessory label, each read from its record. A tap selects it.
class ListItemRenderer : public ToggleButton, public ItemRenderer {
public:
    static constexpr std::string_view STYLE_ACCESSORY_LABEL = "kit-item-renderer-accessory-label";
    static constexpr std::string_view STYLE_ICON_LABEL = "kit-item-renderer-icon-label";
    static constexpr std::string_view DEFAULT_LABEL_FIELD = "label";

    using TextFunction = std::function<QString(const Record&)>;

    ListItemRenderer() { setLabelField(DEFAULT_LABEL_FIELD); }

    void setLabelField(std::string_view key);
    void setLabelFunction(TextFunction function);

    /// Shows the picture whose address the record holds under `key` in the icon's place. Gives its loader, to be sized.
    ImageLoader& setIconSourceField(std::string_view key);

    /// Shows a second text at the right edge. Gives its renderer, to be formatted.
    TextRenderer& setAccessoryLabelFunction(TextFunction function);
    /// The least room between the accessory label and the rest.
    void setAccessoryGap(qreal gap) { assign(_accessoryGap, gap); }

protected:
    std::type_index styleKind() const override { return typeid(ListItemRenderer); }
    void commit() override;
    void toggle() override;
    Control* iconPart() override { return _iconLoader ? _iconLoader : ToggleButton::iconPart(); }
    Control* accessoryPart() override { return _accessoryLabel; }
    qreal accessoryGap() const override { return _accessoryGap; }

    void recordChanged() override { invalidate(); }
    void showSelected(bool selected) override { setSelected(selected); }

private:
    TextFunction _labelFunction;
    std::string _iconSourceField;
    ImageLoader* _iconLoader = nullptr;
    TextFunction _accessoryLabelFunction;
    TextRenderer* _accessoryLabel = nullptr;
    qreal _accessoryGap = 0;
};

}  // namespace mirea
