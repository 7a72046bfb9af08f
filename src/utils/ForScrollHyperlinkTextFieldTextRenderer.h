#pragma once

#include "kit/controls/HyperlinkTextRenderer.h"

namespace mirea {

/// The link renderer of the news screen: it opens nothing while that screen scrolls.
class ForScrollHyperlinkTextFieldTextRenderer : public HyperlinkTextRenderer {
protected:
    void touchHandler(const Touch& touch) override;

private:
    bool _isNowChecking = false;
};

}  // namespace mirea
