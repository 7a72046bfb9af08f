#pragma once

#include "screens/widgets/CodeLists.h"

namespace mirea {

/// The areas as tiles, one list for each living sphere.
class AreaLists : public CodeLists {
public:
    /// For a screen on which the areas are one section among others.
    static constexpr const char* SECTION_TITLE = "生活圏（複数選択可）";

    AreaLists() : CodeLists(areasBySphere(), "tilerows_list") {}
};

}  // namespace mirea
