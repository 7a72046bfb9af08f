#pragma once

#include "platform/Record.h"

// The kinds of record that pass between the server and the screens. Each is a flat map under the server's own keys.

namespace mirea {

/// One rental unit, exactly as the server lists it. `jyuto_id` identifies it, and the app never changes it.
using ArticleRecord = Record;
/// One of the user's applications: the unit's keys, the dates that were asked for, and `cansel_flg`.
using TrialApplicationArticle = Record;
/// One entry of the news: `title`, `news_image` and `content`, and perhaps a `danchi_id` or a `link_url` to lead to.
using NewsItem = Record;
/// The fields of a search, sent as they are. Several choices under one key are joined by ",".
using SearchRefinement = Record;

}  // namespace mirea
