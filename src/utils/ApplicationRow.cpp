/*
 * Adds three lines about the application below the unit's own and refills them whenever the row's
 * data is committed.
 */
#include "utils/ApplicationRow.h"

#include "utils/takesViewingDate.h"

namespace mirea {

ApplicationRow::ApplicationRow() : _column(add<LayoutGroup>(VerticalLayout{.gap = LINE_GAP, .align = Align::Stretch})) {
    // The column hangs from the bottom of the unit's lines, so it moves down when they grow.
    _column.setAnchors({.top = Anchor(0, &unitLines()), .right = MARGIN, .bottom = MARGIN, .left = MARGIN});
}

void ApplicationRow::commitData() {
    UnitRow::commitData();
    const TrialApplicationArticle application = unit();
    // An application that takes no viewing date shows its nairan_res here instead.
    setLine(_nairanLabel,
            "内覧希望日：" + application.text(takesViewingDate(application) ? "nairan_date" : "nairan_res"));
    setLine(_nairanTimeLabel, "内覧希望時間帯：" + application.text("nairan_time"));
    setLine(_nyukyoLabel, "入居希望日：" + application.text("nyukyo_date"));
}

}  // namespace mirea
