#pragma once

#include "kit/controls/Label.h"
#include "kit/controls/LayoutGroup.h"

namespace mirea {

/// The special notes of an application: their text, under the button that opens their editor. The editor covers the
/// stage, and closes when this field is disposed.
class NotesField : public LayoutGroup {
public:
    explicit NotesField(const QString& text);

    const QString& text() const { return _tokkiLabel->text(); }

private:
    void tokkiPopUp();
    void inputTokkiContentToLabel(const QString& text);

    Label* _tokkiLabel = nullptr;
};

}  // namespace mirea
