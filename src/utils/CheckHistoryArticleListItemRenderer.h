#pragma once

#include "utils/CustomArticleListItemRenderer.h"

namespace mirea {

/// The row of the browsing history: a unit under a mark that says who has applied for it. A unit that someone else
/// has applied for, or whose cancellation is pending, does not open.
class CheckHistoryArticleListItemRenderer : public CustomArticleListItemRenderer {
protected:
    void commitData() override;
    bool canOpen() const override { return !isSet("other_yoyaku") && !isSet("cansel_flg"); }

private:
    Control& _overlayImgLoader = addDimmer();
    Control& _otherYoyakuGroup = addMark("cancel_label", "他の人が予約しています");
    Control& _myYoyakuGroup = addMark("my_trial_application_label", "あなたが予約しています");
    Control& _nowCancelingGroup = addMark("cancel_label", NOW_CANCELING);
};

}  // namespace mirea
