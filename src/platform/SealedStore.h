#pragma once

#include <QDir>
#include <QMap>

#include <string_view>

#include "platform/Current.h"
#include "platform/Keyring.h"

namespace mirea {

/// The encrypted store of byte arrays: one owner-only file, sealed with authenticated encryption and replaced
/// atomically. Every operation goes to the file, and throws StoreError when that fails. A damaged file, or one whose
/// key is lost, is set aside, and an empty one takes its place.
class SealedStore : public Current<SealedStore> {
public:
    /// Opens the store in `folder`, or makes it. A new key goes to `keyring`, and to an owner-only file where there is
    /// none. Throws KeyringUnreachable when the key is in a keyring that cannot be asked.
    explicit SealedStore(const QString& folder, Keyring* keyring = nullptr);

    std::optional<QByteArray> getItem(std::string_view name);
    void setItem(std::string_view name, const QByteArray& bytes);
    /// Removes every item.
    void reset();

private:
    using Items = QMap<QByteArray, QByteArray>;

    Items load();
    void save(const Items& items);
    std::optional<Items> unseal(const QByteArray& file);
    void setAside();
    void makeKey();
    std::optional<QByteArray> findKey(const QByteArray& header) const;
    bool keepInKeyring(const QString& name, const QByteArray& key);

    QDir _folder;
    Keyring* _keyring;
    /// The start of the file, which says where `_key` is kept and under what name.
    QByteArray _header;
    QByteArray _key;
};

}  // namespace mirea
