/*
 * Keeps the identity as raw bytes in the sealed store and converts to and from hexadecimal at the
 * edges. Text that is not hexadecimal throws before the store is written or the success event goes
 * out.
 */
#include "networkutil/UuidController.h"

#include "platform/SealedStore.h"

namespace mirea {
namespace {

constexpr std::string_view UUID_KEY = "uuid";

QByteArray bytesOf(const QString& identity) {
    const QByteArray digits = identity.toUtf8().toLower();
    QByteArray bytes = QByteArray::fromHex(digits);
    // fromHex() skips foreign characters and pads an odd digit count, so "12g4" comes back as
    // "0124" and is caught here.
    if (bytes.toHex() != digits) throw std::runtime_error("The identity is not hexadecimal");
    return bytes;
}

}  // namespace

QString UuidController::uuid() {
    return SealedStore::current().getItem(UUID_KEY).value_or(QByteArray()).toHex();
}

void UuidController::readAnswer() {
    parseJson(firstObject(), [](std::string_view key, const Value& value) {
        if (key == "uuid") SealedStore::current().setItem(UUID_KEY, bytesOf(value.text()));
    });
    dispatchEvent(UUID_PARSE_SUCCESS, callbackData());
}

}  // namespace mirea
