#pragma once

#include "kit/controls/Panel.h"

namespace mirea {

/// A panel that fills a screen navigator.
class PanelScreen : public Panel {
public:
    static constexpr std::string_view STYLE_HEADER = "kit-panel-screen-header";

    explicit PanelScreen(QString title = {}) : Panel(std::move(title), STYLE_HEADER) {}

protected:
    std::type_index styleKind() const override { return typeid(PanelScreen); }
};

}  // namespace mirea
