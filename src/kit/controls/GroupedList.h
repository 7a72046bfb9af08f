#pragma once

#include "kit/controls/ListBase.h"

namespace mirea {

/// A list of groups. A group is a record with its rows' records under "children", and the texts of the bands above
/// and below them, if it has any, under "header" and "footer". Indices count the bands too.
class GroupedList : public ListBase {
public:
    static constexpr std::string_view STYLE_INSET = "kit-inset-grouped-list";
    static constexpr std::string_view STYLE_FOOTER = "kit-grouped-list-footer-renderer";
    static constexpr std::string_view STYLE_INSET_HEADER = "kit-inset-grouped-list-header-renderer";
    static constexpr std::string_view STYLE_INSET_FOOTER = "kit-inset-grouped-list-footer-renderer";
    static constexpr std::string_view STYLE_INSET_ITEM = "kit-inset-grouped-list-item-renderer";
    static constexpr std::string_view STYLE_INSET_FIRST_ITEM = "kit-inset-grouped-list-first-item-renderer";
    static constexpr std::string_view STYLE_INSET_LAST_ITEM = "kit-inset-grouped-list-last-item-renderer";
    static constexpr std::string_view STYLE_INSET_SINGLE_ITEM = "kit-inset-grouped-list-single-item-renderer";

    /// Where a row stands in its group. The last three take the style name of Item unless they are given their own.
    enum class Role { Header, Footer, Item, FirstItem, LastItem, SingleItem };

    explicit GroupedList(const Records& groups = {}) { setDataProvider(groups); }

    /// Clears the selection and returns to the top.
    void setDataProvider(const Records& groups);
    void setRendererStyleName(Role role, std::string_view name);

protected:
    std::type_index styleKind() const override { return typeid(GroupedList); }
    int rowKind(int index) const override { return static_cast<int>(_roles[index]); }
    std::unique_ptr<Control> makeRow(int kind) override;

private:
    std::vector<Role> _roles;
    std::map<Role, std::string> _styleNames{
        {Role::Header, ""}, {Role::Footer, std::string(STYLE_FOOTER)}, {Role::Item, ""}};
};

}  // namespace mirea
