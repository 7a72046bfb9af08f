#include "networkutil/HistoryContoller.h"

#include "platform/SealedStore.h"

namespace mirea {
namespace {

constexpr std::string_view HISTORY_KEY = "history";
constexpr int MAX_UNITS = 20;

}  // namespace

QString HistoryContoller::history() const {
    return SealedStore::current().getItem(HISTORY_KEY).value_or(QByteArray());
}

void HistoryContoller::setHistory(const QString& unitId) {
    if (unitId.isEmpty()) return;
    QStringList ids = QStringList{unitId} + history().split(',', Qt::SkipEmptyParts);
    ids.removeDuplicates();
    SealedStore::current().setItem(HISTORY_KEY, ids.mid(0, MAX_UNITS).join(',').toUtf8());
}

}  // namespace mirea
