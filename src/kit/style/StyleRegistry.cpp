/*
 * Keeps one process-wide two-level map of look functions, where a second add() under the same kind
 * and name replaces the first.
 */
#include "kit/style/StyleRegistry.h"

namespace mirea {

StyleRegistry& StyleRegistry::current() {
    static StyleRegistry registry;
    return registry;
}

void StyleRegistry::add(std::type_index kind, std::string_view styleName, Look look) {
    _looks[kind][std::string(styleName)] = std::move(look);
}

const StyleRegistry::Look* StyleRegistry::find(std::type_index kind, std::string_view styleName) const {
    const auto ofKind = _looks.find(kind);
    if (ofKind == _looks.end()) return nullptr;
    // Looks up by string_view without building a string, which the map's std::less<> allows.
    const auto look = ofKind->second.find(styleName);
    return look == ofKind->second.end() ? nullptr : &look->second;
}

}  // namespace mirea
