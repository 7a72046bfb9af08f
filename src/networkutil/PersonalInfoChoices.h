#pragma once

#include <QStringList>

namespace mirea {

/// The choices of the personal information that are more than a label to the app: the server keeps a job or a home
/// that is none of these as a free text, and the associations as one text.
struct PersonalInfoChoices {
    /// The choice that stands for a free text.
    static constexpr const char* OTHER = "その他";
    static constexpr const char* ASSOCIATION_1 = "公益社団法人全日本不動産協会";
    static constexpr const char* ASSOCIATION_2 = "公益社団法人ハルネ県宅地建物取引業協会";

    static QStringList jobs() { return {"会社員", "自営業", "公務員", "年金生活者", "会社役員"}; }
    static QStringList homes() {
        return {"持家（本人名義）", "実家", "社宅（寮）", "公営住宅", "UR（旧公団）住宅", "民間賃貸"};
    }
};

}  // namespace mirea
