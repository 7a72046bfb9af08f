#pragma once

#include <optional>

#include "platform/Record.h"

namespace mirea {

class ListBase;

/// What makes a control a row of a list. The list hands it one record after another as it scrolls.
class ItemRenderer {
public:
    virtual ~ItemRenderer() = default;

    /// Null while the row has none.
    const Record* record() const { return _record ? &*_record : nullptr; }
    void setRecord(std::optional<Record> record);
    /// The row's place in its list, or -1.
    int index() const { return _index; }

protected:
    virtual void recordChanged() = 0;
    /// The list tells the row whether its record is selected.
    virtual void showSelected(bool /*selected*/) {}
    /// Null for a row that stands in none.
    ListBase* list() const { return _list; }

private:
    friend class ListBase;

    std::optional<Record> _record;
    ListBase* _list = nullptr;
    int _index = -1;
};

inline void ItemRenderer::setRecord(std::optional<Record> record) {
    _record = std::move(record);
    recordChanged();
}

}  // namespace mirea
