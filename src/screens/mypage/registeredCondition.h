#pragma once

#include "platform/Record.h"
#include "screens/forms/FormTable.h"

namespace mirea {

// The search condition that a user registers, on its way from the form to the review and to the server.

/// The values of `serach_genre`.
inline constexpr int GENRE_CONDITIONS = 1;
inline constexpr int GENRE_ESTATE_NAMES = 2;

/// The form's record for these search fields: each rent bound becomes its picker's row, {text, nedan}.
Record withRentRows(Record fields);
/// The way back: the search fields of the form's record.
Record withRentAmounts(Record condition);

/// The reviews of the form's two records. A row with nothing to say is left out.
form::Table conditionReview(const Record& condition);
form::Table estateNamesReview(const Record& estates);

}  // namespace mirea
