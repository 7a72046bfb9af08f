#pragma once

#include "screens/AbstractFormSC.h"
#include "screens/forms/FormView.h"

namespace mirea {

/// The form for the personal information that prefills applications. Its two modes, general user and agent, each edit
/// one half of it.
class EditPersonalInfoForTrialApplicationSC : public AbstractFormSC {
public:
    /// Also that of the review and of the done screen.
    static constexpr const char* TITLE = "仮申込み用個人情報登録・編集";

    /// Where the shared state keeps the half of the current mode.
    static std::optional<Record>& keptHalf();

protected:
    void implementsHeaderElements() override;
    void load() override;
    void buildForm() override;
    void confirm() override;

private:
    void onJsonParseComplete(const Answer& answer);
    void setCommonMode(LayoutGroup& block);
    void setTraderMode(LayoutGroup& block);

    /// Each is null until its mode is first shown.
    FormView* _generalForm = nullptr;
    FormView* _agentForm = nullptr;
};

}  // namespace mirea
