/*
 * Builds an HTML page by looking up its path in a fixed table and putting the title and content
 * into a common layout, both read from Qt resources.
 */
#include "pages/webPage.h"

#include <QFile>

#include "findRow.h"

namespace mirea::server {
namespace {

struct Page {
    const char* path;
    const char* file;
    const char* title;
};

// Paths are compared whole, so a trailing slash or a query makes a different path.
constexpr Page PAGES[] = {
    {"/", "index", "ミレアの賃貸住宅"},
    {"/privacypolicy.html", "privacypolicy", "プライバシーポリシー"},
    {"/app_module2/mobile/operation.html", "operation", "このアプリの使い方"},
    {"/app_module2/mobile/kiyaku.html", "kiyaku", "利用規約"},
    {"/app_module2/mobile/info.html", "info", "お問い合わせ"},
    {"/app_module2/mobile/credit.html", "credit", "クレジット"},
};

QByteArray resource(const char* name) {
    QFile file(QStringLiteral(":/pages/%1.html").arg(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace

std::optional<std::string> webPage(std::string_view path) {
    const Page* page = findRow(PAGES, &Page::path, path);
    if (!page) return std::nullopt;
    // The title goes in before the content. A "{title}" within the content file is therefore left
    // as it stands.
    return resource("layout").replace("{title}", page->title).replace("{content}", resource(page->file)).toStdString();
}

}  // namespace mirea::server
