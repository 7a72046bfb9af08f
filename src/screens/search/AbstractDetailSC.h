#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

/// The page that says everything about one unit, with the apply button in its footer. The three detail screens differ
/// in where the unit comes from, and in whether that button stays.
class AbstractDetailSC : public AbstractSC {
protected:
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

    /// Notes the unit in the browsing history, and fills the header and the page.
    void showUnit(const ArticleRecord& unit);

private:
    /// Not part of `implementsHeaderElements`, since the unit may come long after that has run.
    void delayHeaderElementsSetting();
    void setDetailElemetns();

    // The parts of the page
    void setBanner();
    void setMainInfo();
    void setAreaInfo();
    void setRecommend();
    void setOtherInfo();
    void setIncidentalEquiment();
    void setLayoutDrawing();
    void setLayoutGuideMap();
    void setMapBtn();

    /// Adds a column as wide as the page, whose items are as wide as it is.
    LayoutGroup& addBlock(qreal gap = 0);
    void addSectionUnlessEmpty(const QString& title, std::string_view key);
    void addPictureTable(const QString& label, std::string_view key);

    void showEnlargedPicture(const Record& page);
    void openMap() const;

    /// Empty until one is shown.
    ArticleRecord _unit;
    Button* _mapBtn = nullptr;
};

}  // namespace mirea
