// The network password pushed to each client an item names, with the
// password of the latest password item before it. Every failure answers
// status 0 at once and the walk goes on, so a request with failing clients
// gets one answer for each and no success; a client with no password at
// hand is skipped, never told an empty or stale one.

#include "catalogue/items/HalvornPasswords.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/LegacyFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "halvorn/PasswordPrelude.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/services/KZRemoteClientUpdate.h"
#include "platform/settings/KZPI_Focus.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "::onSetNetworkPassword";
constexpr auto kSetNetworkPassword = LegacyFrame<NoRecord>::tagged(kTag).checksSession();

constexpr int kNetworkPasswordOperation = 0x5400007E;
constexpr int kNetworkPasswordAudit = 0x550000CA;
constexpr size_t kClientNameSize = 2048;

void wipe(std::string& text) { std::fill(text.begin(), text.end(), '\0'); }

class NetworkPasswordRequest {
public:
    explicit NetworkPasswordRequest(LegacyCall& call) : m_call(call) {}
    ~NetworkPasswordRequest() { wipe(m_password); }

    void password(const char* value, unsigned length) {
        wipe(m_password);
        m_password.clear();
        unsigned long capacity = LegacyCall::kCopyBufferSize;
        std::vector<char> stored(capacity, '\0');
        m_havePassword = EvExternal(0).decryptAndPrepForStorage(m_call.info(), value, length, EvExternal::kPassword,
                                                                m_password, nullptr, &capacity, stored.data()) != 0;
        std::fill(stored.begin(), stored.end(), '\0');
        if (!m_havePassword) {
            EvDebug::Error(kTag, "%s", "failed to decrypt password");
            fail(Msg::GUIMSG_APPMGRSET_DECRYPT_PASSWD);
        }
    }

    void client(const char* value, unsigned length) {
        const std::string name(value, strnlen(value, length));
        if (name.size() >= kClientNameSize) {
            EvDebug::Error(kTag, "Refused a client name of [%zu] bytes", name.size());
            return fail(Msg::GUIMSG_APPMGRSET_SET_PASSWD);
        }
        m_clientName = name;
        if (!m_havePassword) {
            EvDebug::Error(kTag, "No password to set for client [%s]", name.c_str());
            return fail(Msg::GUIMSG_APPMGRSET_SET_PASSWD);
        }
        EvDebug::DebugLvl(kTag, 7, "%s", "setting password");
        KZRemoteClientUpdate update(name);
        KZPI_Focus::setFocus(KZPI_Focus::getFocus());
        update.setNewNetworkPassword(m_password);
        if (!update.update()) {
            EvDebug::DebugLvl(kTag, 7, "%s", "failed to set password");
            fail(Msg::GUIMSG_APPMGRSET_SET_PASSWD);
        }
    }

    void finish() {
        EvDebug::DebugLvl(kTag, 10, "%s", "done");
        EvGuiAudit audit(nullptr);
        audit.setGUIAuditOperation(kNetworkPasswordOperation, static_cast<int>(m_call.userId()));
        EvMessageContainer parameter;
        parameter.SetMessageID(kNetworkPasswordAudit, true);
        parameter << m_clientName.c_str();
        audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        audit.guiAudit(0);
        if (!m_failed) m_call.answerStatus(1, "");
    }

private:
    void fail(unsigned long messageId) {
        m_failed = true;
        m_call.answerStatus(0, m_call.event().evPrintf(messageId));
    }

    LegacyCall& m_call;
    std::string m_password;
    bool m_havePassword = false;
    std::string m_clientName;
    bool m_failed = false;
};

}  // namespace

void HalvornHandlers::onSetNetworkPassword(MessageInfo* info) {
    runLegacyFrame(*this, kSetNetworkPassword, info, [&](LegacyCall& call, const NoRecord&) {
        if (!mayChangePasswords(call, kTag)) return 0L;
        NetworkPasswordRequest request(call);
        unsigned id = 0, length = 0;
        for (char* value = call.firstItem(&id, &length); value; value = call.nextItem(&id, &length)) {
            if (id == itemId(Item::NetworkPassword))
                request.password(value, length);
            else if (id == itemId(Item::NetworkPasswordClient))
                request.client(value, length);
        }
        request.finish();
        return 0L;
    });
}
