// The SLA exclusion of subclients and clients as their property requests set
// it: a request that holds nothing but the exclusion flag and the entities it
// applies to, each entity answered on its own.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityPropertyServices.h"

#include <string>
#include <vector>

namespace {

namespace Entity = KzEntities::GenericEntityFields;
namespace Answer = App::GenericEntityResponseFields;

// Sets one entity's exclusion: 0, or the failure's code with `text`.
using ExclusionSetter = int (*)(unsigned long id, bool excluded, DBtran* tran, std::string& text);

template <class Stored>
int storeExclusion(Stored&& stored, const char* noun, unsigned long id, bool excluded, DBtran* tran,
                   std::string& text) {
    if (stored.lookup(tran) != kEntityOk) {
        text = std::string(noun) + " [" + std::to_string(id) + "] does not exist.";
        return kEntityNotFound;
    }
    if (int status = stored.setExcludeFromSLA(excluded, tran)) {
        text = stored.getErrorString(status);
        return status;
    }
    return kEntityOk;
}

int subclientExclusion(unsigned long id, bool excluded, DBtran* tran, std::string& text) {
    return storeExclusion(Subclient(id), "Subclient", id, excluded, tran, text);
}

int clientExclusion(unsigned long id, bool excluded, DBtran* tran, std::string& text) {
    return storeExclusion(ClientProperties(id), "Client", id, excluded, tran, text);
}

// Where a request keeps the flag and its entities, and how they are applied.
struct ExclusionRequest {
    const FkField& associations;
    const FkField& idField;
    ExclusionSetter set;
    const char* refusal;
};

// The request as it would be with nothing but its header, flag and entities:
// any other content makes the two texts differ.
bool holdsOnlyTheExclusion(const FkMessageBase& request, const FkMessageBase& reduced) {
    std::string sent, kept;
    return request.serialize(sent, true) == 0 && reduced.serialize(kept, true) == 0 && sent == kept;
}

// Answers each listed entity in `response`'s list of entries.
void applyExclusion(FkMessageBase& request, const ExclusionRequest& kind, bool excluded, DBtran* tran,
                    FkMessageBase& response, const FkField& responses) {
    std::vector<App::GenericEntityResponse> answers;
    std::vector<KzEntities::GenericEntity> listedNone;
    auto* listed = request.getObjectAccessor<App::Associations>(false, kind.associations);
    auto* entities =
        listed ? listed->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, false) : nullptr;
    if (!entities) entities = &listedNone;
    for (const KzEntities::GenericEntity& entity : *entities) {
        App::GenericEntityResponse answer;
        answer.setObjectAccessor(Answer::entity, entity);
        std::string text;
        const int code = kind.set(static_cast<unsigned long>(entity.getint64(kind.idField)), excluded, tran, text);
        answer.setint64(Answer::errorCode, code);
        if (code != 0) answer.setstring(Answer::errorString, text);
        answers.push_back(std::move(answer));
    }
    response.setlistobject(responses, answers);
}

}  // namespace

int LibConfigSubClientProp::setExcludeFromSLAReason(long long subclientId, const std::string& reason) {
    Subclient subclient(static_cast<unsigned long>(subclientId));
    if (subclient.lookup(m_tran) != kEntityOk) return 0;
    return subclient.setProperties(EntityAccess::single("ExcludeFromSLAReason", reason), m_tran) == kEntityOk ? 1 : 0;
}

int LibConfigSubClientProp::handleSubClientPropertiesRequest(std::string& xml, BinaryBuffer* buffer) {
    if (m_errorCode) return static_cast<int>(m_errorCode);
    App::UpdateSubClientPropertiesRequest request;
    if (request.unserialize(xml) != 0) return deleteListedSubclients(xml, buffer);
    namespace Req = App::UpdateSubClientPropertiesRequestFields;
    static const ExclusionRequest kSubclients{Req::association, Entity::subclientId, subclientExclusion,
                                              "Only the SLA exclusion of subclients can be changed by this request."};
    auto* info = request.getObjectAccessor<App::SubClientInfo>(false, Req::subClientProperties);
    auto* common =
        info ? info->getObjectAccessor<App::Record110>(false, App::SubClientInfoFields::commonProperties) : nullptr;
    const bool excluded = common && common->getint64(App::Record110Fields::excludeFromSla) != 0;
    App::UpdateSubClientPropertiesRequest reduced;
    if (FkMessageBase* header = request.getProcessinginstructioninfo(false))
        reduced.setObjectAccessor(Req::header, *header);
    if (common)
        reduced.getObjectAccessor<App::SubClientInfo>(true, Req::subClientProperties)
            ->getObjectAccessor<App::Record110>(true, App::SubClientInfoFields::commonProperties)
            ->setint64(App::Record110Fields::excludeFromSla, common->getint64(App::Record110Fields::excludeFromSla));
    if (auto* listed = request.getObjectAccessor<App::Associations>(false, Req::association))
        reduced.setObjectAccessor(Req::association, *listed);
    if (!common || !holdsOnlyTheExclusion(request, reduced)) return failWith(kEntityBadArgument, kSubclients.refusal);
    App::UpdateSubClientPropertiesResponse response;
    applyExclusion(request, kSubclients, excluded, m_tran, response,
                   App::UpdateSubClientPropertiesResponseFields::responses);
    if (response.serialize(xml) != 0) return failWith(kEntityBadValue, "The subclient reply cannot be written.");
    return commitOwn();
}

int LibConfigAppClientProp::setClientProperties(std::string& xml, void*, int, BinaryBuffer*) {
    namespace Req = App::SetClientPropertiesRequestFields;
    static const ExclusionRequest kClients{Req::association, Entity::clientId, clientExclusion,
                                           "Only the SLA exclusion of clients can be changed by this request."};
    App::SetClientPropertiesRequest request;
    if (request.unserialize(xml) != 0)
        return failWith(kEntityBadValue, "The set-client-properties request cannot be read.");
    auto* info = request.getObjectAccessor<App::ClientInfo>(false, Req::clientInfo);
    auto* properties =
        info ? info->getObjectAccessor<App::Record136>(false, App::ClientInfoFields::clientProperties) : nullptr;
    auto* advanced = properties ? properties->getObjectAccessor<App::AdvancedClientProperties>(
                                      false, App::Record136Fields::advancedProperties)
                                : nullptr;
    namespace Advanced = App::AdvancedClientPropertiesFields;
    App::SetClientPropertiesRequest reduced;
    if (FkMessageBase* header = request.getProcessinginstructioninfo(false))
        reduced.setObjectAccessor(Req::header, *header);
    if (advanced)
        reduced.getObjectAccessor<App::ClientInfo>(true, Req::clientInfo)
            ->getObjectAccessor<App::Record136>(true, App::ClientInfoFields::clientProperties)
            ->getObjectAccessor<App::AdvancedClientProperties>(true, App::Record136Fields::advancedProperties)
            ->setint64(Advanced::excludeFromSla, advanced->getint64(Advanced::excludeFromSla));
    if (auto* listed = request.getObjectAccessor<App::Associations>(false, Req::association))
        reduced.setObjectAccessor(Req::association, *listed);
    if (!advanced || !holdsOnlyTheExclusion(request, reduced)) return failWith(kEntityBadArgument, kClients.refusal);
    App::SetClientPropertiesResponse response;
    applyExclusion(request, kClients, advanced->getint64(Advanced::excludeFromSla) != 0, m_tran, response,
                   App::SetClientPropertiesResponseFields::responses);
    if (response.serialize(xml) != 0) return failWith(kEntityBadValue, "The client reply cannot be written.");
    return commitOwn();
}
