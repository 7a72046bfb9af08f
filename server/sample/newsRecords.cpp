/*
 * Returns the news as a JSON array of objects that all have the same five keys. Addresses are
 * formed by appending straight to baseUrl, so it must end with a slash.
 */
#include "sample/newsRecords.h"

namespace mirea::server {

Json newsRecords(const std::string& baseUrl) {
    // An item leads to estates through a comma-separated list of ids, such as 73,4,53, or to a
    // page through its link. The two defaults let an item that has only text leave both out.
    const auto item = [&](const char* banner, const char* title, const std::string& content, const char* estates = "",
                          const std::string& link = "") {
        return Json{{"title", title},
                    {"news_image", baseUrl + "pictures/news/" + banner + ".png"},
                    {"content", content},
                    {"danchi_id", estates},
                    {"link_url", link}};
    };
    // Shared by the links inside the texts and by the link of the guide item.
    const std::string pages = baseUrl + "app_module2/mobile/";
    return Json::array({
        item("campaign", "新生活応援キャンペーン実施中",
             "対象のお部屋は、家賃が最大3ヶ月無料になります。礼金・仲介手数料・更新料もかかりません。\n\n"
             "お部屋の探し方はこちらをご覧ください。\n" +
                 pages + "operation.html\n\nご相談は窓口でも承ります。\n" + pages +
                 "info.html?from=news&topic=campaign\n皆さまのお申込みをお待ちしております。"),
        item("seaside", "海の見える住まい、入居者募集中", "港と浜辺に近い3つの団地で入居者を募集しています。",
             "73,4,53"),
        item("guide", "はじめての方へ　アプリの使い方", "お部屋探しから仮申込みまでの流れをご案内します。", "",
             pages + "operation.html"),
        item("blossom", "さくら台団地の空室を公開しました", "桜並木の団地で、新しい暮らしを始めませんか。", "24"),
        item("evening", "住まいの相談会 & 夜の内覧会",
             "お仕事帰りにも立ち寄れる、住まいの相談会 & 夜の内覧会を開きます。\n\n日時：毎月第2金曜日 17時〜20時\n"
             "会場：朝凪中央団地 集会所\n\nご予約は不要です。Q&Aコーナーもありますので、お気軽にお越しください。"),
    });
}

}  // namespace mirea::server
