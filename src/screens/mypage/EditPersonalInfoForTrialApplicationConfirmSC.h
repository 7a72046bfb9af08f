#pragma once

#include "screens/AbstractConfirmSC.h"

namespace mirea {

/// Shows one half of the personal information for review, and registers it. That also makes the user a general user or
/// an agent.
class EditPersonalInfoForTrialApplicationConfirmSC : public AbstractConfirmSC {
public:
    EditPersonalInfoForTrialApplicationConfirmSC();

protected:
    void initialize() override;
    void implementsHeaderElements() override;
    Request request() const override;

private:
    const Record _info;
};

}  // namespace mirea
