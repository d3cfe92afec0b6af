#include "platform/entity/agents/ExtendedProperties.h"

#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"

#include <sstream>
#include <utility>

int ExtendedProperties::lines(const char* property, std::list<std::string>& out, void* tran) {
    out.clear();
    KZApplicationType agent(m_clientId, m_appType);
    ApplProperty stored(property, ApplProperty::kText, std::string(), 0);
    bool present = false;
    if (int rc = agent.readProperty(stored, present, tran)) return rc;
    std::istringstream stream(stored.getStringValue());
    for (std::string line; std::getline(stream, line);)
        if (!line.empty()) out.push_back(line);
    return 0;
}

int ExtendedProperties::getOnlineContextIndexingLocationShareNameList(std::list<DirSharePair>& shares, void* tran) {
    std::list<std::string> entries;
    if (int rc = lines(kSharesProperty, entries, tran)) return rc;
    shares.clear();
    for (const std::string& entry : entries) {
        const size_t tab = entry.find('\t');
        shares.push_back({entry.substr(0, tab), tab == std::string::npos ? std::string() : entry.substr(tab + 1)});
    }
    return 0;
}

int ExtendedProperties::getContextIndexingOWAUrlList(std::list<std::string>& addresses, void* tran) {
    return lines(kOwaProperty, addresses, tran);
}

int ExtendedProperties::getDataClassificationTagList(std::list<std::string>& tags, void* tran) {
    return lines(kTagsProperty, tags, tran);
}

int ExtendedProperties::store(const char* property, const std::list<std::string>& entries, void* tran) {
    KZApplicationType agent(m_clientId, m_appType);
    return agent.setProperties(EntityAccess::single(property, EntityAccess::joinedLines(entries)), tran);
}

int ExtendedProperties::setOnlineContextIndexingLocationShareNameList(const std::list<DirSharePair>& shares,
                                                                      void* tran) {
    std::list<std::string> entries;
    for (const DirSharePair& share : shares) entries.push_back(share.directory + "\t" + share.shareName);
    return store(kSharesProperty, entries, tran);
}

int ExtendedProperties::setContextIndexingOWAUrlList(const std::list<std::string>& addresses, void* tran) {
    return store(kOwaProperty, addresses, tran);
}

int ExtendedProperties::setDataClassificationTagList(const std::list<std::string>& tags, void* tran) {
    return store(kTagsProperty, tags, tran);
}

int ExtendedProperties::setVirtualServerContentForClient(const std::string& discovered, void* tran) {
    Instance instance(m_instanceId);
    return instance.setProperties(EntityAccess::single(kDiscoveredContentProperty, discovered), tran);
}

int ExtendedProperties::setDataClassificationQuery(const std::string& query, void* tran) {
    return SubclientConf(m_subclientId).setDataClassificationQuery(query, tran);
}

int ExtendedProperties::setSharePointDMMigrateOwner(const std::string& owner, void* tran) {
    return setSubclientText("SharePointDMMigrateOwner", owner, tran);
}

int ExtendedProperties::setSharePointDMMigrateSite(const std::string& site, void* tran) {
    return setSubclientText("SharePointDMMigrateSite", site, tran);
}

int ExtendedProperties::setSharePointDMMigrateDocType(const std::string& type, void* tran) {
    return setSubclientText("SharePointDMMigrateDocType", type, tran);
}

int ExtendedProperties::setSharePointDocPattern(const std::string& pattern, void* tran) {
    return setSubclientText("SharePointDocPattern", pattern, tran);
}

int ExtendedProperties::setSubclientText(const char* property, const std::string& text, void* tran) {
    return Subclient(m_subclientId).setProperties(EntityAccess::single(property, text), tran);
}

int ExtendedProperties::subclientText(const char* property, std::string& out, void* tran) {
    out.clear();
    Subclient subclient(m_subclientId);
    ApplProperty stored(property, ApplProperty::kText, std::string(), 0);
    bool present = false;
    if (int rc = subclient.readProperty(stored, present, tran)) return rc;
    out = stored.getStringValue();
    return 0;
}

int ExtendedProperties::getSharePointDMMigrateOwner(std::string& owner, void* tran) {
    return subclientText("SharePointDMMigrateOwner", owner, tran);
}

int ExtendedProperties::getSharePointDMMigrateSite(std::string& site, void* tran) {
    return subclientText("SharePointDMMigrateSite", site, tran);
}

int ExtendedProperties::getSharePointDMMigrateDocType(std::string& type, void* tran) {
    return subclientText("SharePointDMMigrateDocType", type, tran);
}

int ExtendedProperties::getSharePointDocPattern(std::string& pattern, void* tran) {
    return subclientText("SharePointDocPattern", pattern, tran);
}

int ExtendedProperties::getDataClassificationQuery(std::string& query, void* tran) {
    return subclientText("Data Classification Query", query, tran);
}
