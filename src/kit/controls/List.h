#pragma once

#include "kit/controls/ListBase.h"

namespace mirea {

/// A list with one row for each record: a ListItemRenderer, unless its look names another kind of row.
class List : public ListBase {
public:
    /// The control must be an ItemRenderer too.
    using ItemRendererFactory = std::function<std::unique_ptr<Control>()>;

    explicit List(Records dataProvider = {});

    const Records& dataProvider() const { return items(); }
    /// Clears the selection and returns to the top.
    void setDataProvider(Records records) { setItems(std::move(records)); }

    void setItemRendererFactory(ItemRendererFactory factory);
    template <std::derived_from<ItemRenderer> Row>
    void setItemRendererType() {
        setItemRendererFactory([] { return make<Row>(); });
    }
    void setItemRendererStyleName(std::string_view name);

protected:
    std::type_index styleKind() const override { return typeid(List); }
    std::unique_ptr<Control> makeRow(int kind) override;

private:
    ItemRendererFactory _factory;
    std::string _itemStyleName;
};

}  // namespace mirea
