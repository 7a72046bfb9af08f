#include "networkutil/RecordListReader.h"

#include <QRegularExpression>

#include "platform/Json.h"
#include "screens/ScreenController.h"
#include "screens/ScreenList.h"
#include "utils/AlertController.h"

namespace mirea {
namespace {

/// A failure on these leaves the user where they are, to send again.
constexpr std::string_view SENDING_SCREENS[] = {
    ScreenList::CANCEL_OF_TRIAL_APPLICATION_CONFIRM_SCREEN,
    ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_CONFIRM_SCREEN,
    ScreenList::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_CONFIRM_SCREEN,
    ScreenList::TRIAL_APPLICATION_CONFIRM_SCREEN,
};

bool readsAsNumber(std::string_view key) {
    // Nearly every key begins with a letter.
    if (key.front() >= 'A' && key.front() <= 'z') return false;
    static const QRegularExpression numeral(R"(\A\s*([+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?|0x[\da-f]+)\s*\z)",
                                            QRegularExpression::CaseInsensitiveOption);
    return numeral.match(QString::fromUtf8(key)).hasMatch();
}

}  // namespace

void RecordListReader::downLoad(const Endpoint& endpoint, const Record& fields) {
    AbstractNetworkController::downLoad(endpoint, fields);
    // Freeing a long list takes a while, which is better spent while the server works.
    _dataArray.clear();
}

void RecordListReader::onDownloadComplete() {
    AbstractNetworkController::onDownloadComplete();
    // A handler may start the next request, which takes the answer away.
    const Record data = callbackData();
    _errorText.reset();
    try {
        _errorText =
            errorTextOf(streamJson(answer(), std::bind_front(&RecordListReader::articleListJsonParseReviver, this)));
        dispatchEvent(JSON_PARSE_SUCCESS, data);
    } catch (const std::exception&) {
        failureGoesBack() ? AlertController::displayIregalCallbackAlet()
                          : AlertController::displayIregalCallbackAlet2();
        dispatchEvent(JSON_PARSE_ERROR, data);
    }
    _middleObj = {};
}

void RecordListReader::onDownloadIOError() {
    hideLoadingImage();
    failureGoesBack() ? AlertController::displayIOErrorAlert() : AlertController::displayIOErrorAlert2();
}

bool RecordListReader::failureGoesBack() const {
    // Once the screen that asked has gone, going back would close another, with whatever the user has typed there.
    return !isAbandoned() && ScreenController::navigator() && !ScreenController::isActiveAmong(SENDING_SCREENS);
}

void RecordListReader::articleListJsonParseReviver(std::string_view key, const Value& value) {
    if (key.empty()) return;
    if (readsAsNumber(key)) {
        _dataArray.push_back(std::exchange(_middleObj, {}));
        // The records of one answer are alike.
        _middleObj.reserve(_dataArray.back().size());
    } else {
        _middleObj.set(key, value);
    }
}

}  // namespace mirea
