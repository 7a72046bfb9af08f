#pragma once

#include "kit/controls/Button.h"
#include "utils/ApplicationRow.h"

namespace mirea {

/// The row of the user's applications, with buttons that lead to the unit's detail and to the cancellation. Once that
/// has been asked for, an overlay covers the row and its buttons.
class CustomTrialApplicationArticleListItemRenderer : public ApplicationRow {
public:
    CustomTrialApplicationArticleListItemRenderer();

protected:
    void commitData() override;

private:
    void onTriggeredHandler(const Event& event);

    LayoutGroup& _buttons;
    Button& _showDetailBtn;
    Button& _cancelBtn;
    Control& _cancelImgLoader = addDimmer();
    Control& _cancelGroup = addMark("cancel_label", NOW_CANCELING);
};

}  // namespace mirea
