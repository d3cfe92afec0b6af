// The apply request of the Halvorn properties dialog: the items it carries
// applied one by one through the table of item handlers, then the
// additional settings, the mail refresh, the network retry settings and the
// save of the Halvorn entity, answered by one status.

#include "Db/Tbl/APP_Client.h"
#include "catalogue/items/Common.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/LegacyFrame.h"
#include "framework/MessageWalker.h"
#include "framework/RightsChecks.h"
#include "halvorn/EvHalvornParams.h"
#include "halvorn/HalvornApply.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/services/CNsmtp.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "platform/settings/RegDiff.h"
#include "subclient/EditorItems.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <vector>

using namespace halvorn_apply;

namespace {

constexpr const char* kTag = "::onHalvornParametersReturn";
constexpr const char* kSignature = "void EvHalvornParams::onHalvornParametersReturn(MessageInfo*)";

constexpr auto kHalvornParametersReturn = LegacyFrame<NoRecord>::tagged(kTag);

constexpr int kAuditOperation = 0x54000142;
constexpr long kPropertiesAlert = 1020, kChangeCondition = 7;
constexpr unsigned long kCentralServerClient = 2;
constexpr int kRefreshSmtpConfig = 48;  // WORK_TOKEN_REFRESH_SMTP_CONFIG
constexpr long kRetryDone = 1, kRetryRefused = 100;
constexpr unsigned long kCopyBufferSize = 4104;

// Item 9002: a chunk of the additional settings' XML.
Flow appendClientPropertyXml(ApplyRequest& request, ItemId, const char* value, unsigned length) {
    request.clientPropertyXml().append(value, length);
    // The chunk may hold passwords: its size is logged, not its text.
    EvDebug::DebugLvl(request.tag(), 7, "Appending to xml_item Halvorn Property [%u bytes]", length);
    return Flow::Next;
}

const ApplyItem kFrameItems[] = {
    {Item::XmlText, appendClientPropertyXml},
};

ItemHandler frameItem(uint32_t id) { return handlerIn(kFrameItems, id); }

// The items this request applies, by family; every other number is logged and skipped.
constexpr ItemHandler (*kFamilies[])(uint32_t) = {frameItem,         settingItem,       ruleItem,    credentialItem,
                                                  drDestinationItem, halvornEntityItem, drBackupItem};

ItemHandler handlerOf(uint32_t id) {
    for (auto family : kFamilies)
        if (ItemHandler handler = family(id)) return handler;
    return nullptr;
}

// False when an item handler ended the request.
bool walkItems(ApplyRequest& request, MessageInfo* info) {
    std::vector<char> copy(kCopyBufferSize, '\0');
    MessageWalker walker;
    walker.setBuffer(info->items(), MessageInfo::kWalkedItemsSize, copy.data(), copy.size(), info->itemCount(), false);
    unsigned int id = 0, length = 0;
    for (char* value = walker.getFirst(&id, &length); value; value = walker.getNext(&id, &length)) {
        const ItemHandler handler = handlerOf(id);
        if (!handler) {
            EvDebug::Error(request.tag(), "Invalid Operation type [%lu]", static_cast<unsigned long>(id));
            continue;
        }
        if (handler(request, static_cast<ItemId>(id), value, length) == Flow::Stop) return false;
    }
    return true;
}

// The registry keys of the additional settings, for the client they name.
void applyAdditionalSettings(ApplyRequest& request, MessageInfo* info) {
    std::string& xml = request.clientPropertyXml();
    if (xml.empty()) return;
    const char* tag = request.tag();
    // Registry values may be secrets: the size of the text is logged, not the text.
    EvDebug::DebugLvl(tag, 7, "Recvd xml Client Property [%zu bytes]", xml.size());
    EVGui::GenericXMLClientProperty property;
    if (!EvExternal(0).preProcessXMLStringForPassword(info, property, xml)) {
        EvDebug::Error(tag, "%s", "Error. Failed to unserialize EVGui::GenericXMLClientProperty");
        return;
    }
    namespace Client = KzEntities::ClientEntityFields;
    auto* task =
        property.getObjectAccessor<EVGui::RegistryTaskResp>(false, EVGui::GenericXMLClientPropertyFields::registryKeys);
    auto* client = task
                       ? task->getObjectAccessor<KzEntities::ClientEntity>(false, EVGui::RegistryTaskRespFields::client)
                       : nullptr;
    if (!client || !client->isSet(Client::clientId)) return;
    unsigned long clientId = static_cast<unsigned long>(client->getint64(Client::clientId));
    const std::string clientName = client->isSet(Client::clientName) ? client->getstring(Client::clientName) : "";
    if (clientId == 0) clientId = kCentralServerClient;

    if (!HalvornPropSecurityCheck(info, &request.alert(), tag, "onHalvornParametersReturn", nullptr, true)) return;

    namespace Entity = KzEntities::GenericEntityFields;
    constexpr int64_t kClientEntity = 3;
    KzEntities::GenericEntity entity;
    entity.setint64(Entity::entityType, kClientEntity);
    entity.setint64(Entity::clientId, static_cast<int64_t>(clientId));
    if (!clientName.empty()) entity.setstring(Entity::clientName, clientName);
    std::list<KzRegistryManagerSvr::registryKeyDiff> differences;
    RegGuiDiff gui(differences);
    RegCommandlineDiff difference(gui, entity, nullptr);

    std::vector<App::RegistryKeyInfo> keys;
    if (auto* consoleKeys =
            task->getlistobject<EVGui::RegistryKeyInfo>(EVGui::RegistryTaskRespFields::registryKeys, false))
        KzRegistryManagerSvr::EvGuiToApp(*consoleKeys, keys);
    KzRegistryManagerSvr registry(nullptr);
    bool pushNeeded = false;
    if (registry.saveRegistryKeysFromCLI(entity, keys, difference, pushNeeded) != 0)
        EvDebug::Error(tag, "%s", "Error. Failed to Save RegistryKeys.");
    if (pushNeeded && registry.pushRegistryKeysToClient(clientId, false) != 0)
        EvDebug::Error(tag, "Failed to update the registry keys on the Rarazize [id:%lu]", clientId);

    for (const auto& change : differences) {
        EvGuiAudit audit(nullptr);
        audit.setGUIAuditOperation(kAuditOperation, static_cast<int>(info->userId));
        EvMessageContainer message;
        message.SetMessageID(static_cast<int>(change.messageId), true);
        request.alert().SetComments(change.messageId);
        for (const std::string& text : change.texts) {
            message << text.c_str();
            request.alert() << text;
        }
        audit.addGUIAuditParam(message, 0, 0, nullptr, nullptr);
        audit.guiAudit(0);
    }
}

// Work token 48 to every client with the mail package.
void refreshMailClients() {
    APP_Client clients(nullptr);
    clients.setIsolationType(4);
    clients.setWhere(
        "(status & 2) = 0 AND Id in (SELECT SimInstalledPackages.clientId FROM SimInstalledPackages WHERE "
        "simPackageID = 24)");
    int count = 0, status = 0;
    while ((status = getNextRow(&clients, &count, -1, 0)) == 0) {
        const int client = clients.getDataPtr()->id;
        if (CWorkQueueRequest::SubmitWorkQueueRequest(kRefreshSmtpConfig, static_cast<unsigned long>(client), 0, "",
                                                      nullptr, false, false, false) != 1)
            EvDebug::Error(kSignature, "Failed to insert work token WORK_TOKEN_REFRESH_SMTP_CONFIG for Client Id [%d]",
                           client);
    }
    if (status != 100)
        EvDebug::Error(kSignature,
                       "Error [%d] in getting list of clients for work token WORK_TOKEN_REFRESH_SMTP_CONFIG. ", status);
}

}  // namespace

namespace halvorn_apply {

uint32_t itemNumber(const char* value, unsigned length) {
    uint32_t number = 0;
    std::memcpy(&number, value, std::min<size_t>(length, sizeof number));
    return number;
}

std::string itemText(const char* value, unsigned length, size_t limit) {
    return std::string(value, strnlen(value, std::min<size_t>(length, limit)));
}

SealedPassword::~SealedPassword() { OPENSSL_cleanse(m_clear.data(), m_clear.size()); }

bool SealedPassword::open(ApplyRequest& request, const char* value, unsigned length) {
    m_storedForm.assign(kCapacity, '\0');
    unsigned long capacity = kCapacity;
    if (!EvExternal(0).decryptAndPrepForStorage(request.call().info(), value, length, EvExternal::kPassword, m_clear,
                                                nullptr, &capacity, m_storedForm.data())) {
        m_storedForm.clear();
        return false;
    }
    m_storedForm.resize(std::min<unsigned long>(capacity, kCapacity));
    return true;
}

ApplyRequest::ApplyRequest(LegacyCall& call, unsigned long halvornClient)
    : m_call(call), m_userName(call.userName()), m_halvorn(halvornClient) {}

EvEvent& ApplyRequest::event() { return m_call.event(); }

const char* ApplyRequest::tag() const { return m_call.tag(); }

std::string ApplyRequest::localized(unsigned long messageId) {
    char text[1024] = {};
    event().evPrintf(messageId, text, sizeof text, 0);
    return text;
}

void ApplyRequest::collect(unsigned long messageId) {
    m_failed = true;
    const std::string text = localized(messageId);
    // Whole texts only, while they fit with the closing NUL.
    if (m_collected.size() + text.size() < kCollectedLimit) m_collected += text;
}

void ApplyRequest::answerAndContinue(unsigned long messageId) {
    m_failed = true;
    sendLegacyFailure(m_call.info(), localized(messageId));
}

Flow ApplyRequest::answerAndStop(unsigned long messageId) {
    sendLegacyFailure(m_call.info(), localized(messageId));
    return Flow::Stop;
}

void ApplyRequest::unableToGet(ItemId item, unsigned value) {
    const unsigned id = itemId(item);
    EvDebug::DebugLvl(tag(), 8, "Unable to get [%u] [%s] = [%u]", id, getMessageName(static_cast<int>(id)), value);
}

void ApplyRequest::unableToGet(ItemId item, const std::string& value) {
    const unsigned id = itemId(item);
    EvDebug::DebugLvl(tag(), 8, "Unable to get [%u] [%s] = [%s]", id, getMessageName(static_cast<int>(id)),
                      value.c_str());
}

void ApplyRequest::unableToSet(ItemId item, unsigned value) {
    const unsigned id = itemId(item);
    EvDebug::Error(tag(), "Unable to set [%u] [%s] = [%u]", id, getMessageName(static_cast<int>(id)), value);
}

void ApplyRequest::unableToSet(ItemId item, const std::string& value) {
    const unsigned id = itemId(item);
    EvDebug::Error(tag(), "Unable to set [%u] [%s] = [%s]", id, getMessageName(static_cast<int>(id)), value.c_str());
}

void ApplyRequest::received(ItemId item, unsigned value) {
    const unsigned id = itemId(item);
    EvDebug::DebugLvl(tag(), 7, "recvd [%u] [%s] = [%u]", id, getMessageName(static_cast<int>(id)), value);
}

void ApplyRequest::readMaxEvents() {
    if (m_settings.get(MAX_EVENTS_PARAM, m_maxEventsAtStart) != 0) {
        EvDebug::DebugLvl(tag(), 8, "%s", "Unable to get dbvalue for MAX_EVENTS");
        m_maxEventsAtStart = 0;
    }
}

void ApplyRequest::entitySaved() {
    for (const auto& record : m_afterSave) record();
    m_afterSave.clear();
}

void ApplyRequest::recordChanges() {
    if (m_recorded) return;
    m_recorded = true;
    if (!m_alert.getMsgString().empty()) {
        m_alert.setComment(m_alert.getMsgString());
        m_alert.sendAlert(0, 0, 0);
    } else if (m_alert.getEventMsgCount() > 0) {
        m_alert.sendAlert(0, 0, 0);
    }
    if (m_audit.numParam() > 0) m_audit.guiAudit(0);
}

}  // namespace halvorn_apply

void EvHalvornParams::onHalvornParametersReturn(MessageInfo* info) {
    runLegacyFrame(*this, kHalvornParametersReturn, info, [&](LegacyCall& call, const NoRecord&) {
        ApplyRequest request(call, KZHalvornInfo::kLocalHalvornId);
        EvSecurityCheck security(call.requestValue());
        if (security.canManageRarazize(call.userId(), request.alert().getHalvornId()) != 1) {
            EvDebug::Error(kTag, "%s", security.getResponseString().c_str());
            call.answerStatus(0, security.getResponseString());
            return 0L;
        }
        KZPI_Rarazizer platform;
        const char* focus = KZPI_Focus::getFocus();
        if (!platform.setFocus(focus)) {
            EvDebug::Error(kTag, "Failed oq.setFocus for vmname [%s].", focus);
            call.fail(Msg::GUIMSG_APPMGR_RARAZIZE_PROPS);
            return 0L;
        }
        KZHalvornInfo halvornInfo(call.event(), platform);
        halvornInfo.setFocus(focus);
        if (request.halvorn().lookup() != 0) {
            EvDebug::Error(kTag, "%s", "Unable to lookup KZHalvorn object.");
            call.fail(Msg::GUIMSG_APPMGR_RARAZIZE_PROPS);
            return 0L;
        }
        EvAlertEx& alert = request.alert();
        alert.setWhomId(static_cast<long>(call.userId()), nullptr);
        alert.setHalvornId(static_cast<long>(halvornInfo.id()), nullptr);
        alert.setAlert(kPropertiesAlert, nullptr);
        alert.setCondition(kChangeCondition);
        request.readMaxEvents();
        request.audit().setGUIAuditOperation(kAuditOperation, static_cast<int>(call.userId()));

        if (!walkItems(request, info)) {
            // The handler answered; what was stored before it is still recorded.
            request.recordChanges();
            return 0L;
        }

        applyAdditionalSettings(request, info);
        CNsmtp mail;
        mail.setDoCheckForNewMailParams();
        refreshMailClients();
        const long retry = EntitySettingHandlers().checkToUpdateNetworkErrRetryProps(info, kCentralServerClient, true);
        if (retry == kRetryRefused) {
            request.recordChanges();
            return 0L;
        }
        if (retry != kRetryDone) {
            EvDebug::Error(kTag, "Error [%d] returned from checkToUpdateNetworkErrRetryProps", static_cast<int>(retry));
            request.collect(Msg::GUIMSG_HJPROP_FAIL_NETWORK_RETRY);
        }
        // The alert and the audit follow the save, so that the entity's staged
        // changes are recorded only when they were stored.
        bool saved = false;
        if (!request.failed()) {
            saved = request.halvorn().update() == 0;
            if (saved)
                request.entitySaved();
            else {
                EvDebug::Error(kTag, "%s", "Unable to update KZHalvorn object.");
                request.collect(Msg::GUIMSG_HJPROP_FAIL_SAVE);
            }
        }
        request.recordChanges();
        if (saved) {
            mail.setHost(false);
            call.answerStatus(1, "");
            return 0L;
        }
        call.answerStatus(0, request.collectedText());
        return 0L;
    });
}
