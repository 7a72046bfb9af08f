/*
 * Shows at most one mark on a history row: a pending cancellation comes before someone else's
 * application, and that before the user's own. The first two also dim the row.
 */
#include "utils/CheckHistoryArticleListItemRenderer.h"

namespace mirea {

void CheckHistoryArticleListItemRenderer::commitData() {
    CustomArticleListItemRenderer::commitData();
    const bool isCanceling = isSet("my_yoyaku") && isSet("cansel_flg");
    const bool isDimmed = isCanceling || isSet("other_yoyaku");
    _overlayImgLoader.setShown(isDimmed);
    _otherYoyakuGroup.setShown(isDimmed && !isCanceling);
    _myYoyakuGroup.setShown(!isDimmed && isSet("my_yoyaku"));
    _nowCancelingGroup.setShown(isCanceling);
}

}  // namespace mirea
