#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

/// The base of the four done screens. They have no way back: their footer holds only the My page button.
class AbstractThanksSC : public AbstractSC {
protected:
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

    /// Adds the screen's closing words.
    void addMessage(const QString& text) { addColumn().add<Label>("common_label", text); }

private:
    Button* _utilBtnInFooterCenterItems = nullptr;
};

}  // namespace mirea
