#include "screens/search/News.h"

#include "kit/controls/HyperlinkTextRenderer.h"
#include "kit/controls/ImageLoader.h"
#include "kit/display/shortened.h"
#include "screens/ScreenController.h"
#include "utils/CheckUrlUtil.h"

namespace mirea {
namespace {

void onScrollStart() {
    ScreenController::isScroolingForNewsSC = true;
}

void onScrollComplete() {
    ScreenController::isScroolingForNewsSC = false;
}

}  // namespace

std::vector<News::Piece> News::mySprlitStrReturnLabelAry(const QString& content) {
    std::vector<Piece> pieces;
    qsizetype start = 0;
    const auto addTextUpTo = [&](qsizetype end) {
        if (end > start) pieces.push_back({content.sliced(start, end - start)});
    };
    for (const QRegularExpressionMatch& address : CheckUrlUtil::addressPattern().globalMatch(content)) {
        addTextUpTo(address.capturedStart());
        pieces.push_back({address.captured(), true});
        start = address.capturedEnd();
    }
    addTextUpTo(content.size());
    return pieces;
}

void News::dispose() {
    // A scroll that is cut short never completes, and would leave the links of the next news page dead.
    onScrollComplete();
    AbstractSC::dispose();
}

void News::initialize() {
    AbstractSC::initialize();
    if (!_isJump && ScreenList::forNewsObj) allDataLoaded(*ScreenList::forNewsObj);
}

void News::implementsHeaderElements() {
    AbstractSC::implementsHeaderElements();
    setTitle("ミレアからのお知らせ", "custom_panel_screen_header_middle_title");
}

void News::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    removeRightButton();
}

void News::allDataLoaded(const NewsItem& item) {
    LayoutGroup& column = addColumn(20);
    column.add<ImageLoader>(item.text("news_image"));
    column.add<Label>("common_big_label", item.text("title"));
    // Of a text of runaway length the beginning is drawn, but a link that is drawn leads to its whole address.
    qsizetype room = SHORTENED_LENGTH;
    for (const auto& [text, isLink] : mySprlitStrReturnLabelAry(item.text("content"))) {
        if (room <= 0) {
            column.add<Label>("common_label", "…");
            break;
        }
        // What ends in a "…" of its own tells of the rest: a text that is cut, or a link that its label draws in part.
        if (isLink) {
            const QString html = CheckUrlUtil::CheckUrlLink(text);
            column.add<Label>("cummon_label_for_html", html);
            if (HyperlinkTextRenderer::drawsInPart(html)) break;
        } else {
            column.add<Label>("common_label", text.size() > room ? text.left(graphemeCut(text, room)) + "…" : text);
            if (text.size() > room) break;
        }
        room -= text.size();
    }
    addEventListener(SCROLL_START, this, onScrollStart);
    addEventListener(SCROLL_COMPLETE, this, onScrollComplete);
}

}  // namespace mirea
