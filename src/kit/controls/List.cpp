/*
 * Makes one row for each record through a replaceable factory. A new factory or style name
 * discards the rows made so far, since neither reaches a row that already exists.
 */
#include "kit/controls/List.h"

#include "kit/controls/ListItemRenderer.h"

namespace mirea {

List::List(Records dataProvider) {
    // The factory goes in before the records, so that no row can be asked for without it.
    setItemRendererType<ListItemRenderer>();
    setDataProvider(std::move(dataProvider));
}

void List::setItemRendererFactory(ItemRendererFactory factory) {
    _factory = std::move(factory);
    discardRows();
}

void List::setItemRendererStyleName(std::string_view name) {
    _itemStyleName = name;
    discardRows();
}

std::unique_ptr<Control> List::makeRow(int /*kind*/) {
    std::unique_ptr<Control> row = _factory();
    row->addStyleName(_itemStyleName);
    return row;
}

}  // namespace mirea
