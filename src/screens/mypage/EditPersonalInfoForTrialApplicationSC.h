#pragma once

#include "screens/AbstractSC.h"
#include "screens/ServerExchange.h"
#include "screens/forms/FormView.h"

namespace mirea {

/// The form for the personal information that prefills applications. Its two modes, general user and agent, each edit
/// one half of it.
class EditPersonalInfoForTrialApplicationSC : public AbstractSC {
public:
    /// Also that of the review and of the done screen.
    static constexpr const char* TITLE = "仮申込み用個人情報登録・編集";

    /// Where the shared state keeps the half of the current mode.
    static std::optional<Record>& keptHalf();

protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

private:
    void onJsonParseComplete(const Answer& answer);
    void allDataLoaded();
    void setCommonMode(LayoutGroup& block);
    void setTraderMode(LayoutGroup& block);
    void confirm();

    ServerExchange _exchange{*this};
    /// Each is null until its mode is first shown.
    FormView* _generalForm = nullptr;
    FormView* _agentForm = nullptr;
};

}  // namespace mirea
