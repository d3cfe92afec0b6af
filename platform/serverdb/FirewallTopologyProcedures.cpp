// Bodies of the firewall topology procedures that read the request message:
// AppSetFirewallTopology (?1 the create request's XML) and
// AppUpdateFirewallTopology (?1 the update request's XML). The topology
// entity is the element that carries "topologyName" (with "topologyId");
// its parent, the topology record, carries "description", "topologyType",
// "extendedProperties", "flags" and the smart and failover marks
// ("isSmartTopology", "isTopologyForOQFailover", bits 0x1 and 0x2 of the
// flag). Each group is an element that carries "clientGroupId" (negative for
// a special group), with its "fwGroupType" on it or on its parent.
// The record's "useWildCardProxy" of a topology of type 1 is kept in the
// firewall options of its proxy group (the last group of role 2), field 3
// of their App_FirewallExtendedProperties document, where the topology read
// takes it from. A topology is written whole or not at all.

#include "platform/msg/FkMessageBase.h"
#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr long long kProxyTopologyType = 1, kProxyRole = 2;
constexpr int kAppSet = 30, kFirewallExtendedProperties = 418, kWildcardPos = 3, kWildcardNum = 3;

struct Topology {
    long long id = 0;
    std::string name;
    std::string description;
    long long type = 0;
    long long flag = 0;
    DbValue extendedProperties;                           // NULL when the record carries none
    std::vector<std::pair<long long, long long>> groups;  // group id, group type
    std::set<long long> groupIds;
    DbValue wildcard;  // 0 or 1; NULL when the record carries none
};

bool readTopology(const std::string& xml, Topology* topology, std::string* error) {
    pugi::xml_document doc;
    if (!loadedXml(doc, xml)) {
        *error = "The firewall topology request is not a valid XML document.";
        return false;
    }
    pugi::xml_node entity = doc.find_node([](pugi::xml_node n) { return n.attribute("topologyName"); });
    if (!entity || !*entity.attribute("topologyName").value()) {
        *error = "The firewall topology request names no topology.";
        return false;
    }
    topology->id = entity.attribute("topologyId").as_llong();
    topology->name = entity.attribute("topologyName").value();
    const pugi::xml_node record = entity.parent();
    topology->description = record.attribute("description").value();
    topology->type = record.attribute("topologyType").as_llong();
    topology->flag = record.attribute("flags").as_llong();
    const std::pair<const char*, long long> marks[] = {{"isSmartTopology", 0x1}, {"isTopologyForOQFailover", 0x2}};
    for (const auto& [name, bit] : marks)
        if (pugi::xml_attribute mark = record.attribute(name))
            topology->flag = mark.as_llong() != 0 ? (topology->flag | bit) : (topology->flag & ~bit);
    if (pugi::xml_attribute wildcard = record.attribute("useWildCardProxy"))
        topology->wildcard = DbValue(wildcard.as_llong() != 0 ? 1LL : 0LL);
    if (pugi::xml_attribute properties = record.attribute("extendedProperties"))
        topology->extendedProperties = DbValue(std::string(properties.value()));
    for (pugi::xpath_node found : doc.select_nodes("//*[@clientGroupId]")) {
        pugi::xml_node group = found.node();
        pugi::xml_attribute type = group.attribute("fwGroupType");
        if (!type) type = group.parent().attribute("fwGroupType");
        const long long id = group.attribute("clientGroupId").as_llong();
        if (id != 0 && topology->groupIds.insert(id).second) topology->groups.emplace_back(id, type.as_llong());
    }
    return true;
}

// o_exist and o_duplicateGroups against every topology other than `self`.
int findConflicts(ProcedureCall& call, const Topology& t, long long self, long long* exist, long long* duplicates) {
    std::vector<DbRow> rows;
    int rc = call.query("SELECT COUNT(*) FROM APP_FirewallTopology WHERE topologyName = ?1 AND topologyId <> ?2",
                        {t.name, self}, &rows);
    if (rc != 0) return rc;
    *exist = rows.at(0).at(0).asInt64() > 0 ? 1 : 0;
    rc = call.query(
        "SELECT t.topologyId, a.groupId FROM APP_FirewallTopology t "
        "LEFT JOIN APP_FirewallTopologyAssoc a ON a.topologyId = t.topologyId "
        "WHERE t.topologyId <> ?1 ORDER BY t.topologyId",
        {self}, &rows);
    if (rc != 0) return rc;
    *duplicates = 0;
    for (size_t i = 0; i < rows.size();) {
        const long long id = rows[i][0].asInt64();
        std::set<long long> groups;
        for (; i < rows.size() && rows[i][0].asInt64() == id; ++i)
            if (!rows[i][1].isNull()) groups.insert(rows[i][1].asInt64());
        if (!groups.empty() && groups == t.groupIds) ++*duplicates;
    }
    return 0;
}

int writeGroups(ProcedureCall& call, const Topology& t, long long id) {
    int rc = call.execute("DELETE FROM APP_FirewallTopologyAssoc WHERE topologyId = ?1", {id});
    for (const auto& [group, type] : t.groups)
        if (rc == 0)
            rc = call.execute(
                "INSERT INTO APP_FirewallTopologyAssoc (topologyId, groupId, fwGroupType) "
                "VALUES (?1, ?2, ?3)",
                {id, group, type});
    return rc;
}

// The wildcard-proxy switch into the firewall options of the proxy group:
// each of its rows other than flag 4 keeps the rest of its document; a group
// without such a row gets one that carries only the switch when it is on.
// Nothing for another type, a record without the switch or a proxy group
// that is no client group.
// -1 with `error` set when a document does not decode or encode.
int writeWildcard(ProcedureCall& call, const Topology& t, std::string* error) {
    long long proxy = 0;
    for (const auto& [group, type] : t.groups)
        if (type == kProxyRole) proxy = group;
    if (t.type != kProxyTopologyType || t.wildcard.isNull() || proxy <= 0) return 0;
    std::vector<DbRow> rows;
    int rc = call.query(
        "SELECT id, extendedProperties FROM App_FirewallOptions WHERE clientGroupId = ?1 AND flag <> 4 "
        "ORDER BY id",
        {proxy}, &rows);
    if (rc != 0 || (rows.empty() && t.wildcard.asInt64() == 0)) return rc;
    if (rows.empty()) rows.push_back({DbValue(), DbValue()});
    for (const DbRow& row : rows) {
        FkMessageBase properties(kAppSet, kFirewallExtendedProperties);
        const std::string text = row[1].isNull() ? std::string() : row[1].asText();
        std::string xml;
        if (!text.empty() && properties.unserialize(text) != 0) {
            *error = "The firewall options of client group " + std::to_string(proxy) +
                     " carry extended properties that do not decode.";
            return -1;
        }
        properties.setint64(t.wildcard.asInt64(), kWildcardPos, kWildcardNum);
        if (properties.serialize(xml, true) != 0) {
            *error = "The extended properties of client group " + std::to_string(proxy) + " cannot be encoded.";
            return -1;
        }
        rc = row[0].isNull()
                 ? call.execute(
                       "INSERT INTO App_FirewallOptions (clientId, clientGroupId, extendedProperties, "
                       "flag) VALUES (0, ?1, ?2, 0)",
                       {proxy, xml})
                 : call.execute("UPDATE App_FirewallOptions SET extendedProperties = ?2 WHERE id = ?1", {row[0], xml});
        if (rc != 0) return rc;
    }
    return 0;
}

// Runs `write` whole or not at all (ProcedureCall::allOrNothing: outside a
// transaction it holds the write lock from before the name checks): on
// failure nothing of it stays and no row is answered; `error` keeps a text
// that `write` set.
template <class Write>
int whole(ProcedureCall& call, std::string* error, Write write) {
    error->clear();
    const int rc = call.allOrNothing(write);
    if (rc != 0) {
        if (error->empty()) *error = call.error();
        call.result.clear();
    }
    return rc;
}

ServerProcedureRegistration create("AppSetFirewallTopology", [](ProcedureCall& call, std::string* error) {
    Topology t;
    if (!readTopology(call.args().at(0).asText(), &t, error)) return 1;
    return whole(call, error, [&] {
        long long exist = 0, duplicates = 0, id = 0;
        int rc = findConflicts(call, t, 0, &exist, &duplicates);
        if (rc == 0 && exist == 0 && duplicates == 0) {
            rc = call.execute(
                "INSERT INTO APP_FirewallTopology (topologyName, description, topologyType, created, "
                "modified, extendedProperties, flag) VALUES (?1, ?2, ?3, strftime('%s','now'), "
                "strftime('%s','now'), ?4, ?5)",
                {t.name, t.description, t.type, t.extendedProperties, t.flag});
            std::vector<DbRow> rows;
            if (rc == 0) rc = call.query("SELECT last_insert_rowid()", {}, &rows);
            if (rc == 0) rc = writeGroups(call, t, id = rows.at(0).at(0).asInt64());
            if (rc == 0) rc = writeWildcard(call, t, error);
        }
        if (rc == 0) call.result = {{DbValue(id), DbValue(exist), DbValue(duplicates)}};
        return rc;
    });
});

ServerProcedureRegistration update("AppUpdateFirewallTopology", [](ProcedureCall& call, std::string* error) {
    Topology t;
    if (!readTopology(call.args().at(0).asText(), &t, error)) return 1;
    std::vector<DbRow> found;
    int rc = call.query("SELECT 1 FROM APP_FirewallTopology WHERE topologyId = ?1", {t.id}, &found);
    if (rc != 0 || found.empty()) {
        *error = rc != 0 ? call.error() : "The firewall topology " + std::to_string(t.id) + " does not exist.";
        return rc != 0 ? rc : 1;
    }
    return whole(call, error, [&] {
        long long exist = 0, duplicates = 0;
        int rc = findConflicts(call, t, t.id, &exist, &duplicates);
        if (rc == 0 && exist == 0 && duplicates == 0) {
            rc = call.execute(
                "UPDATE APP_FirewallTopology SET topologyName = ?2, description = ?3, "
                "topologyType = ?4, extendedProperties = ?5, flag = ?6, modified = strftime('%s','now') "
                "WHERE topologyId = ?1",
                {t.id, t.name, t.description, t.type, t.extendedProperties, t.flag});
            if (rc == 0) rc = writeGroups(call, t, t.id);
            if (rc == 0) rc = writeWildcard(call, t, error);
        }
        if (rc == 0) call.result = {{DbValue(exist), DbValue(duplicates)}};
        return rc;
    });
});

}  // namespace
