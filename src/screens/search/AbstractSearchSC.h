#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

/// The base of the six searches. Each starts with no refinement, and its search button hands one to the result list.
class AbstractSearchSC : public AbstractSC {
protected:
    /// `icon` is a picture of the app's atlas.
    AbstractSearchSC(std::string_view icon, QString title) : _icon(icon), _title(std::move(title)) {}

    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

    /// Builds the page, unless a jump is passing through.
    virtual void addChoices() = 0;
    /// What is chosen, as the fields of a search; empty when nothing is.
    virtual SearchRefinement refinement() const = 0;
    /// Leaves the refinement for the result list and gives true, or tells the user why there can be no search.
    virtual bool prepareSearch();

    /// Makes the shared refinement what is chosen now.
    void setSearchData();

private:
    std::string_view _icon;
    QString _title;
};

}  // namespace mirea
