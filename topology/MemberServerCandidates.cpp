#include "topology/MemberServerCandidates.h"

#include "catalogue/messages/Topology.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/rows/CandidateClientRows.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"

#include <unordered_map>

namespace member_servers {

namespace {

namespace Entity = KzEntities::ClientEntityFields;

constexpr const char* kParentProperty = "Parent Object Server Id";
constexpr uint32_t kHalvorn = 2;
// The release a client that reports none counts as.
constexpr unsigned long kUnreportedRelease = 16;
enum Property { Kind, Parent };

// What the list reads beside the package rows: each client's kind and
// parent as stored, and the parents' names. A read that fails is logged and
// read as nothing: its clients then fail their kind (the kind's read) or
// serve no parent that exists (the parents' read).
class ClientFacts {
public:
    ClientFacts(const CandidateList& list, const std::vector<CandidateClientRows::PackageClient>& rows) {
        std::vector<unsigned long> clients;
        clients.reserve(rows.size());
        for (const auto& row : rows)
            if (clients.empty() || clients.back() != row.clientId) clients.push_back(row.clientId);
        std::string error;
        m_valuesRead = CandidateClientRows::currentProperties(clients, {list.kindProperty, kParentProperty}, m_values,
                                                              &error) == 0;
        if (!m_valuesRead) EvDebug::Error(list.tag, "The client properties could not be read: %s", error.c_str());
        std::vector<unsigned long> parents;
        for (const auto& [client, values] : m_values) {
            unsigned long parent = 0;
            if (values[Parent] && EntityAccess::parse(*values[Parent], parent) && parent != 0)
                parents.push_back(parent);
        }
        if (!parents.empty() && CandidateClientRows::names(parents, m_parents, &error) != 0)
            EvDebug::Error(list.tag, "The parent object servers could not be read: %s", error.c_str());
    }

    // The flag of the client's kind (none stored: false); false when it does not read.
    bool kind(unsigned long client, bool& flag) const {
        flag = false;
        const std::optional<std::string>* value = stored(client, Kind);
        return m_valuesRead && (!value || EntityAccess::parse(**value, flag));
    }
    // The object server the client serves (none stored: 0); false when it does not read.
    bool parent(unsigned long client, unsigned long& parent) const {
        parent = 0;
        const std::optional<std::string>* value = stored(client, Parent);
        return m_valuesRead && (!value || EntityAccess::parse(**value, parent));
    }
    const std::string* parentName(unsigned long parent) const {
        const auto found = m_parents.find(parent);
        return found == m_parents.end() ? nullptr : &found->second;
    }

private:
    const std::optional<std::string>* stored(unsigned long client, Property property) const {
        const auto found = m_values.find(client);
        if (found == m_values.end() || !found->second[property]) return nullptr;
        return &found->second[property];
    }

    bool m_valuesRead = false;
    CandidateClientRows::CurrentValues m_values;
    std::unordered_map<unsigned long, std::string> m_parents;
};

// Makes `field` of `entity` the client `id` named `name`.
void fillClient(KzEntities::MemberServerEntity& entity, const FkField& field, unsigned long id,
                const std::string& name) {
    auto* client = entity.getObjectAccessor<KzEntities::ClientEntity>(true, field);
    client->reserveFields(2, name.size() + 1);
    client->setint64(Entity::clientId, static_cast<long long>(id));
    client->setstring(Entity::clientName, name);
}

}  // namespace

long read(XmlCall& call, const CandidateList& list, const Packages& packages, std::vector<Candidate>& found) {
    std::vector<CandidateClientRows::PackageClient> rows;
    std::string error;
    if (long rc = CandidateClientRows::packageClients(packages.ids, packages.activeOnly, rows, &error)) {
        EvDebug::Error(list.tag, list.packageFailureLine, static_cast<int>(rc), error.c_str());
        return call.fail(Msg::PackageRowsNotRead);
    }
    const ClientFacts facts(list, rows);
    EvCallerFacts caller(nullptr, static_cast<long long>(call.userId));
    for (const auto& row : rows) {
        if (list.checksRights && !evDecideRight(caller, evRightOf(EvCheck::ManageClient),
                                                EvEntityPath::of(kHalvorn, static_cast<uint32_t>(row.clientId)))
                                      .allowed) {
            EvDebug::DebugLvl(list.tag, 3, "User [%lu] doesn't have rights on client entity [%d]", call.userId,
                              static_cast<int>(row.clientId));
            continue;
        }
        bool pseudoClient = false;
        if (!facts.kind(row.clientId, pseudoClient)) {
            EvDebug::Error(list.tag, "%s", list.kindFailureLine);
            continue;
        }
        if (pseudoClient) continue;
        const unsigned long release = row.releaseId != 0 ? row.releaseId : kUnreportedRelease;
        if (list.newerThanRelease != 0 && release <= list.newerThanRelease) {
            EvDebug::DebugLvl(list.tag, 8, "%s", "Only v11 or later clients can be backup clients");
            continue;
        }
        Candidate candidate{row.clientId, row.name, 0, std::nullopt};
        if (!facts.parent(row.clientId, candidate.parentId)) {
            EvDebug::Error(list.tag, "%s", "getParentObjectServerId returned error");
            continue;
        }
        if (const std::string* parentName = candidate.parentId ? facts.parentName(candidate.parentId) : nullptr) {
            if (list.leavesOutServing) continue;
            candidate.parentName = *parentName;
        }
        EvDebug::DebugLvl(list.tag, 7, "Member Server found = [%s]", candidate.name.c_str());
        found.push_back(std::move(candidate));
    }
    return 0;
}

std::vector<Candidate> ofKind(const char* tag, const char* kindProperty, const char* kindFailureLine,
                              const std::vector<unsigned long>& clients) {
    std::unordered_map<unsigned long, std::string> names;
    CandidateClientRows::CurrentValues kinds;
    std::string error;
    const bool read =
        clients.empty() || (CandidateClientRows::names(clients, names, &error) == 0 &&
                            CandidateClientRows::currentProperties(clients, {kindProperty}, kinds, &error) == 0);
    if (!read) EvDebug::Error(tag, "The clients could not be read: %s", error.c_str());
    std::vector<Candidate> found;
    for (unsigned long client : clients) {
        const auto name = names.find(client);
        const auto kind = kinds.find(client);
        bool flag = false;
        if (name == names.end() ||
            (kind != kinds.end() && kind->second[0] && !EntityAccess::parse(*kind->second[0], flag))) {
            EvDebug::Error(tag, "%s", kindFailureLine);
            continue;
        }
        if (flag) found.push_back({client, name->second, 0, std::nullopt});
    }
    return found;
}

void listMemberServers(const std::vector<Candidate>& candidates, std::vector<KzEntities::MemberServerEntity>& list) {
    list.reserve(list.size() + candidates.size());
    for (const Candidate& candidate : candidates) {
        KzEntities::MemberServerEntity& entity = list.emplace_back();
        fillClient(entity, KzEntities::MemberServerEntityFields::client, candidate.id, candidate.name);
        if (candidate.parentName)
            fillClient(entity, KzEntities::MemberServerEntityFields::objectServer, candidate.parentId,
                       *candidate.parentName);
    }
}

long respond(XmlCall& call, const FkMessageBase& response) {
    if (long result = call.respond(response)) return result;
    if (call.xml.empty()) return 1;
    EvDebug::DebugLvl(call.frame.tag, 3, "Response XML = [%s]", call.xml.c_str());
    return 0;
}

}  // namespace member_servers
