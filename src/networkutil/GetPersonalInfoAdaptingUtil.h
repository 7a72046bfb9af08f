#pragma once

#include "platform/Record.h"

namespace mirea {

/// Turns the personal information from the server's keys into those of the forms, with numbers split into their parts
/// and fixed choices told from free texts.
struct GetPersonalInfoAdaptingUtil {
    /// `screenId` names the form that is to show it. Throws std::invalid_argument for an answer that is no object.
    static Record adjObjectData(const Value& answer, std::string_view screenId);

    /// Whether the user registered as a real-estate agent. Takes a record in either set of keys.
    static bool isAgent(const Record& info) { return info.text("gyousya_mode_flg") == "t"; }
};

}  // namespace mirea
