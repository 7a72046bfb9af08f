#include "screens/forms/NotesField.h"

#include "kit/controls/Button.h"
#include "kit/controls/TextInput.h"
#include "kit/display/Stage.h"
#include "screens/forms/formTexts.h"
#include "sounds/SoundController.h"

namespace mirea {
namespace {

void addButton(LayoutGroup& parent, const QString& label, const std::function<void()>& action) {
    parent.add<Button>("custom_only_label_button_black", label).onTriggered(&parent, [action] {
        action();
        SoundController::playSE();
    });
}

}  // namespace

NotesField::NotesField(const QString& text) : LayoutGroup(VerticalLayout{.gap = 20, .align = Align::Stretch}) {
    addButton(*this, "その他特記事項を入力", [this] { tokkiPopUp(); });
    add<Label>("common_label", form::NOTES_HINT);
    _tokkiLabel = &add<Label>("common_big_label");
    inputTokkiContentToLabel(text);
}

void NotesField::tokkiPopUp() {
    const VerticalLayout centered{.gap = 30, .align = Align::Center, .verticalAlign = Align::Center};
    auto& editor = Stage::current().popUps().addPopUp(make<LayoutGroup>(centered), this);
    editor.setFixedSize(Stage::WIDTH, Stage::HEIGHT);

    auto& input = editor.add<TextInput>("common_mulitiline_input", text());
    input.setFixedSize(Stage::WIDTH * 0.8, Stage::HEIGHT * 0.4);
    addButton(editor, "入力を完了する", [this, &editor, &input] {
        Stage::current().interruptInput();
        inputTokkiContentToLabel(input.text());
        editor.dispose();
    });
}

void NotesField::inputTokkiContentToLabel(const QString& text) {
    _tokkiLabel->setText(text);
    _tokkiLabel->setShown(!text.isEmpty());
}

}  // namespace mirea
