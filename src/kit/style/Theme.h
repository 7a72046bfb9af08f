#pragma once

#include "kit/style/StyleRegistry.h"
#include "platform/EventDispatcher.h"

namespace mirea {

/// The base of a theme: it binds its style functions to kinds of control and style names.
class Theme : public QObject, public EventDispatcher {
public:
    static constexpr std::string_view COMPLETE = "complete";

    virtual void dispose() { StyleRegistry::current().clear(); }

protected:
    /// Gives `look` to each control of kind `Kind` that carries `styleName`. The kind is the look's own parameter
    /// type unless it is named.
    template <class Kind = void, class Owner, class Styled>
    void addLook(std::string_view styleName, void (Owner::*look)(Styled&)) {
        using Target = std::conditional_t<std::is_void_v<Kind>, Styled, Kind>;
        StyleRegistry::current().add(typeid(Target), styleName,
                                     [owner = static_cast<Owner*>(this), look](auto& control) {
                                         (owner->*look)(static_cast<Target&>(control));
                                     });
    }

    /// Gives `look` to each control of kind `Kind` none of whose names has a look.
    template <class Kind = void, class Look>
    void addDefaultLook(Look look) {
        addLook<Kind>(StyleRegistry::DEFAULT, look);
    }
};

}  // namespace mirea
