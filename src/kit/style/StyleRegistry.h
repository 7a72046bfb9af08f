#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

namespace mirea {

class Control;

/// The looks of the whole program: for each kind of control a default one and any number under style names.
class StyleRegistry {
public:
    using Look = std::function<void(Control&)>;
    /// By kind, then by style name.
    using Looks = std::map<std::type_index, std::map<std::string, Look, std::less<>>>;

    /// The name under which a kind's default look is kept.
    static constexpr std::string_view DEFAULT = "";

    static StyleRegistry& current();

    void add(std::type_index kind, std::string_view styleName, Look look);
    const Look* find(std::type_index kind, std::string_view styleName) const;
    const Looks& looks() const { return _looks; }
    void clear() { _looks.clear(); }

private:
    Looks _looks;
};

}  // namespace mirea
