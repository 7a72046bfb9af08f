#pragma once

#include "kit/controls/LayoutGroup.h"
#include "kit/controls/ToggleButton.h"

namespace mirea {

/// A row of tabs, of which one is always selected. Every change of that raises CHANGE.
class TabBar : public LayoutGroup {
public:
    static constexpr std::string_view STYLE_TAB = "kit-tab-bar-tab";

    explicit TabBar(const QStringList& labels = {});

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    /// Makes the tabs share the bar's width equally.
    void distributeTabSizes();

protected:
    std::type_index styleKind() const override { return typeid(TabBar); }
    void commit() override;
    qreal contentWidth() override;

private:
    std::vector<ToggleButton*> _tabs;
    int _selectedIndex = 0;
};

}  // namespace mirea
