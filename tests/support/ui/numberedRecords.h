#pragma once

#include "platform/Record.h"

namespace mirea {

/// Records that hold their own index, as a text under `key`.
inline Records numberedRecords(int count, const std::string& key = "label") {
    Records records;
    for (int i = 0; i < count; ++i) {
        records.push_back({{key, QString::number(i)}});
    }
    return records;
}

}  // namespace mirea
