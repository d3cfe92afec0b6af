#include "entity/ClientRename.h"

#include "Db/Cursor/NasClientNameChange.h"
#include "catalogue/Item.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/ArchiveManagerOQ.h"
#include "platform/entity/EntityClasses.h"
#include "platform/entity/KZClient.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/security/EvSecurityCheck.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr long kServerHalvorn = 2;
constexpr long kRefusalCondition = 12;
constexpr unsigned long kNameInUse = 0x23000283;
constexpr int kNoRow = 100;

std::string nameAfterNumber(const char* value, unsigned length) {
    if (length <= sizeof(uint32_t)) return std::string();
    return std::string(value + sizeof(uint32_t), strnlen(value + sizeof(uint32_t), length - sizeof(uint32_t)));
}

EvMessageContainer message(unsigned long id) {
    EvMessageContainer entry;
    entry.SetMessageID(static_cast<int>(id), true);
    return entry;
}

bool differs(const std::optional<std::string>& wanted, const std::string& current) {
    return wanted && *wanted != current;
}

}  // namespace

bool ClientRename::carriesName(uint32_t id) {
    return id == itemId(Item::RecordedClientName) || id == itemId(Item::RecordedNetHostName) ||
           id == itemId(Item::RecordedRarazizeHostName);
}

bool ClientRename::note(uint32_t id, const char* value, unsigned length) {
    if (id == itemId(Item::NoPushRename))
        m_noPush = true;
    else if (id == itemId(Item::RecordedClientName))
        m_name = nameAfterNumber(value, length);
    else if (id == itemId(Item::RecordedNetHostName))
        m_hostName = nameAfterNumber(value, length);
    else if (id == itemId(Item::RecordedRarazizeHostName))
        m_serverHostName = nameAfterNumber(value, length);
    else
        return false;
    return true;
}

long ClientRename::applyToRecords(unsigned long halvornId, uint32_t clientId) {
    if (!allowed()) return 100;
    KZClient client(halvornId, clientId);
    if (const int status = client.lookup()) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from KZClient->lookup.", status);
        return 0;
    }
    Names current;
    if (const int status = client.getName(current.name)) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from getName.", status);
        return 0;
    }
    if (const int status = client.getNetworkHostname(current.hostName)) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from getNetworkHostname.", status);
        return 0;
    }
    if (const int status = client.getOQHostname(current.serverHostName)) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from getOQHostname.", status);
        return 0;
    }
    if (!free(current, clientId)) return 100;
    if (!write(client, current)) return 0;
    if (differs(m_hostName, current.hostName)) {
        if (const int status = ArchiveManagerOQ().renameArchPipeLine(clientId, current.hostName, *m_hostName))
            m_call.event().Error(m_call.tag(), "Error while updating archPipeLine tabel entries, errorCode [%d].",
                                 status);
        ClientProperties(clientId).setDataPipeInterface(*m_hostName);
    }
    if (m_hostName && m_noPush) {
        NasClientNameChange hosts(nullptr);
        hosts.setValues(static_cast<int>(clientId), m_hostName->c_str(), current.hostName.c_str());
        const int status = getOneRow(&hosts, false, -1, 0);
        if (status != 0 && status != kNoRow) {
            m_call.event().Error(m_call.tag(),
                                 "Unable to update entries for NasClientNameChange using cur, errorCode [%d].", status);
            return 0;
        }
    }
    return 1;
}

// The server's management right; a refusal is answered and raised.
bool ClientRename::allowed() {
    EvSecurityCheck security(m_call.requestValue());
    if (security.canManageRarazize(m_call.userId(), kServerHalvorn) == 1) return true;
    const std::string& text = security.getResponseString();
    m_call.answerStatus(0, text);
    m_call.event().Error(m_call.tag(), "%s", text.c_str());
    m_alert.setCondition(kRefusalCondition);
    m_alert.setComment(text);
    m_alert.sendAlert(0, 0, 0);
    return false;
}

// A new name or host name that another client holds is refused.
bool ClientRename::free(const Names& current, uint32_t clientId) {
    const auto takenByOther = [clientId](const std::string& name, bool byHostName) {
        KZClient holder(name, byHostName, 0);
        unsigned long holderId = 0;
        return holder.lookup() == 0 && holder.getClientId(holderId) == 0 && holderId != clientId;
    };
    if ((differs(m_name, current.name) && takenByOther(*m_name, false)) ||
        (differs(m_hostName, current.hostName) && takenByOther(*m_hostName, true))) {
        sendLegacyFailure(m_call.info(), m_call.event(), kNameInUse);
        return false;
    }
    return true;
}

// Stages each changed name and writes them; the changes written are
// commented and audited.
bool ClientRename::write(KZClient& client, const Names& current) {
    struct Field {
        const std::optional<std::string>& wanted;
        const std::string& current;
        int (KZClient::*set)(const std::string&, void*);
        const char* setter;
        unsigned long comment;
        unsigned long audit;
    };
    const Field fields[] = {
        {m_name, current.name, &KZClient::setName, "setName", 0x530000CC, 0x5500022A},
        {m_hostName, current.hostName, &KZClient::setNetworkHostname, "setNetworkHostname", 0x530000CB, 0x5500022B},
        {m_serverHostName, current.serverHostName, &KZClient::setOQHostname, "getOQHostname", 0x530000CD, 0x5500022C},
    };
    std::vector<const Field*> changed;
    for (const Field& field : fields) {
        if (!differs(field.wanted, field.current)) continue;
        if (const int status = (client.*field.set)(*field.wanted, nullptr)) {
            m_call.event().Error(m_call.tag(), "Error [%d] returned from %s.", status, field.setter);
            return false;
        }
        changed.push_back(&field);
    }
    if (changed.empty()) return true;
    if (const int status = client.update()) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from update.", status);
        return false;
    }
    for (const Field* field : changed) {
        m_alert.SetComments(field->comment);
        m_alert << field->current << *field->wanted;
        m_audit.addGUIAuditParam(message(field->audit), 0, 0, field->current.c_str(), field->wanted->c_str());
    }
    return true;
}
