// The Halvorn's media password: a new one is stored only after an old one
// earlier in the same request matched the stored password (an empty old
// password matches when none is stored yet). The first failure answers and
// ends the request; clear passwords are zeroed after use and never logged.

#include "catalogue/items/HalvornPasswords.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/LegacyFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "halvorn/PasswordPrelude.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "subclient/EditorItems.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "::onSetMediaPassword";
constexpr auto kSetMediaPassword = LegacyFrame<NoRecord>::tagged(kTag).checksSession();

constexpr unsigned long kStoredFormSize = LegacyCall::kCopyBufferSize;
constexpr unsigned long kWrongOldPasswordStatus = 2;

// A password of an item, clear and in its stored form; both zeroed when it goes.
class ItemPassword {
public:
    ~ItemPassword() {
        std::fill(m_clear.begin(), m_clear.end(), '\0');
        std::fill(m_stored.begin(), m_stored.end(), '\0');
    }
    bool decrypt(MessageInfo* info, const char* value, unsigned length) {
        unsigned long capacity = m_stored.size();
        if (!EvExternal(0).decryptAndPrepForStorage(info, value, length, EvExternal::kPassword, m_clear, nullptr,
                                                    &capacity, m_stored.data()))
            return false;
        m_storedLength = std::min<unsigned long>(capacity, m_stored.size());
        return true;
    }
    const std::string& clear() const { return m_clear; }
    std::string stored() const { return std::string(m_stored.data(), m_storedLength); }

private:
    std::string m_clear;
    std::vector<char> m_stored = std::vector<char>(kStoredFormSize, '\0');
    unsigned long m_storedLength = 0;
};

class MediaPasswordRequest {
public:
    MediaPasswordRequest(LegacyCall& call) : m_call(call) {}

    // False when the item answered and ended the request.
    bool oldPassword(const char* value, unsigned length) {
        ItemPassword old;
        if (!old.decrypt(m_call.info(), value, length)) {
            // The new password that follows is refused as not matched.
            EvDebug::Error(kTag, "%s", "failed to decrypt password");
            return true;
        }
        std::string stored;
        if (!readStored(stored)) return false;
        bool same = false;
        if (!EvExternal(0).compareToOldPassword(stored, old.clear(), same)) {
            EvDebug::Error(kTag, "%s", "Unable to compare passwords.");
            return answer(0, Msg::GUIMSG_INCORRECT_OLD_MEDIA_PASSWORD);
        }
        if (!same) {
            EvDebug::Error(kTag, "%s",
                           "Failed to save the new Media Password because the old Media Password is incorrect.");
            return answer(kWrongOldPasswordStatus, Msg::GUIMSG_INCORRECT_OLD_MEDIA_PASSWORD);
        }
        m_oldMatched = true;
        return true;
    }

    bool newPassword(const char* value, unsigned length) {
        if (!m_oldMatched) return answer(kWrongOldPasswordStatus, Msg::GUIMSG_INCORRECT_OLD_MEDIA_PASSWORD);
        ItemPassword password;
        if (!password.decrypt(m_call.info(), value, length)) {
            EvDebug::Error(kTag, "%s", "failed to decrypt password");
            return answer(0, Msg::GUIMSG_INTERNALERROR);
        }
        std::string stored;
        if (!readStored(stored)) return false;
        bool same = false;
        if (!EvExternal(0).compareToOldPassword(stored, password.clear(), same)) {
            EvDebug::Error(kTag, "%s", "Unable to compare passwords.");
            return answer(0, Msg::GUIMSG_INTERNALERROR);
        }
        if (same) return true;
        if (m_settings.setMediaPassword(password.stored()) != 0) {
            EvDebug::Error(kTag, "%s", "Failed to save the Media Password in Rarazize database.");
            return answer(0, Msg::GUIMSG_INTERNALERROR);
        }
        return true;
    }

private:
    // The stored password; none stored is the empty password.
    bool readStored(std::string& stored) {
        const int rc = m_settings.getMediaPassword(stored);
        if (rc == 0 || rc == KZGP_NOT_FOUND) return true;
        const int item = static_cast<int>(itemId(Item::MediaPasswordNew));
        EvDebug::Error(kTag, "Unable to get [%d] [%s] ", item, getMessageName(item));
        return answer(0, Msg::GUIMSG_INTERNALERROR);
    }
    bool answer(unsigned long status, unsigned long messageId) {
        m_call.answerStatus(status, m_call.event().evPrintf(messageId));
        return false;
    }

    LegacyCall& m_call;
    KZGlobalParam m_settings;
    bool m_oldMatched = false;
};

}  // namespace

void HalvornHandlers::onSetMediaPassword(MessageInfo* info) {
    runLegacyFrame(*this, kSetMediaPassword, info, [&](LegacyCall& call, const NoRecord&) {
        if (!mayChangePasswords(call, kTag)) return 0L;
        KZPassword().createEncryptKey();
        MediaPasswordRequest request(call);
        unsigned id = 0, length = 0;
        for (char* value = call.firstItem(&id, &length); value; value = call.nextItem(&id, &length)) {
            bool goOn = true;
            if (id == itemId(Item::MediaPasswordOld))
                goOn = request.oldPassword(value, length);
            else if (id == itemId(Item::MediaPasswordNew))
                goOn = request.newPassword(value, length);
            if (!goOn) return 0L;
        }
        call.answerStatus(1, "");
        return 0L;
    });
}
