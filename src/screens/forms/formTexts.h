#pragma once

#include <QStringList>

#include "platform/Record.h"

// The texts on which the forms, their checks, their reviews and their requests must agree.

namespace mirea::form {

constexpr const char* WANTS_VIEWING = "希望する";
/// The time slot that has to be explained in the notes.
constexpr const char* LATE_SLOT = "15:00以降";

constexpr const char* MOBILE_MAIL_WARNING = "※携帯電話のメールアドレスを登録する場合は受信拒否設定解除をお願いします。";
constexpr const char* CONTACT_HINT = "ミレアからお客様への連絡方法を選択してください。";
constexpr const char* NOTES_HINT = "※上記入力項目以外に、ミレアへ伝えたいことがあれば入力してください。";

using Keys = std::initializer_list<std::string_view>;

/// The texts under `keys`, empty ones too.
QStringList textsOf(const Record& record, Keys keys);
/// Both parts of the licence number as one text.
QString licenseNumber(const Record& agent);
/// The associations of which the agent is a member.
QStringList associations(const Record& agent);

}  // namespace mirea::form
