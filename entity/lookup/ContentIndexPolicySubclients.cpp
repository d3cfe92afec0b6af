// The subclients a content-index policy covers: the request's clients are
// expanded to their agents, agents to their backup sets and backup sets to
// their subclients, one database call per entity.

#include "Db/Proc/AppGetNodesForConfigurationPolicyAssociation.h"
#include "db/wrappers/SprocWrapper.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkXmlListWriter.h"

#include <utility>
#include <vector>

namespace {

// A request that does not decode fails with the decoder's code, which the
// handler returns.
constexpr auto kPolicySubclients =
    XmlFrame::generic("int EvAppMgr::HandleGetSubclientListForCIPolicy(MessageInfo*, std::string&)")
        .sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .decodesOnCall()
        .lines(kDefaultLines.withDecode("Failed to unserialize the XML[%s]. RetCode : %d"))
        .onDecodeFailure({kXmlStepCode, kUnserializeFailedText});

constexpr int64_t kClient = 3;
constexpr int64_t kAgent = 4;
constexpr int64_t kBackupSet = 6;

using Entities = std::vector<KzEntities::GenericEntity>;
namespace E = KzEntities::GenericEntityFields;
namespace R = Jov::GetSubclientsForFileContentIndexPolicyReqFields;
namespace N = Jov::GetNodesForConfigurationPolicyAssociationReqFields;
namespace A = Jov::GetNodesForConfigurationPolicyAssociationRespFields;

class Expansion {
public:
    Expansion(const char* tag, Jov::GetSubclientsForFileContentIndexPolicyReq& request) : m_tag(tag) {
        if (request.isSet(R::policy))
            m_nodes.setObjectAccessor(N::policy, *request.getObjectAccessor(false, R::policy));
        if (request.isSet(R::option2)) m_nodes.setint64(N::option2, request.getint64(R::option2));
        if (request.isSet(R::option3)) m_nodes.setint64(N::option3, request.getint64(R::option3));
        if (request.isSet(R::entityRecord))
            m_nodes.setObjectAccessor(N::entityRecord, *request.getObjectAccessor(false, R::entityRecord));
    }

    // The entities one level below `entity`; false (with `code` set) when the
    // expansion must stop.
    bool children(const KzEntities::GenericEntity& entity, const char* serializeLine, Entities& out) {
        m_nodes.setObjectAccessor(N::entity, entity);
        std::string text;
        if (int rc = m_nodes.serialize(text, false)) {
            EvDebug::Error(m_tag, serializeLine, rc);
            return stop(rc);
        }
        SprocWrapper<AppGetNodesForConfigurationPolicyAssociation, AppGetNodesForConfigurationPolicyAssociation_t>
            procedure(m_tag, nullptr);
        procedure.getCursor()->setValues(text.c_str());
        // The procedure's answer taken whole when it hands it over, else read from its text.
        std::string answer;
        bool taken = false;
        if (int rc = procedure.getDocumentFromCursor(m_answer, &taken, answer, nullptr, false, true)) {
            EvDebug::Error(m_tag, "AppGetNodesForConfigurationPolicyAssociation returned error [%d].", rc);
            return stop(rc);
        }
        if (int rc = taken ? 0 : m_answer.unserialize(answer)) {
            EvDebug::Error(m_tag, "Failed to unserialize the XML[%s]. RetCode : %d", answer.c_str(), rc);
            return stop(rc);
        }
        if (Entities* found = m_answer.getlistobject<KzEntities::GenericEntity>(A::entities, false))
            out = std::move(*found);
        else
            out.clear();
        return true;
    }

    // The generic response of the last database answer (empty before any).
    Jov::GenericResp genericResponse() {
        Jov::GenericResp response;
        if (auto* last = m_answer.getObjectAccessor<Jov::GenericResp>(false, A::response)) response = *last;
        return response;
    }

    long code = 0;

private:
    bool stop(int rc) {
        code = rc;
        return false;
    }

    const char* m_tag;
    Jov::GetNodesForConfigurationPolicyAssociationReq m_nodes;
    Jov::GetNodesForConfigurationPolicyAssociationResp m_answer;
};

// Walks `level` to its end, handing each entity's children to `take`.
template <class Take>
bool expandLevel(Expansion& expansion, const Entities& level, const char* serializeLine, Take&& take) {
    Entities children;
    for (size_t i = 0; i < level.size(); ++i) {
        if (!expansion.children(level[i], serializeLine, children)) return false;
        for (KzEntities::GenericEntity& child : children) take(level[i], std::move(child));
    }
    return true;
}

// Hands each subclient the request's entities cover to `take`, in the order
// found; false when the expansion stopped.
template <class Take>
bool expand(Expansion& expansion, const Entities& entities, Take&& take) {
    Entities clients, agents, backupSets;
    for (const KzEntities::GenericEntity& entity : entities) {
        const int64_t type = entity.getint64(E::entityType);
        if (type == kClient) clients.push_back(entity);
        if (type == kAgent) agents.push_back(entity);
        if (type == kBackupSet) backupSets.push_back(entity);
    }
    return expandLevel(expansion, clients, "Failed to serialize the XML. ret [%d].",
                       [&](const KzEntities::GenericEntity& client, KzEntities::GenericEntity&& agent) {
                           agent.setint64(E::clientId, client.getint64(E::clientId));
                           agents.push_back(std::move(agent));
                       }) &&
           expandLevel(expansion, agents, "Failed to serialize the XML, Ret Code [%d].",
                       [&](const KzEntities::GenericEntity& agent, KzEntities::GenericEntity&& backupSet) {
                           backupSet.setint64(E::appTypeId, agent.getint64(E::appTypeId));
                           backupSet.setint64(E::clientId, agent.getint64(E::clientId));
                           backupSets.push_back(std::move(backupSet));
                       }) &&
           expandLevel(
               expansion, backupSets, "Failed to serialize the XML. Ret Code [%d].",
               [&](const KzEntities::GenericEntity&, KzEntities::GenericEntity&& subclient) { take(subclient); });
}

}  // namespace

int EntityLookupHandlers::HandleGetSubclientListForCIPolicy(MessageInfo* info, std::string& xml) {
    long result = 0;
    Jov::GetSubclientsForFileContentIndexPolicyReq request;
    const long framed = runXmlFrame(kPolicySubclients, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        if (long rc = call.decode()) {
            result = rc;
            return call.answerFailure(rc, call.text);
        }
        EvDebug::DebugLvl(tag, 7, "GetSubclientsForFileContentIndexPolicyReq XML : %s ", call.xml.c_str());
        Expansion expansion(tag, request);
        const Entities* entities = request.getlistobject<KzEntities::GenericEntity>(R::entities, false);
        namespace Resp = Jov::GetSubclientsForFileContentIndexPolicyRespFields;
        namespace S = KzEntities::SubClientEntityFields;
        // Each subclient written from its entity as it is found, no message
        // made for it; an expansion that stops answers none.
        FkXmlListWriter subclients(Resp::subclients);
        if (!expand(expansion, entities ? *entities : Entities(), [&](const KzEntities::GenericEntity& entity) {
                subclients.item()
                    .number(S::subclientId, entity.getint64(E::subclientId))
                    .text(S::subclientName, entity.getstringByRef(E::subclientName))
                    .text(S::subclientNodeText, entity.getstringByRef(E::subclientNodeText))
                    .end();
            }))
            subclients.clear();
        Jov::GetSubclientsForFileContentIndexPolicyResp response;
        if (subclients.count() == 0)
            response.setlistobject(Resp::subclients, std::vector<KzEntities::SubClientEntity>());
        response.setObjectAccessor(Resp::response, expansion.genericResponse());
        if (long unencoded = call.respond(subclients, response)) return unencoded;
        EvDebug::DebugLvl(tag, 6, "Response XML : %s ", call.xml.c_str());
        result = expansion.code;
        return 0;
    });
    // A message layer that cannot start, or an answer that cannot be encoded, is the result too.
    return static_cast<int>(framed != 0 ? framed : result);
}
