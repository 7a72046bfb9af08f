/*
 * Fills in the app's forms as a user would, by touches and typing through the AppDriver. Questions
 * are found by their captions, and enter(), choose() and pick() then work on the controls inside
 * the question. The longer methods string these steps together with fixed sample answers, which
 * the application and the personal information partly share. entries() and reviewRows() read back
 * what the form or its review shows.
 */
#include "support/app/Applicant.h"

#include "kit/controls/PickerList.h"
#include "kit/controls/Radio.h"
#include "kit/controls/TextInput.h"
#include "screens/AbstractSC.h"
#include "screens/forms/FormView.h"
#include "screens/forms/NotesField.h"

namespace mirea {

void Applicant::openApplication(const QString& unitId) {
    _app.openNotification(unitId);
    // For so long the app hears no further notification.
    _app.advance(2s);
    _app.tap("trial_application_button");
}

void Applicant::fillApplication() {
    // These answers are shared with fillPersonalInfo(); the gender and the wishes are given only
    // here.
    enterPersonalAnswers();
    choose("あなたの性別", "女");
    enterWishes();
}

void Applicant::fillAgentApplication() {
    enterName();
    enterWishes();
}

void Applicant::reviewApplication(const QString& unitId) {
    openApplication(unitId);
    fillApplication();
    confirm();
}

void Applicant::openPersonalInfo() {
    _app.tap("my_page_button");
    _app.tap("仮申込み用条件登録");
}

void Applicant::fillPersonalInfo() {
    _app.tap("一般利用者向け");
    enterPersonalAnswers();
}

void Applicant::fillAgentInfo() {
    _app.tap("斡旋業者向け");
    enter("斡旋業者名", {"若葉不動産"});
    enter("斡旋業者名ふりがな（カタカナ）", {"ワカバフドウサン"});
    enter("担当者名", {"森 一郎"});
    enter("担当者電話番号（半角数字）", {"080", "0003", "0004"});
    enter("E-mailアドレス", {"mori@wakaba.example"});
    enter("E-mailアドレス（確認用）", {"mori@wakaba.example"});
    enter("事務所住所", {"ハルネ県若葉市本町4-5"});
    enter("事務所電話番号（半角数字）", {"012", "0005", "0006"});
    enter("代表者氏名", {"若葉 大樹"});
    choose("免許証番号", "ハルネ県知事免許");
    // This caption has both radios and text inputs. choose() and enter() each look only for their
    // own type of control, so the two calls do not collide.
    enter("免許証番号", {"3", "第12345号"});
    _app.tap("公益社団法人全日本不動産協会");
    _app.tap("公益社団法人ハルネ県宅地建物取引業協会");
}

void Applicant::reviewAgentInfo() {
    openPersonalInfo();
    fillAgentInfo();
    confirm();
}

void Applicant::enter(const QString& caption, const QStringList& texts) {
    const std::vector<TextInput*> inputs = controls<TextInput>(caption);
    for (int index = 0; index < texts.size(); ++index) {
        // Texts go to the inputs in order, so {"080", "0003", "0004"} fills the three parts of a
        // phone number. More texts than inputs throws; with fewer, the remaining inputs stay as
        // they are.
        _app.type(*inputs.at(index), texts[index]);
    }
}

void Applicant::choose(const QString& caption, const QString& label) {
    const std::vector<Radio*> radios = controls<Radio>(caption);
    // An unknown label gives an index equal to the number of radios, and at() then throws instead
    // of tapping something else.
    _app.tap(*radios.at(std::ranges::find(radios, label, &Radio::label) - radios.begin()));
}

void Applicant::pick(const QString& caption, const QString& item) {
    _app.tap(*controls<PickerList>(caption).at(0));
    _app.tap(item);
}

void Applicant::askForViewing(const QString& slot) {
    choose("内覧希望", "希望する");
    // The day is read from the first entry of the picker's own data, so no date is written down
    // here that could go out of range.
    pick("内覧希望日", controls<PickerList>("内覧希望日").at(0)->dataProvider().at(0).text("month2"));
    pick("内覧希望時間帯", slot);
}

void Applicant::writeNotes(const QString& text) {
    _app.tap("その他特記事項を入力");
    _app.type(_app.find<TextInput>("common_mulitiline_input"), text);
    _app.tap("入力を完了する");
}

QStringList Applicant::entries() {
    QStringList found;
    for (Control* control : _app.all<Control>(_app.all<FormView>().at(0))) {
        if (const auto* input = dynamic_cast<TextInput*>(control)) found << input->text();
        if (const auto* notes = dynamic_cast<NotesField*>(control)) found << notes->text();
        // Covers every selected control that derives from ToggleButton; those not selected leave
        // no entry.
        if (const auto* toggle = dynamic_cast<ToggleButton*>(control); toggle && toggle->isSelected()) {
            found << toggle->label();
        }
        if (const auto* picker = dynamic_cast<PickerList*>(control); picker && picker->selectedItem()) {
            found << _app.texts(picker);
        }
    }
    // Inputs left empty vanish from the result, so an entry's position depends on what was filled
    // in before it.
    found.removeAll(QString());
    return found;
}

QStringList Applicant::reviewRows() {
    QStringList rows;
    for (const Control* block : _app.all<FormView>().at(0)->items()) {
        rows << _app.texts(block).join('|');
    }
    rows.removeAll(QString());
    return rows;
}

void Applicant::screenshotPage(const QString& name) {
    constexpr qreal STEP = 700;
    AbstractSC& page = *_app.all<AbstractSC>().at(0);
    // Steps until the offset reaches the furthest scroll position or passes it. For 1000 the
    // offsets are 0, 700 and 1400, which makes three pictures; a page that does not scroll gives
    // one.
    for (int index = 0; index * STEP < page.maxScrollPosition().y() + STEP; ++index) {
        page.scrollToPosition({0, index * STEP});
        _app.screenshot(QString("%1-%2").arg(name).arg(index + 1));
    }
}

void Applicant::enterName() {
    enter("氏名", {"春音 花子"});
    enter("ふりがな（カタカナ）", {"ハルネ ハナコ"});
}

void Applicant::enterPersonalAnswers() {
    enterName();
    enter("ご住所", {"012", "0034"});
    enter("｜住所｜", {"ハルネ県若葉市緑町1-2\n緑荘 3号室"});
    enter("電話番号（半角数字）", {"012", "345", "6789"});
    enter("携帯番号（半角数字）", {"090", "0001", "0002"});
    // A bare plus in a form body means a space, so this address arrives intact only if the app
    // encodes it.
    enter("E-mailアドレス", {"hanako+home@example.jp"});
    enter("E-mailアドレス（確認用）", {"hanako+home@example.jp"});
    enter("年齢（半角数字）", {"34"});
    choose("職業", "その他");
    // The text belongs to the choice "その他" made just before, under the same caption.
    enter("職業", {"翻訳家"});
    choose("年収", "400万円台");
    choose("現在お住まいの住宅", "民間賃貸");
    enter("入居予定人数（半角数字）", {"2"});
    choose("家族構成", "夫婦のみ");
    choose("駐車場の使用", "使用しない");
    choose("連絡方法", "メール");
}

void Applicant::enterWishes() {
    enter("入居希望日（半角数字）", {"4", "15"});
    askForViewing("10:00〜");
}

}  // namespace mirea
