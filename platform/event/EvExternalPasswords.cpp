// The password fields of a console message, sealed for storage.

#include "platform/event/EvExternal.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/FkMessageData.h"
#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

#include <utility>
#include <vector>

namespace {

// The stored form of a password field as the console sent it, clear or sealed.
bool seal(FkProtectedText& secret) {
    if (secret.value.empty() || KZPassword::isStoredForm(secret.value.c_str())) return true;
    KZPassword passwords;
    std::vector<char> buffer(secret.value.size() * 2 + 256);
    unsigned long capacity = buffer.size();
    const bool sealed = passwords.encrypt(secret.value.c_str(), buffer.data(), &capacity) != 0;
    OPENSSL_cleanse(secret.value.data(), secret.value.size());
    if (sealed) secret.value.assign(buffer.data(), capacity);
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return sealed;
}

bool sealPasswords(FkMessageBase& message) {
    const FkMessageData* data = message.data();
    if (!data) return true;
    std::vector<std::pair<int, int>> passwords, children, lists;
    data->forEach([&](const FkFieldSlot& slot) {
        if (slot.kind() == FkFieldKind::Password) passwords.emplace_back(slot.pos, slot.num);
        if (slot.kind() == FkFieldKind::Message) children.emplace_back(slot.pos, slot.num);
        if (slot.kind() == FkFieldKind::MessageList) lists.emplace_back(slot.pos, slot.num);
    });
    for (const auto& [pos, num] : passwords) {
        FkProtectedText secret = message.getpstringobject(pos, num);
        if (!seal(secret)) return false;
        message.setpstringobject(secret, pos, num);
    }
    for (const auto& [pos, num] : children)
        if (FkMessageBase* child = message.getObjectAccessor(false, pos, num); child && !sealPasswords(*child))
            return false;
    for (const auto& [pos, num] : lists)
        if (std::vector<FkMessageBase>* list = message.getlistobject(pos, num, 0, 0, false))
            for (FkMessageBase& element : *list)
                if (!sealPasswords(element)) return false;
    return true;
}

}  // namespace

bool EvExternal::plainTextOf(const FkProtectedText& password, std::string& plain) {
    constexpr int kPlainPassword = 1;
    if (password.encryptionType == kPlainPassword || password.value.empty()) {
        plain = password.value;
        return true;
    }
    std::vector<char> buffer(password.value.size() + 16, '\0');
    unsigned long capacity = buffer.size();
    const bool opened = KZPassword().decrypt(password.value.c_str(), buffer.data(), &capacity) != 0;
    if (opened) plain.assign(buffer.data(), capacity);
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return opened;
}

bool EvExternal::preProcessXMLStringForPassword(MessageInfo*, FkMessageBase& message, std::string& xml) {
    if (message.unserialize(xml) != 0) return false;
    if (!sealPasswords(message)) return false;
    return message.serialize(xml, true) == 0;
}
