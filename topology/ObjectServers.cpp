// Object servers: the clients that can still become member servers (those
// with the object-server package that neither are object servers nor serve
// one), and the creation of an object server with its member servers.

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/MemberServerCandidates.h"
#include "topology/PseudoClientRecords.h"
#include "topology/TopologyHandlers.h"

#include <list>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

namespace Entity = KzEntities::ClientEntityFields;
namespace Create = Jov::ObjectServerCreateClientReqFields;

constexpr const char* kDiscoverTag = "::discoverObjServerStorageAreas";
constexpr const char* kCreateTag = "::createObjServerPseudoClientRequest";

constexpr XmlFrame kDiscover =
    XmlFrame::console(kDiscoverTag)
        .sets(Jov::RegisterSubsystem)
        .lines({"ErrorCode [%d] return from FkMessageBase::Initialize.", "ErrorCode [%d] returned from unserialize",
                "ErrorCode [%d] returned from serialize."});
constexpr XmlFrame kCreate =
    XmlFrame::console(kCreateTag)
        .sets(Jov::RegisterSubsystem)
        .owned()
        .lines({"ErrorCode [%d] returned from XMLDecoder::Initialize", "ErrorCode [%d] returned from unserialize",
                "ErrorCode [%d] returned from response serialize"});

constexpr unsigned long kHalvorn = 2;
constexpr int kInstallClientCapability = 7;
const char* const kInstanceName = "defaultInstance";

// The clients with the object-server package that are no object servers
// and serve none that exists.
constexpr member_servers::CandidateList candidatesFor(const char* tag) {
    return {tag,
            "Failed to get App_JovName . Error [%d ...\n%s].",
            "Object Server Client",
            "isObjectServerClient returned error",
            false,
            0,
            true};
}
const member_servers::Packages kObjectServerPackage{{1129}};

long listCandidates(XmlCall& call) {
    std::vector<member_servers::Candidate> found;
    if (long failed = member_servers::read(call, candidatesFor(kDiscoverTag), kObjectServerPackage, found))
        return failed;
    std::vector<KzEntities::ClientEntity> candidates;
    candidates.reserve(found.size());
    for (const member_servers::Candidate& candidate : found) {
        KzEntities::ClientEntity& entry = candidates.emplace_back();
        entry.setint64(Entity::clientId, static_cast<long long>(candidate.id));
        entry.setstring(Entity::clientName, candidate.name);
    }
    Jov::ObjectServerDiscoverResp response;
    response.setlistobject(Jov::ObjectServerDiscoverRespFields::clients, candidates);
    return member_servers::respond(call, response);
}

// The application type of the request's kind; 0 for an unknown kind.
unsigned long appTypeOfKind(long long kind) {
    switch (kind) {
    case 0: return AppType::ObjectServer;
    case 1: return AppType::ObjectServerKind1;
    default: return 0;
    }
}

// The members must be candidates that the caller may manage; false, logged,
// when one is not or the candidates cannot be read.
bool membersMayBeLinked(XmlCall& call, const std::list<unsigned long>& members) {
    std::vector<member_servers::Candidate> found;
    if (member_servers::read(call, candidatesFor(kCreateTag), kObjectServerPackage, found) != 0) return false;
    std::unordered_set<unsigned long> candidates;
    for (const member_servers::Candidate& candidate : found) candidates.insert(candidate.id);
    for (unsigned long id : members) {
        if (!candidates.count(id)) {
            EvDebug::Error(kCreateTag, "Client [%lu] cannot become a member server", id);
            return false;
        }
        if (call.security.canManageClient(call.userId, kHalvorn, static_cast<long>(id)) != 1) {
            EvDebug::Error(kCreateTag, "User [%lu] may not manage member server [%lu]", call.userId, id);
            return false;
        }
    }
    return true;
}

long createObjectServer(TopologyHandlers& manager, XmlCall& call, Jov::ObjectServerCreateClientReq& request) {
    EvDebug::DebugLvl(kCreateTag, 3, "Input request [%s]", call.xml.c_str());
    auto* named = request.getObjectAccessor<KzEntities::ClientEntity>(false, Create::client);
    const std::string name = named ? named->getstring(Entity::clientName) : std::string();
    const long long kind = request.getint64(Create::kind);
    const unsigned long appType = appTypeOfKind(kind);
    if (appType == 0) {
        EvDebug::Error(kCreateTag, "Invalid apptype passed , [%d]", static_cast<int>(kind));
        return call.fail(Msg::ObjectServerNotCreated);
    }
    auto* given = request.getlistobject<KzEntities::ClientEntity>(Create::memberServers, false);
    if (!given) {
        EvDebug::Error(kCreateTag, "%s", "Failed as no member servers are passed");
        return call.fail(Msg::ObjectServerNotCreated);
    }
    std::list<unsigned long> members;
    for (KzEntities::ClientEntity& member : *given) {
        const auto id = static_cast<unsigned long>(member.getint64(Entity::clientId));
        EvDebug::DebugLvl(kCreateTag, 6, "Pushing client id = [%d], name = [%s]", static_cast<int>(id),
                          member.getstring(Entity::clientName).c_str());
        members.push_back(id);
    }
    if (call.security.userHasCapability(call.userId, kInstallClientCapability) != 1) {
        EvDebug::Error(kCreateTag, "User [%s] does not have Installation capability.", call.info->userName);
        return call.fail(Msg::InstallClientNotAllowed);
    }
    if (!membersMayBeLinked(call, members)) return call.fail(Msg::ObjectServerNotCreated);
    if (KZClient(name, false, 0).lookup() == 0) {
        EvDebug::Error(kCreateTag, "Duplicate Client Name: ['%s']", name.c_str());
        return call.fail(Msg::ClientNameExists);
    }
    unsigned long long clientId = 0, backupSetId = 0, subclientId = 0;
    if (!EntityCommitHandlers::of(manager.app())
             .createPseudoClient(kHalvorn, name.c_str(), kInstanceName, clientId, backupSetId, subclientId, appType,
                                 nullptr, false, call.tran)) {
        EvDebug::Error(kCreateTag, "createPseudoClient failed for client '%s'", name.c_str());
        return call.fail(Msg::ObjectServerNotCreated);
    }
    const auto objectServer = static_cast<unsigned long>(clientId);
    if (ClientProperties(objectServer).setObjServerMemberServers(members) != 0) {
        EvDebug::Error(kCreateTag, "%s", "Unable to set the member servers for the pseudo client");
        return call.fail(Msg::ObjectServerNotCreated);
    }
    for (unsigned long member : members)
        if (ClientProperties(member).setParentObjectServerId(objectServer) != 0) {
            EvDebug::Error(kCreateTag, "%s", "setParentObjectServerId returned error");
            return call.fail(Msg::ObjectServerNotCreated);
        }
    auditPseudoClient(call, name);
    Jov::ObjectServerCreateClientResp response;
    response.setObjectAccessor(Jov::ObjectServerCreateClientRespFields::client, createdClientEntity(clientId, name));
    return call.respond(response);
}

}  // namespace

long TopologyHandlers::discoverObjServerStorageAreas(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kDiscoverTag, 3, "%s", "Received discover object server storage area msg");
    EvDebug::DebugLvl(kDiscoverTag, 6, "Input request [%s]", xml.c_str());
    Jov::ObjectServerDiscoverReq request;
    return runXmlFrame(kDiscover, info, xml, &request, [](XmlCall& call) { return listCandidates(call); }) != 0 ? 1 : 0;
}

long TopologyHandlers::createObjServerPseudoClientRequest(MessageInfo* info, std::string& xml) {
    Jov::ObjectServerCreateClientReq request;
    runXmlFrame(kCreate, info, xml, &request, [&](XmlCall& call) { return createObjectServer(*this, call, request); });
    return 0;
}
