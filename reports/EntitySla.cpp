// The SLA settings of entities. The get hands the request to the stored
// procedure that reads them; the set forwards each entry to the owner of its
// entity (the Halvorn-level setter, the client-group dispatcher, the plan's
// procedure, the subclient and client property services) and copies each
// sub-reply's result into one reply. Entries apply one by one: a request may
// stand in part. Every entry is checked against the session's user. A
// request answered without a reply is left empty, its result telling.

#include "Db/Proc/AppPlanSLAOptionsSetV2.h"
#include "Db/Proc/RptGetSLAConfigurationOfEntity.h"
#include "Db/Tbl/APP_ClientProp.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/XMLHandler.h"
#include "platform/settings/KZHalvornInfo.h"
#include "reports/ReportsHandlers.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* kGetTag = "EvAppMgr::onMsgGetSLAPropertyReq";
// The procedure reads the request text, which the frame does not decode (nor
// start the message layer for); a failure leaves no text, never the request as
// its own answer.
constexpr auto kGetSla = XmlFrame::answeredBy(kGetTag, emptyAnswerFailure).startsNoLayer();
constexpr const char* kTag = "EvAppMgr::onMsgSetSLAPropertyReq";
constexpr long kLocalHalvorn = static_cast<long>(KZHalvornInfo::kLocalHalvornId);
constexpr long kRefusedCode = -1;
constexpr long long kUpdateGroup = 2, kClientKind = 3;

namespace Req = App::SetSLAPropertyReqFields;
namespace Entry = App::EntitySLAPropertyFields;
namespace Entity = KzEntities::GenericEntityFields;
namespace Generic = App::GenericRespFields;

// What an entry's step leaves the request to do.
enum class Then { Next, Stop, Return };

// One set request: its user, the values carried from entry to entry, the
// running status and the reply.
struct SlaRequest {
    MessageInfo* info;
    std::string& xml;
    ReportsHandlers& manager;
    EvEvent event;
    EvSecurityCheck security;
    unsigned long userId = 0;
    std::string reason{};
    long long reEnableInterval = 0;
    long long slaDays = 0;
    long status = 0;
    long returned = 0;
    std::string groupErrorText{};
    App::GenericResp reply{};

    // The reply's code: an entry's failure stays, later entries' codes do not hide it.
    void answer(long code) {
        if (!failed()) reply.setint64(Generic::errorCode, code);
    }
    void answer(long code, const std::string& text) {
        if (failed()) return;
        reply.setint64(Generic::errorCode, code);
        reply.setstring(Generic::errorMessage, text);
    }
    bool failed() const { return reply.getint64(Generic::errorCode) != 0; }
    Then returnWithout(long result) {
        returned = result;
        return Then::Return;
    }
    // An entry the session's user may not change: its code and the checker's reason.
    Then refuse() {
        const std::string why = security.getResponseString();
        EvDebug::Error(kTag, "User [%lu] may not make this request: %s", userId, why.c_str());
        answer(kRefusedCode, why);
        return Then::Stop;
    }
};

// The header naming `userId` that the sub-requests carry.
void setHeaderUser(FkMessageBase& request, unsigned long userId) {
    request.getProcessinginstructioninfo(true)
        ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<int64_t>(userId));
}

std::string textOf(const KzEntities::GenericEntity& entity, const FkField& field) { return entity.getstring(field); }

Then halvornStep(SlaRequest& request, const App::EntitySLAProperty&, const KzEntities::GenericEntity&) {
    if (request.security.canManageRarazize(request.userId, kLocalHalvorn) != 1) return request.refuse();
    App::SetHalvornLevelSLA sla;
    sla.setint64(App::SetHalvornLevelSLAFields::slaInterval, request.slaDays);
    if (int rc = sla.serialize(request.xml)) {
        EvDebug::Error(kTag, "Error [%d] during formation of XML for updating halvorn sla days ", rc);
        return request.returnWithout(rc);
    }
    request.status = request.manager.onMsgSetHalvornLevelSLAReq(request.info, request.xml);
    EVGui::GenericResp answered;
    if (answered.unserialize(request.xml) != 0) {
        EvDebug::Error(kTag, "Failed to unserialize the XML[%s].", request.xml.c_str());
        request.answer(kXmlUnserializeFailed, request.event.evPrintf(Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR));
        return Then::Stop;
    }
    request.answer(genericResponseCode(answered, nullptr));
    return Then::Next;
}

Then groupStep(SlaRequest& request, const App::EntitySLAProperty& entry, const KzEntities::GenericEntity& entity) {
    const auto groupId = static_cast<int>(entity.getint64(Entity::clientGroupId));
    const std::string name = textOf(entity, Entity::clientGroupName);
    if (request.security.canManageClientGroup(request.userId, kLocalHalvorn, groupId) != 1) return request.refuse();
    namespace Group = App::ClientGroupInfoFields;
    App::PerformClientGroupReq group;
    setHeaderUser(group, request.userId);
    group.setint64(App::PerformClientGroupReqFields::operationType, kUpdateGroup);
    auto* info = group.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    info->setint64(Group::excludeFromSla, entry.getint64(Entry::excludeFromSla) != 0);
    info->setstring(Group::slaExcludeReason, request.reason);
    info->setint64(Group::slaReEnableInterval, request.reEnableInterval);
    info->setint64(Group::slaInterval, request.slaDays);
    auto* named = info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, Group::clientGroup);
    named->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, groupId);
    named->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, name);
    request.xml.clear();
    // The running status becomes the encoding's: 0 once the group's request is written.
    request.status = group.serialize(request.xml);
    if (request.status != 0) {
        EvDebug::Error(kTag,
                       "Error [%d] during formation of XML for updating clientGroup Include/Exclude from SLA for "
                       "clientGroup Id [%d] Name [%s].",
                       static_cast<int>(request.status), groupId, name.c_str());
        request.answer(request.status);
        return Then::Stop;
    }
    EvDebug::DebugLvl(kTag, 5, "Return Response for UpdateClientGroupReq -[%s]", request.xml.c_str());
    std::string errorText;
    if (long rc = XMLHandler::handleXMLReq(static_cast<int>(request.userId), group.getTagID(), request.xml, errorText,
                                           "", 0)) {
        EvDebug::Error(kTag, "Include/Exclude SLA client group failed with error [%s] client groupId [%d] Name [%s]",
                       errorText.c_str(), groupId, name.c_str());
        request.answer(rc);
        return Then::Stop;
    }
    App::GenericResp answered;
    if (answered.unserialize(request.xml) != 0) {
        EvDebug::Error(kTag, "Failed to unserialize the XML[%s].", request.xml.c_str());
        request.answer(kXmlUnserializeFailed);
        return Then::Stop;
    }
    const long code = genericResponseCode(answered, &request.groupErrorText);
    request.answer(code);
    if (code >= 1) {
        EvDebug::Error(kTag, "Error [%s] in processing update client group request for Id [%d] Name [%s]. ",
                       request.groupErrorText.c_str(), groupId, name.c_str());
        return Then::Stop;
    }
    EvDebug::DebugLvl(kTag, 1, "Include/Exclude SLA client group completed for client groupId [%d]", groupId);
    EvDebug::DebugLvl(kTag, 5, "App::UpdateclientGroupPropertiesResponse:: [%s].", request.xml.c_str());
    return Then::Next;
}

Then planStep(SlaRequest& request, const App::EntitySLAProperty& entry, const KzEntities::GenericEntity& entity) {
    const auto planId = static_cast<int>(entity.getint64(Entity::planId));
    if (request.security.canManageRarazize(request.userId, kLocalHalvorn) != 1) return request.refuse();
    namespace Options = Api::SLAOptionsFields;
    Api::SLAOptions options;
    options.setint64(Options::excludeFromSla, entry.getint64(Entry::excludeFromSla) != 0);
    options.setstring(Options::excludeReason, "");
    options.setint64(Options::reEnableInterval, 0);
    if (int rc = options.serialize(request.xml)) {
        EvDebug::Error(kTag, "Error [%d] during formation of XML for updating subclient Include/Exclude from SLA.", rc);
        request.answer(rc);
        return Then::Stop;
    }
    SprocWrapper<AppPlanSLAOptionsSetV2, AppPlanSLAOptionsSetV2_t> procedure(kTag, nullptr);
    procedure.getCursor()->setValues(static_cast<int>(request.userId), planId,
                                     static_cast<int>(request.event.getLocaleId()), request.xml.c_str());
    std::string document;
    request.status = procedure.getXMLFromCursor(document, nullptr, false, true);
    if (request.status != 0) {
        request.answer(request.status);
        return Then::Stop;
    }
    request.xml = document;
    App::GenericResp answered;
    answered.unserialize(request.xml);
    const long code = genericResponseCode(answered, nullptr);
    request.answer(code);
    if (code >= 1) {
        EvDebug::Error(kTag, "Error [%s] in processing update plan request for Id [%d]. ",
                       request.groupErrorText.c_str(), planId);
        return Then::Stop;
    }
    EvDebug::DebugLvl(kTag, 1, "Include/Exclude SLA plan completed for plan [%d]", planId);
    request.groupErrorText.clear();
    return Then::Next;
}

// The first result of a subclient or client sub-reply: false when the list is empty.
bool firstResult(FkMessageBase& reply, const FkField& list, long& code, std::string& text) {
    auto* results = reply.getlistobject<App::GenericEntityResponse>(list, false);
    if (!results || results->empty()) return false;
    code = static_cast<long>(results->front().getint64(App::GenericEntityResponseFields::errorCode));
    text = results->front().getstring(App::GenericEntityResponseFields::errorString);
    return true;
}

Then emptyReply(SlaRequest& request) {
    request.status = static_cast<long>(Msg::GUIMSG_GENERIC_FAILURE);
    request.answer(request.status);
    EvDebug::Error(kTag, "%s", request.event.evPrintf(Msg::GUIMSG_GENERIC_FAILURE).c_str());
    return Then::Stop;
}

// Marks `request`'s one associated entity: its kind and id.
void associate(FkMessageBase& request, const FkField& associations, long long kind, const FkField& idField,
               int64_t id) {
    KzEntities::GenericEntity associated;
    associated.setint64(Entity::changedEntityType, kind);
    associated.setint64(idField, id);
    request.getObjectAccessor<App::Associations>(true, associations)
        ->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, true)
        ->push_back(associated);
}

Then subclientStep(SlaRequest& request, const App::EntitySLAProperty& entry, const KzEntities::GenericEntity& entity) {
    if (request.status != 0) return Then::Next;
    const int64_t subclientId = entity.getint64(Entity::subclientId);
    ApplicationId identity(static_cast<unsigned long>(kLocalHalvorn), static_cast<unsigned long>(subclientId));
    AppIdInfo ids;
    if (identity.getApplicationId() == 0) identity.getAppIdInfo(ids);
    if (request.security.canManageApplication(request.userId, kLocalHalvorn, static_cast<long>(ids.clientId),
                                              static_cast<long>(ids.appTypeId), static_cast<long>(ids.instanceId),
                                              static_cast<long>(ids.backupSetId), static_cast<long>(subclientId)) != 1)
        return request.refuse();
    namespace Update = App::UpdateSubClientPropertiesRequestFields;
    App::UpdateSubClientPropertiesRequest update;
    setHeaderUser(update, request.userId);
    update.getObjectAccessor<App::SubClientInfo>(true, Update::subClientProperties)
        ->getObjectAccessor<App::Record110>(true, App::SubClientInfoFields::commonProperties)
        ->setint64(App::Record110Fields::excludeFromSla, entry.getint64(Entry::excludeFromSla) != 0);
    associate(update, Update::association, 7, Entity::subclientId, subclientId);
    EvDebug::DebugLvl(kTag, 5, "Include/Exclude from SLA SubclientId [%d] SubclientName -[%s]",
                      static_cast<int>(subclientId), textOf(entity, Entity::subclientName).c_str());
    LibConfigSubClientProp service(nullptr);
    if (entry.isSet(Entry::excludeReason) &&
        service.setExcludeFromSLAReason(subclientId, entry.getstring(Entry::excludeReason)) != 1)
        EvDebug::Error(kTag, "Error for subclientId [%d] while inserting Exclude from SLA reason",
                       static_cast<int>(subclientId));
    request.xml.clear();
    if (int rc = update.serialize(request.xml)) {
        EvDebug::Error(kTag, "Error [%d] during formation of XML for updating subclient Include/Exclude from SLA.", rc);
        request.answer(rc);
        return Then::Stop;
    }
    EvDebug::DebugLvl(kTag, 5, "Return Response for UpdateSubClientReq -[%s]", request.xml.c_str());
    if (int rc = service.handleSubClientPropertiesRequest(request.xml, nullptr)) {
        EvDebug::Error(kTag, "Error [%d] during subclient update phase.", rc);
        request.answer(rc);
        return Then::Stop;
    }
    App::UpdateSubClientPropertiesResponse answered;
    if (int rc = answered.unserialize(request.xml)) {
        EvDebug::Error(kTag, "%s", "App::UpdateSubClientPropertiesResponse::unserialize() failed.");
        request.answer(rc);
        return Then::Stop;
    }
    long code = 0;
    std::string text;
    if (!firstResult(answered, App::UpdateSubClientPropertiesResponseFields::responses, code, text))
        return emptyReply(request);
    EvDebug::DebugLvl(kTag, 5, "Return Response for UpdateSubClientReq -[%s]", request.xml.c_str());
    request.status = code;
    request.answer(code);
    if (code == 0) EvDebug::DebugLvl(kTag, 1, "%s", "Update to Subclient properties completed successfully.");
    return Then::Next;
}

Then clientStep(SlaRequest& request, const App::EntitySLAProperty& entry, const KzEntities::GenericEntity& entity) {
    if (request.status != 0) {
        EvDebug::Error(kTag, "%s", "App::SetClientPropertiesResponse unserialize() failed.");
        request.answer(1);
        return Then::Stop;
    }
    const int64_t clientId = entity.getint64(Entity::clientId);
    if (request.security.canManageClient(request.userId, kLocalHalvorn, static_cast<long>(clientId)) != 1)
        return request.refuse();
    namespace Set = App::SetClientPropertiesRequestFields;
    App::SetClientPropertiesRequest update;
    setHeaderUser(update, request.userId);
    update.getObjectAccessor<App::ClientInfo>(true, Set::clientInfo)
        ->getObjectAccessor<App::Record136>(true, App::ClientInfoFields::clientProperties)
        ->getObjectAccessor<App::AdvancedClientProperties>(true, App::Record136Fields::advancedProperties)
        ->setint64(App::AdvancedClientPropertiesFields::excludeFromSla, entry.getint64(Entry::excludeFromSla) != 0);
    associate(update, Set::association, 3, Entity::clientId, clientId);
    EvDebug::DebugLvl(kTag, 5, "Include/Exclude from SLA clientId -[%s]", textOf(entity, Entity::clientName).c_str());
    if (entry.isSet(Entry::excludeReason) &&
        ClientProperties(static_cast<unsigned long>(clientId))
                .setExcludeFromSLAReason(entry.getstring(Entry::excludeReason), nullptr) != 0)
        EvDebug::Error(kTag, "Error for clientId [%d] while inserting Exclude from SLA reason",
                       static_cast<int>(clientId));
    request.xml.clear();
    if (int rc = update.serialize(request.xml)) {
        EvDebug::Error(kTag, "Error [%d] during formation of XML for updating client Include/Exclude from SLA.", rc);
        return request.returnWithout(rc);
    }
    LibConfigAppClientProp service(0, nullptr);
    if (int rc = service.setClientProperties(request.xml, nullptr, 0, nullptr)) {
        EvDebug::Error(kTag, "Error [%d] during client update phase.", rc);
        return request.returnWithout(rc);
    }
    EvDebug::DebugLvl(kTag, 5, "Return Response for client request -[%s]", request.xml.c_str());
    App::SetClientPropertiesResponse answered;
    if (answered.unserialize(request.xml) != 0) {
        request.status = 1;
        request.answer(1);
        EvDebug::Error(kTag, "%s", "App::SetClientPropertiesResponse unserialize() failed.");
        return Then::Stop;
    }
    long code = 0;
    std::string text;
    if (!firstResult(answered, App::SetClientPropertiesResponseFields::responses, code, text))
        return emptyReply(request);
    request.answer(code, text);
    return Then::Next;
}

struct EntityStep {
    long long kind;
    Then (*run)(SlaRequest&, const App::EntitySLAProperty&, const KzEntities::GenericEntity&);
};

const EntityStep kSteps[] = {
    {1, halvornStep}, {28, groupStep}, {158, planStep}, {7, subclientStep}, {3, clientStep},
};

// Takes the entry's reason, field-3 number and days when it sets them.
void carryValues(SlaRequest& request, const App::EntitySLAProperty& entry) {
    if (entry.isSet(Entry::excludeReason)) request.reason = entry.getstring(Entry::excludeReason);
    if (entry.isSet(Entry::reEnableInterval)) request.reEnableInterval = entry.getint64(Entry::reEnableInterval);
    if (entry.isSet(Entry::slaDays)) request.slaDays = entry.getint64(Entry::slaDays);
}

// The refusal of an entry that no setter stores whole: SLA days that no
// window holds (below 0, or beyond the 32-bit number the settings keep), or
// a client's reason longer than its property holds (a subclient's and a
// client group's take any length); null when every entry may be stored.
const char* refusedEntry(App::SetSLAPropertyReq& decoded) {
    auto* entries = decoded.getlistobject<App::EntitySLAProperty>(Req::entities, false);
    for (size_t k = 0; entries && k < entries->size(); ++k) {
        App::EntitySLAProperty& entry = (*entries)[k];
        const long long days = entry.getint64(Entry::slaDays);
        if (entry.isSet(Entry::slaDays) && (days < 0 || days > INT32_MAX))
            return "An entry's SLA days are below 0 or wider than 32 bits.";
        const auto* entity = entry.getObjectAccessor<KzEntities::GenericEntity>(false, Entry::entity);
        if (entity && entity->getint64(Entity::entityType) == kClientKind && entry.isSet(Entry::excludeReason) &&
            entry.getstringByRef(Entry::excludeReason).size() >= sizeof APP_ClientProp_t::attrVal)
            return "A client's exclude reason is longer than the client's property holds.";
    }
    return nullptr;
}

// Runs the entries until one stops the request: false when it returns without a reply.
bool runEntries(SlaRequest& request, App::SetSLAPropertyReq& decoded) {
    auto* entries = decoded.getlistobject<App::EntitySLAProperty>(Req::entities, false);
    if (!entries) return true;
    for (App::EntitySLAProperty& entry : *entries) {
        const auto* entity = entry.getObjectAccessor<KzEntities::GenericEntity>(false, Entry::entity);
        const long long kind = entity ? entity->getint64(Entity::entityType) : 0;
        carryValues(request, entry);
        for (const EntityStep& step : kSteps) {
            if (step.kind != kind) continue;
            const Then then = step.run(request, entry, *entity);
            if (then == Then::Return) return false;
            if (then == Then::Stop) return true;
        }
    }
    return true;
}

// `reply` as the request's reply into `xml`; the encoder's code, `xml` then empty.
int encodeReply(const App::GenericResp& reply, std::string& xml) {
    App::SetSLAPropertyResp response;
    response.setObjectAccessor(App::SetSLAPropertyRespFields::response, reply);
    xml.clear();
    return response.serialize(xml);
}

// The reply of a failure the frame answers: its code and its text.
int failureReply(long code, const std::string& text, std::string& xml) {
    App::GenericResp reply;
    reply.setint64(Generic::errorCode, code);
    reply.setstring(Generic::errorMessage, text);
    return encodeReply(reply, xml);
}

// A message layer that cannot start applies nothing and answers code 1 in the
// reply (its text in the default locale, as the entries' texts); a request
// that does not decode gets no reply.
constexpr auto kSetSla = XmlFrame::answeredBy(kTag, emptyAnswerFailure)
                             .defaultLocale()
                             .onInitializeFailure(XmlStepAnswer{kXmlFailureCode, kXmlStepText}.answered())
                             .answer(failureReply)
                             .lines(kDefaultLines.withDecode("Failed to unserialize the XML[%s]."))
                             .onDecodeFailure({kXmlUnserializeFailed, kXmlNoText});

// The reply into the text, left empty when it cannot be encoded; 0.
long writeReply(SlaRequest& request) {
    if (int rc = encodeReply(request.reply, request.xml))
        EvDebug::Error(kTag, "ErrorCode [%d] returned from respErr::serialize.", rc);
    return 0;
}

// The entries of the decoded request; 0 with the reply, else the result of a
// request answered without one.
long setEntries(SlaRequest& request, App::SetSLAPropertyReq& decoded) {
    if (const char* refusal = refusedEntry(decoded)) {
        EvDebug::Error(kTag, "%s", refusal);
        return kXmlUnserializeFailed;
    }
    const FkMessageBase* header = decoded.getProcessinginstructioninfo(false);
    if (!header || !header->isSet(KzEntities::ProcessingInstructionInfoFields::user)) {
        EvDebug::Error(kTag, "%s", "UserId is not set");
        return kXmlRightsRefused;
    }
    // The header's user is only asked for: the session's user acts.
    request.userId = request.info->userId;
    if (!runEntries(request, decoded)) return request.returned;
    return writeReply(request);
}

}  // namespace

long ReportsHandlers::onMsgGetSLAPropertyReq(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kGetSla, info, xml, nullptr, [&](XmlCall&) -> long {
        SprocWrapper<RptGetSLAConfigurationOfEntity, RptGetSLAConfigurationOfEntity_t> procedure(kGetTag, nullptr);
        procedure.getCursor()->setValues(xml.c_str());
        std::string document;
        if (int rc = procedure.getXMLFromCursor(document, nullptr, false, true)) {
            EvDebug::Error(kGetTag, "Get SLA Configuration is failed to get response error [%d]", rc);
            return rc;
        }
        xml = document;
        return 0;
    });
}

long ReportsHandlers::onMsgSetSLAPropertyReq(MessageInfo* info, std::string& xml) {
    App::SetSLAPropertyReq decoded;
    return runXmlFrame(kSetSla, info, xml, &decoded, [&](XmlCall&) {
        SlaRequest request{info, xml, *this, {}, EvSecurityCheck(static_cast<long long>(info->requestValue()))};
        return setEntries(request, decoded);
    });
}
