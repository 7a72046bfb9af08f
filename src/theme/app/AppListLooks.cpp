/*
 * Dresses lists together with their rows. A list's look sets layout and scrolling and names the
 * style of its rows; the look registered under that name then dresses each row and says which
 * field of the record feeds its label or picture. Carousels share one helper for the list, and
 * rows with a picture over a caption share another. The last steps of the registration bring in
 * the looks for units and choices, which are defined elsewhere.
 */
#include "kit/controls/GroupedList.h"
#include "kit/controls/GroupedListHeaderOrFooterRenderer.h"
#include "kit/controls/GroupedListItemRenderer.h"
#include "kit/controls/List.h"
#include "theme/app/CustomTheme.h"
#include "utils/unitTexts.h"

namespace mirea {

void CustomTheme::addAppListLooks() {
    addLook(CUSTOM_DRWERS_LIST, &CustomTheme::setCustomDrawersListStyles);
    addLook(CUSTOM_DRAWERS_LIST_ITEM_RENDERER, &CustomTheme::setCustomDrawersListItemRendererStyles);
    addLook(CUSTOM_BANNER_LIST, &CustomTheme::setCustomBannerListStyles);
    addLook(CUSTOM_BANNER_LIST_ITEM_RENDERER, &CustomTheme::setCustomBannerListItemRendererStyles);
    addLook(RECOMMEND_ARTICLE_LIST, &CustomTheme::setRecommendArticleListStyles);
    addLook(RECOMMEND_ARTICLE_LIST_ITEM_RENDERER, &CustomTheme::setRecommendArticleListItemRendererStyles);
    addLook(DETAIL_PAGE_BANNER_LIST, &CustomTheme::setDetailBannerListStyles);
    addLook(DETAIL_BANNER_LIST_ITEM_RENDERER, &CustomTheme::setDetailBannerListItemRendererStyles);
    addLook(DETAIL_SCREEN_CUSTOM_GROUPED_LIST, &CustomTheme::setDetailScreenGroupedListStyles);
    addLook(DETAIL_SCREEN_GROUPED_LIST_ITEM_RENDERER, &CustomTheme::setDetailScreenGroupedListItemRendererStyles);
    addLook(DETAIL_SCREEN_GROUPED_LIST_HEADER_RENDERER, &CustomTheme::setDetailScreenGroupedListHeaderRendererStyles);
    addLook(DETAIL_SCREEN_CUSTOM_GROUPED_LIST_FOR_IAMGE, &CustomTheme::setDetailScreenGroupedListForImageStyles);
    addLook(DETAIL_SCREEN_GROUPED_LIST_ITEM_RENDERER_FOR_IMAGE,
            &CustomTheme::setDetailScreenGroupedListItemRendererForImageStyles);
    addUnitListLooks();
    addChoiceLooks();
}

void CustomTheme::setCustomDrawersListStyles(List& list) {
    list.setBackgroundSkin(Skin::solid(rgb(0x312A24)));
    list.setItemRendererStyleName(CUSTOM_DRAWERS_LIST_ITEM_RENDERER);
    // The gap and the padding let the list's darker background show through as thin lines between
    // and around the rows.
    list.setLayout(VerticalLayout{.gap = 2, .align = Align::Stretch});
    list.setPadding({.top = 3, .right = 3, .left = 3});
}

void CustomTheme::setCustomDrawersListItemRendererStyles(ListItemRenderer& row) {
    const Skin lit = nineSlice("btn_scale9_no_line_background_selected");
    row.setSkins({.up = Skin::solid(rgb(0x443A32)), .down = lit, .selected = lit});
    row.setPadding(20);
    row.setAlign(Align::Start);
    // The text is white only on the dark resting skin; on the lit one it takes the default colour
    // of `bold`.
    row.setLabelFormats({.up = bold(22, WHITE), .down = bold(22), .selected = bold(22)});
    row.setWordWrap(true);
}

// One record fills one page, and the list moves sideways from page to page. `EndlessCarousel`
// counts on this: its three records must be pages 0, 1 and 2, with the shown one in the middle.
void CustomTheme::setCarouselStyles(List& list, std::string_view rowStyleName) {
    // An empty factory makes no scroll bars.
    list.setScrollBarFactory({});
    list.setHorizontalScrollPolicy(ScrollPolicy::Auto);
    list.setVerticalScrollPolicy(ScrollPolicy::Off);
    list.setSnapToPages(true);
    list.setLayout(TiledRowsLayout{.columns = 1, .tileVerticalAlign = Align::Start, .rowsPerPage = 1});
    list.setItemRendererStyleName(rowStyleName);
}

// Puts the picture above a centred caption and loads it from the record's field `pictureKey`. The
// loader is returned so that the caller can size the picture; the caller also has to choose the
// label's field or function.
ImageLoader& CustomTheme::setCaptionedPictureStyles(ListItemRenderer& row, std::string_view pictureKey,
                                                    const TextFormat& caption) {
    row.setIconPosition(Button::IconPosition::Top);
    row.setGap(10);
    row.setLabelFormat(caption.aligned(Align::Center));
    return row.setIconSourceField(pictureKey);
}

void CustomTheme::setCustomBannerListStyles(List& list) {
    setCarouselStyles(list, CUSTOM_BANNER_LIST_ITEM_RENDERER);
}

void CustomTheme::setCustomBannerListItemRendererStyles(ListItemRenderer& row) {
    row.setLabelField("title");
    // The height keeps the caption in view under a picture of any shape.
    setCaptionedPictureStyles(row, "news_image", bold(20)).setFixedSize(580, 190);
}

void CustomTheme::setRecommendArticleListStyles(List& list) {
    list.setVerticalScrollPolicy(ScrollPolicy::Off);
    list.setClipContent(false);
    // Three tiles of 180 with two gaps of 20 and a padding of 5 on either side make a row 590
    // wide.
    list.setLayout(TiledRowsLayout{.columns = 3,
                                   .horizontalGap = 20,
                                   .padding = Padding::all(5),
                                   .squareTiles = true,
                                   .tileVerticalAlign = Align::Start});
    list.setItemRendererStyleName(RECOMMEND_ARTICLE_LIST_ITEM_RENDERER);
}

void CustomTheme::setRecommendArticleListItemRendererStyles(ListItemRenderer& row) {
    row.setSkins({Skin::solid(rgb(WHITE), {180, 170})});
    row.setFixedWidth(180);
    row.setFilter(dropShadow());
    // The caption is computed from the whole record by `unitName`, where the other captioned rows
    // read a single field.
    row.setLabelFunction(unitName);
    row.setWordWrap(true, 2);
    // The pictures of neighbouring tiles line up, whether a name takes one line or two.
    row.setVerticalAlign(Align::Start);
    row.setPadding({.top = 14, .right = 2, .left = 2});
    // With 2 of padding on either side the picture takes 172 of the tile's 180. Down the tile, 14
    // of padding, 100 of picture and a gap of 10 leave 46 of the skin's 170 for up to two lines of
    // name.
    setCaptionedPictureStyles(row, "tou_img", bold(15)).setFixedSize(168, 100);
}

void CustomTheme::setDetailBannerListStyles(List& list) {
    setCarouselStyles(list, DETAIL_BANNER_LIST_ITEM_RENDERER);
}

void CustomTheme::setDetailBannerListItemRendererStyles(ListItemRenderer& row) {
    row.setLabelField("text");
    auto& picture = setCaptionedPictureStyles(row, "texture", regular(18));
    picture.setFixedSize(600, 250);
    // On a page that has to leave room for the dots, the picture gives up what the caption needs.
    picture.setPercentHeight(100);
}

// The list neither scrolls nor clips and its rows cannot be selected: it lies at full length
// within its page, and whatever holds it has to do the scrolling.
void CustomTheme::setDetailScreenGroupedListStyles(GroupedList& list) {
    list.setSelectionMode(SelectionMode::None);
    list.setVerticalScrollPolicy(ScrollPolicy::Off);
    list.setClipContent(false);
    list.setRendererStyleName(GroupedList::Role::Item, DETAIL_SCREEN_GROUPED_LIST_ITEM_RENDERER);
    list.setRendererStyleName(GroupedList::Role::Header, DETAIL_SCREEN_GROUPED_LIST_HEADER_RENDERER);
}

void CustomTheme::setDetailScreenGroupedListItemRendererStyles(GroupedListItemRenderer& row) {
    row.setLabelField("text");
    row.setAlign(Align::Start);
    row.setLabelFormat(regular(25).withLeading(7));
    row.setWordWrap(true);
    row.setSkins({nineSlice("background_grouped_list_item_renderer")});
    // In the order top, right, bottom, left. The minimum height below repeats the top and bottom
    // values and the text size, so change them together.
    row.setPadding({15, 15, 35, 15});
    // A row without a value is as high as one with a line.
    row.setMinSize(0, 15 + 25 + 35);
}

void CustomTheme::setDetailScreenGroupedListHeaderRendererStyles(GroupedListHeaderOrFooterRenderer& header) {
    header.setFormat(regular(25));
    header.setBackgroundSkin(Skin::solid(rgb(0xBBBBBB)));
    header.setPadding(10);
}

void CustomTheme::setDetailScreenGroupedListForImageStyles(GroupedList& list) {
    setDetailScreenGroupedListStyles(list);
    // Has to come after the shared look, which names the text row for the same role. The header
    // keeps its shared style.
    list.setRendererStyleName(GroupedList::Role::Item, DETAIL_SCREEN_GROUPED_LIST_ITEM_RENDERER_FOR_IMAGE);
}

void CustomTheme::setDetailScreenGroupedListItemRendererForImageStyles(GroupedListItemRenderer& row) {
    row.setLabelField("text");
    // Only the width is fixed, unlike in the banners, so the height is free to follow the
    // picture's shape.
    setCaptionedPictureStyles(row, "texture", regular(18)).setFixedWidth(600);
}

}  // namespace mirea
