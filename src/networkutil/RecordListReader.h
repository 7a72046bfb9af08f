#pragma once

#include "networkutil/AbstractNetworkController.h"

namespace mirea {

/// A flat map of the server's keys to its values.
using ResponseRecord = Record;

/// The request controller of the screens. It reads an answer as a JSON list of flat objects, and turns failures into
/// alerts. Screens use it through a ServerExchange.
class RecordListReader : public AbstractNetworkController {
public:
    /// Both carry the answer's text under "callback".
    static constexpr std::string_view JSON_PARSE_SUCCESS = "json_parse_success";
    static constexpr std::string_view JSON_PARSE_ERROR = "json_parse_error";

    void downLoad(const Endpoint& endpoint, const Record& fields) override;

    /// The records of the answer to the last request: none for an answer that is not a list.
    Records dataArray() const { return _dataArray; }
    std::optional<QString> errorCheckInCallBackTxt() const override { return _errorText; }

protected:
    RecordListReader() = default;

    void checkAndSetLocalData() override {}
    void onDownloadComplete() override;
    void onDownloadIOError() override;

private:
    bool failureGoesBack() const;
    void articleListJsonParseReviver(std::string_view key, const Value& value);

    std::vector<ResponseRecord> _dataArray;
    /// The record that is being gathered.
    ResponseRecord _middleObj;
    std::optional<QString> _errorText;
};

}  // namespace mirea
