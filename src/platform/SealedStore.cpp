#include "platform/SealedStore.h"

#include <QDataStream>
#include <QSaveFile>

#include <sodium.h>

namespace mirea {
namespace {

// The file is a header (one of the two marks, then the key's id), a nonce, and the sealed items. Every key has an id of
// its own, so a new one never replaces the key of a file that was set aside.
constexpr auto FILE_NAME = "store";
constexpr char KEY_IN_KEYRING[] = "mirea1:ring:";
constexpr char KEY_IN_FILE[] = "mirea1:file:";
constexpr qsizetype ID_SIZE = 8;
constexpr qsizetype HEADER_SIZE = sizeof(KEY_IN_FILE) - 1 + ID_SIZE;
constexpr qsizetype KEY_SIZE = crypto_secretbox_KEYBYTES;
constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype MAC_SIZE = crypto_secretbox_MACBYTES;
constexpr auto FORMAT = QDataStream::Qt_6_0;
constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;

uchar* raw(QByteArray& bytes) {
    return reinterpret_cast<uchar*>(bytes.data());
}

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, 0);
    randombytes_buf(bytes.data(), size);
    return bytes;
}

QByteArray encrypt(QByteArray plain, QByteArray key) {
    QByteArray nonce = randomBytes(NONCE_SIZE);
    QByteArray box(plain.size() + MAC_SIZE, 0);
    crypto_secretbox_easy(raw(box), raw(plain), plain.size(), raw(nonce), raw(key));
    return nonce + box;
}

std::optional<QByteArray> decrypt(QByteArray sealed, QByteArray key) {
    const qsizetype boxSize = sealed.size() - NONCE_SIZE;
    if (boxSize < MAC_SIZE) return std::nullopt;
    QByteArray plain(boxSize - MAC_SIZE, 0);
    const uchar* nonce = raw(sealed);
    if (crypto_secretbox_open_easy(raw(plain), nonce + NONCE_SIZE, boxSize, nonce, raw(key)) != 0) return std::nullopt;
    return plain;
}

QString keyName(const QByteArray& header) {
    return "key-" + header.last(ID_SIZE).toHex();
}

/// Gives nothing when there is no such file.
std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return std::nullopt;
    const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError) throw StoreError("Cannot read " + path + ": " + file.errorString());
    return bytes;
}

void replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Left to flush by itself, commit() overlooks a full disk and puts the cut-off file in place.
    const bool isWritten = file.open(QFile::WriteOnly) && file.setPermissions(OWNER_ONLY) &&
                           file.write(bytes) == bytes.size() && file.flush();
    if (!isWritten || !file.commit()) throw StoreError("Cannot write " + path + ": " + file.errorString());
}

}  // namespace

SealedStore::SealedStore(const QString& folder, Keyring* keyring) : _folder(folder), _keyring(keyring) {
    if (sodium_init() < 0) throw StoreError("Cannot start the encryption library");
    if (!_folder.exists() && !(QDir().mkpath(folder) && QFile::setPermissions(folder, OWNER_ONLY | QFile::ExeOwner))) {
        throw StoreError("Cannot make the data folder " + folder);
    }
    load();
}

std::optional<QByteArray> SealedStore::getItem(std::string_view name) {
    const Items items = load();
    const auto found = items.find(QByteArrayView(name).toByteArray());
    return found == items.end() ? std::nullopt : std::optional(*found);
}

void SealedStore::setItem(std::string_view name, const QByteArray& bytes) {
    Items items = load();
    const QByteArray key = QByteArrayView(name).toByteArray();
    // A write waits for the disk, which is spared where nothing would change.
    if (const auto found = items.constFind(key); found != items.cend() && *found == bytes) return;
    items.insert(key, bytes);
    save(items);
}

void SealedStore::reset() {
    save({});
}

SealedStore::Items SealedStore::load() {
    if (const auto file = readFile(_folder.filePath(FILE_NAME))) {
        if (const auto items = unseal(*file)) return *items;
        setAside();
    }
    if (_key.isEmpty()) makeKey();
    save({});
    return {};
}

void SealedStore::save(const Items& items) {
    QByteArray plain;
    QDataStream out(&plain, QIODevice::WriteOnly);
    out.setVersion(FORMAT);
    out << items;
    replaceFile(_folder.filePath(FILE_NAME), _header + encrypt(plain, _key));
}

std::optional<SealedStore::Items> SealedStore::unseal(const QByteArray& file) {
    if (file.size() < HEADER_SIZE) return std::nullopt;
    const QByteArray header = file.first(HEADER_SIZE);
    const auto key = header == _header ? _key : findKey(header);
    if (!key || key->size() != KEY_SIZE) return std::nullopt;
    const auto plain = decrypt(file.sliced(HEADER_SIZE), *key);
    if (!plain) return std::nullopt;
    _header = header;
    _key = *key;

    Items items;
    QDataStream in(*plain);
    in.setVersion(FORMAT);
    in >> items;
    return items;
}

void SealedStore::setAside() {
    const auto name = [](int number) { return QString("%1.damaged-%2").arg(FILE_NAME).arg(number); };
    int number = 1;
    while (_folder.exists(name(number))) {
        ++number;
    }
    const QString path = _folder.filePath(name(number));
    if (!_folder.rename(FILE_NAME, name(number))) throw StoreError("Cannot set the damaged store aside as " + path);
    qWarning("The store could not be unsealed. It is kept as %s", qUtf8Printable(path));
}

void SealedStore::makeKey() {
    const QByteArray id = randomBytes(ID_SIZE);
    const QByteArray key = randomBytes(KEY_SIZE);
    const bool isInKeyring = keepInKeyring(keyName(id), key);
    if (!isInKeyring) replaceFile(_folder.filePath(keyName(id)), key);
    _header = (isInKeyring ? KEY_IN_KEYRING : KEY_IN_FILE) + id;
    _key = key;
}

std::optional<QByteArray> SealedStore::findKey(const QByteArray& header) const {
    if (header.startsWith(KEY_IN_FILE)) return readFile(_folder.filePath(keyName(header)));
    if (!header.startsWith(KEY_IN_KEYRING)) return std::nullopt;
    if (!_keyring) throw KeyringUnreachable("there is none");
    if (auto key = _keyring->read(keyName(header))) return key;
    // A keyring that the user leaves locked may answer that it holds nothing. Only an open one takes a new secret.
    _keyring->write("probe", "open");
    return _keyring->read(keyName(header));
}

bool SealedStore::keepInKeyring(const QString& name, const QByteArray& key) {
    if (!_keyring) return false;
    try {
        _keyring->write(name, key);
        return _keyring->read(name) == key;
    } catch (const KeyringMissing&) {
        // A keyring that is there but locked is not missing: that ends the start, as on every later one.
        return false;
    }
}

}  // namespace mirea
