#pragma once

#include "utils/UnitRow.h"

namespace mirea {

/// The base of the rows that show an application: the unit, and below it the dates that the user asked for.
class ApplicationRow : public UnitRow {
protected:
    ApplicationRow();

    void commitData() override;

    /// The column below the unit, which ends the row.
    LayoutGroup& _column;

private:
    Label& addLine() { return _column.add<Label>("custom_article_list_item_renderer_place_label"); }

    Label& _nairanLabel = addLine();
    Label& _nairanTimeLabel = addLine();
    Label& _nyukyoLabel = addLine();
};

}  // namespace mirea
