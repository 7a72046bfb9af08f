#pragma once

#include "utils/ApplicationRow.h"

namespace mirea {

/// The application on the two cancellation screens. It is only there to be read.
class CustomCancelOfTrialApplicationArticleListItemRenderer : public ApplicationRow {};

}  // namespace mirea
