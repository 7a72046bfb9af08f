/*
 * Flattens groups into one run of rows for the base list and keeps a role for each row in _roles,
 * index for index. The role, passed as an int kind, then picks the class and style name of the
 * row's renderer.
 */
#include "kit/controls/GroupedList.h"

#include "kit/controls/GroupedListHeaderOrFooterRenderer.h"
#include "kit/controls/GroupedListItemRenderer.h"

namespace mirea {
namespace {

GroupedList::Role childRole(std::size_t index, std::size_t count) {
    using enum GroupedList::Role;
    // Must come first, as an only child is both first and last. Three children give FirstItem,
    // Item, LastItem.
    if (count == 1) return SingleItem;
    return index == 0 ? FirstItem : index + 1 == count ? LastItem : Item;
}

}  // namespace

void GroupedList::setDataProvider(const Records& groups) {
    Records rows;
    _roles.clear();
    const auto addBand = [&](const Value& text, Role role) {
        // A missing text adds neither row nor role, so the two stay in step.
        if (!text.hasValue()) return;
        rows.push_back({{std::string(GroupedListHeaderOrFooterRenderer::CONTENT_FIELD), text}});
        _roles.push_back(role);
    };
    for (const Record& group : groups) {
        addBand(group["header"], Role::Header);
        const Value::List& children = group["children"].list();
        for (std::size_t i = 0; i < children.size(); ++i) {
            rows.push_back(children[i].record());
            _roles.push_back(childRole(i, children.size()));
        }
        addBand(group["footer"], Role::Footer);
    }
    setItems(std::move(rows));
}

void GroupedList::setRendererStyleName(Role role, std::string_view name) {
    _styleNames[role] = name;
    discardRows();
}

std::unique_ptr<Control> GroupedList::makeRow(int kind) {
    const auto role = static_cast<Role>(kind);
    // Item is there from the start and never erased, so the fallback lookup cannot throw.
    const std::string& styleName = _styleNames.at(_styleNames.contains(role) ? role : Role::Item);
    if (role == Role::Header || role == Role::Footer) return make<GroupedListHeaderOrFooterRenderer>(styleName);
    return make<GroupedListItemRenderer>(styleName);
}

}  // namespace mirea
