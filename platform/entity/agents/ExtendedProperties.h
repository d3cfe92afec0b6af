#pragma once
// The list-valued settings of an agent, kept as its properties, one entry a
// line: the content-indexing location shares ("directory<TAB>share"), the
// content-indexing OWA addresses and the data classification tags.

#include "platform/entity/ServiceRecords.h"

#include <list>
#include <string>

class ExtendedProperties {
public:
    ExtendedProperties(unsigned long clientId, unsigned long appType) : m_clientId(clientId), m_appType(appType) {}
    // The settings of one instance of the agent.
    ExtendedProperties(unsigned long clientId, unsigned long appType, unsigned long instanceId)
        : m_clientId(clientId), m_appType(appType), m_instanceId(instanceId) {}
    // The client's own settings (client id, then 0, 0, 0).
    ExtendedProperties(unsigned long clientId, unsigned long appType, unsigned long, unsigned long)
        : m_clientId(clientId), m_appType(appType) {}
    // The settings of one subclient of the agent.
    ExtendedProperties(unsigned long clientId, unsigned long appType, unsigned long, unsigned long,
                       unsigned long subclientId)
        : m_clientId(clientId), m_appType(appType), m_subclientId(subclientId) {}

    // Each answers 0 with the entries in stored order (none when nothing is
    // stored), or the entity library's error.
    int getOnlineContextIndexingLocationShareNameList(std::list<DirSharePair>& shares, void* tran = nullptr);
    int getContextIndexingOWAUrlList(std::list<std::string>& addresses, void* tran = nullptr);
    int getDataClassificationTagList(std::list<std::string>& tags, void* tran = nullptr);
    // Each replaces the stored entries with the given ones.
    int setOnlineContextIndexingLocationShareNameList(const std::list<DirSharePair>& shares, void* tran = nullptr);
    int setContextIndexingOWAUrlList(const std::list<std::string>& addresses, void* tran = nullptr);
    int setDataClassificationTagList(const std::list<std::string>& tags, void* tran = nullptr);
    // Stores the subclient's classification rule query.
    int setDataClassificationQuery(const std::string& query, void* tran = nullptr);
    // The SharePoint archiving settings of the subclient: 0 with the text
    // (empty when nothing is stored), or the entity library's error.
    int getSharePointDMMigrateOwner(std::string& owner, void* tran = nullptr);
    int getSharePointDMMigrateSite(std::string& site, void* tran = nullptr);
    int getSharePointDMMigrateDocType(std::string& type, void* tran = nullptr);
    int getSharePointDocPattern(std::string& pattern, void* tran = nullptr);
    // Each stores the setting for the subclient.
    int setSharePointDMMigrateOwner(const std::string& owner, void* tran = nullptr);
    int setSharePointDMMigrateSite(const std::string& site, void* tran = nullptr);
    int setSharePointDMMigrateDocType(const std::string& type, void* tran = nullptr);
    int setSharePointDocPattern(const std::string& pattern, void* tran = nullptr);
    // Stores a virtualization instance's last discovery answer (the VMs its
    // access node found) whole, as the instance's property.
    int setVirtualServerContentForClient(const std::string& discovered, void* tran = nullptr);
    // The subclient's classification rule query (empty when nothing is stored).
    int getDataClassificationQuery(std::string& query, void* tran = nullptr);

    // The client's Quendal machine configurations (APP_QuendalResponseFile,
    // QuendalResponseFiles.cpp), of the application type the accessor was
    // made with (29 or 33), or of every type when it is 0: 0 with the times
    // (seconds since 1970) and the XML of each, oldest first; or the
    // database's error.
    int getAllQuendalResponseFilesAndTimes(std::list<unsigned long>& times, std::list<std::string>& files,
                                           void* tran = nullptr);
    // The times of the configurations of the accessor's type (every type for
    // 0), oldest first: 0, 100 when there is none, or the database's error
    // (`times` then as it was).
    int getQuendalResponseFileTimes(std::list<unsigned long>& times, void* tran = nullptr);
    // 0 with the XML of the configuration of `time`; 100 when there is none.
    int getQuendalResponseFileByTime(unsigned long time, std::string& xml, void* tran = nullptr);
    // Stores a configuration of the accessor's type under a new time key (now,
    // or the second after the newest key when that is later); 0 with the key.
    int setQuendalResponseFile(const std::string& xml, unsigned long& time, void* tran = nullptr);
    // Removes the configurations of the accessor's type whose keys `names`
    // hold in decimal, all in one statement; 0 when none of them remains.
    // A name that is not a decimal key refuses the whole list (22), and
    // `errors` counts such names.
    int removeProperties(const std::list<std::string>& names, void* tran = nullptr, int* errors = nullptr);

    static constexpr const char* kSharesProperty = "Online CI Location Shares";
    static constexpr const char* kOwaProperty = "CI OWA Urls";
    static constexpr const char* kTagsProperty = "Data Classification Tags";
    static constexpr const char* kDiscoveredContentProperty = "Discovered VM Content";

private:
    int lines(const char* property, std::list<std::string>& out, void* tran);
    int subclientText(const char* property, std::string& out, void* tran);
    int setSubclientText(const char* property, const std::string& text, void* tran);

    int store(const char* property, const std::list<std::string>& entries, void* tran);

    unsigned long m_clientId, m_appType, m_instanceId = 0, m_subclientId = 0;
};
