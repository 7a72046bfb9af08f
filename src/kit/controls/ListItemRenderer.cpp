/*
 * Fills a row from its record at each commit, through the text functions and the field name set
 * before. That is why a new record or another function needs no more than an invalidate. The
 * loader and the accessory label are made on the first request and kept for later ones. A tap goes
 * to the list, which decides on the selection and reports it back through `showSelected`.
 */
#include "kit/controls/ListItemRenderer.h"

#include "kit/controls/ListBase.h"

namespace mirea {

void ListItemRenderer::setLabelField(std::string_view key) {
    // The key is copied, since the function outlives the view.
    setLabelFunction([key = std::string(key)](const Record& record) { return record.text(key); });
}

void ListItemRenderer::setLabelFunction(TextFunction function) {
    _labelFunction = std::move(function);
    invalidate();
}

ImageLoader& ListItemRenderer::setIconSourceField(std::string_view key) {
    assign(_iconSourceField, key);
    if (!_iconLoader) _iconLoader = &addPart<ImageLoader>();
    return *_iconLoader;
}

TextRenderer& ListItemRenderer::setAccessoryLabelFunction(TextFunction function) {
    _accessoryLabelFunction = std::move(function);
    invalidate();
    if (!_accessoryLabel) _accessoryLabel = &addPart<TextRenderer>(STYLE_ACCESSORY_LABEL);
    return *_accessoryLabel;
}

void ListItemRenderer::commit() {
    const Record* item = record();
    // Without a record the parts are emptied, as the functions need one to read.
    setLabel(item ? _labelFunction(*item) : QString());
    if (_iconLoader) _iconLoader->setSource(item ? item->text(_iconSourceField) : QString());
    if (_accessoryLabel) _accessoryLabel->setText(item ? _accessoryLabelFunction(*item) : QString());
    ToggleButton::commit();
    // It may have been made before the label, but is read after it.
    if (_accessoryLabel && _accessoryLabel != parts().back()) movePart(*_accessoryLabel, parts().size() - 1);
}

void ListItemRenderer::toggle() {
    // A released row has index -1, and a tap on it does nothing.
    if (index() >= 0) list()->toggleItem(index());
}

}  // namespace mirea
