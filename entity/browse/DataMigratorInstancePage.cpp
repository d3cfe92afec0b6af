// The instance page of the Windows file-system data migrator: the directory
// server account, proxy-file ageing, recall throttling, the filer's FPolicy
// settings, accounts and identities and the Celerra control station, one
// table of items run by one writer. Clients below release 13 get no page.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/InstancePages.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "framework/LegacyFrame.h"
#include "framework/ReleaseCheck.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <limits>

namespace {

using I = InstanceTypeWinFSDataMigrator;
using A = ApplicationTypeWinFSDataMigrator;

constexpr const char* kTag = "lookupFSDMInstanceProperties";
constexpr unsigned long kFirstRelease = 13;
// Every text of the page fits a 2048-byte buffer with its NUL.
constexpr size_t kTextLimit = 2047;

enum class Kind { Number, Text, Flag, Sealed };
// What a failed getter does: its line and the item still sent, its line and
// the page ends, or nothing.
enum class OnFailure { Logged, EndsPage, Ignored };

struct Row {
    ItemId id;
    const char* label;
    Kind kind;
    const char* getter;
    int (I::*number)(unsigned long&, void*);
    int (I::*text)(std::string&, void*);
    int (I::*flag)(bool&, void*);
    int (A::*agentNumber)(int&, void*);
    OnFailure onFailure;
    // The failure line when it is not the common one; for a sealed item the
    // line of a text that cannot be sealed.
    const char* failureLine;
    // Sealed items check the browser session first.
    bool sessionCheck;
};

constexpr const char* kCommonFailure = "Error [%d] returned from %s for Instance[%lu]";

const Row kRows[] = {
    {Item::FsdmInstanceType, "FSDM_INSTANCE_TYPE_ITEM", Kind::Number, "getInstanceType", &I::getInstanceType, nullptr,
     nullptr, nullptr, OnFailure::Logged, nullptr, false},
    {Item::AdServerName, "DC_AD_SERVER_NAME_ITEM", Kind::Text, "getADServerName", nullptr, &I::getADServerName, nullptr,
     nullptr, OnFailure::Logged, nullptr, false},
    {Item::AdUserName, "DC_AD_USER_NAME_ITEM", Kind::Sealed, "getADUserName", nullptr, &I::getADUserName, nullptr,
     nullptr, OnFailure::Logged, "Error [%d] returned from encrypt username for Instance[%lu]", true},
    {Item::ProxyFileExpiration, "DM_PROXY_FILE_EXPIRE_ITEM", Kind::Number, "getProxyFileExpiration", nullptr, nullptr,
     nullptr, &A::getProxyFileExpiration, OnFailure::Ignored, "ClientId[%lu] Item[%s] value [%d]", false},
    {Item::ProxyFilePruneInterval, "DM_PROXY_PRUNE_INTERVAL_ITEM", Kind::Number, "getProxyFilePruneInterval", nullptr,
     nullptr, nullptr, &A::getProxyFilePruneInterval, OnFailure::Ignored, "Client[%lu] Item[%s] value [%d]", false},
    {Item::TimeBetweenRecalls, "TIME_BETWEEN_RECALLS_ITEM", Kind::Number, "getTimeBtwRecalls", &I::getTimeBtwRecalls,
     nullptr, nullptr, nullptr, OnFailure::Ignored, nullptr, false},
    {Item::TimeToWaitAfterMax, "TIME_TO_WAIT_AFTER_MAX_ITEM", Kind::Number, "getTimeToWaitAfterMax",
     &I::getTimeToWaitAfterMax, nullptr, nullptr, nullptr, OnFailure::Ignored, nullptr, false},
    {Item::MaxSimultaneousStubRecoveries, "MAX_SIMULT_STUB_RECOVERIES_ITEM", Kind::Number, "getMaxSimultStubRecoveries",
     &I::getMaxSimultStubRecoveries, nullptr, nullptr, nullptr, OnFailure::Ignored, nullptr, false},
    {Item::NfsShareForEmc, "DM_PROXY_ENABLE_NFS_SHARE_FOR_EMC_ITEM", Kind::Flag, "isEnableNFSShareForEMC", nullptr,
     nullptr, &I::isEnableNFSShareForEMC, nullptr, OnFailure::Ignored, nullptr, false},
    {Item::FsdmUseFPolicy, "FSDM_USE_FPOLICY", Kind::Flag, "isUseFPolicy", nullptr, nullptr, &I::isUseFPolicy, nullptr,
     OnFailure::Ignored, nullptr, false},
    {Item::SecondaryFPolicyServer, "SECONDARY_FPOLICY_SERVER", Kind::Flag, "isSecondaryFpolicyServer", nullptr, nullptr,
     &I::isSecondaryFpolicyServer, nullptr, OnFailure::Ignored, nullptr, false},
    {Item::DataMigratorUserName, "DM_PROXY_USERNAME_ITEM", Kind::Sealed, "getFSDMUserName", nullptr,
     &I::getFSDMUserName, nullptr, nullptr, OnFailure::Logged,
     "Error [%d] returned from getFSDMUserName encryption for Instance[%lu]", true},
    {Item::SiteAccountServerName, "SITE_ACCOUNT_SERVER_NAME_ITEM", Kind::Text, "getFilerName", nullptr,
     &I::getFilerName, nullptr, nullptr, OnFailure::EndsPage, nullptr, false},
    // The filer's account is sealed without a session check of its own.
    {Item::FilerUserName, "FILER_USER_NAME_ITEM", Kind::Sealed, "getFilerUserName", nullptr, &I::getFilerUserName,
     nullptr, nullptr, OnFailure::Ignored, "Failed to EncryptData for username", false},
    {Item::StubsLocation, "LOCATION_ITEM", Kind::Text, "getStubsLocation", nullptr, &I::getStubsLocation, nullptr,
     nullptr, OnFailure::EndsPage, nullptr, false},
    {Item::FilerNetUserName, "FILER_NET_USERNAME_ITEM", Kind::Sealed, "getFilerNETUserName", nullptr,
     &I::getFilerNETUserName, nullptr, nullptr, OnFailure::Logged,
     "Error [%d] returned from getFilerNETUserName encryption for Instance[%lu]", true},
    {Item::FilerNetBiosName, "FILER_NETBIOS_NAME_ITEM", Kind::Text, "getNetBIOSname", nullptr, &I::getNetBIOSname,
     nullptr, nullptr, OnFailure::EndsPage, "Error [%d] returned from getNetBIOSname Instance[%lu]", false},
    {Item::FilerSnmpCommunityName, "FILER_SNMP_COMMON_NAME_ITEM", Kind::Text, "getSNMPcommonName", nullptr,
     &I::getSNMPcommonName, nullptr, nullptr, OnFailure::EndsPage,
     "Error [%d] returned from getSNMPcommonName Instance[%lu]", false},
    {Item::FilerGid, "FILER_GID_ITEM", Kind::Number, "getGID", &I::getGID, nullptr, nullptr, nullptr,
     OnFailure::Ignored, nullptr, false},
    {Item::FilerUid, "FILER_UID_ITEM", Kind::Number, "getUID", &I::getUID, nullptr, nullptr, nullptr,
     OnFailure::Ignored, nullptr, false},
    {Item::CelerraControlStation, "ALCOMMENT_INSTANCE_FSDM_CELERRA_CONTROL_STN_CHANGED", Kind::Text,
     "getCelerraCtrlStation", nullptr, &I::getCelerraCtrlStation, nullptr, nullptr, OnFailure::EndsPage, nullptr,
     false},
    {Item::CelerraUserName, "CELERRA_USER_NAME_ITEM", Kind::Sealed, "getCelerraUserName", nullptr,
     &I::getCelerraUserName, nullptr, nullptr, OnFailure::Logged,
     "Error [%d] returned from getCelerraUserName encryption for Instance[%lu]", true},
};

class DataMigratorPage {
public:
    DataMigratorPage(InstancePage& page, I& instance, A& agent) : m_page(page), m_instance(instance), m_agent(agent) {}

    // False when the page ends at this row.
    bool write(const Row& row) {
        int status = 0;
        unsigned long number = 0;
        std::string text;
        bool flag = false;
        switch (row.kind) {
        case Kind::Number:
            if (row.agentNumber) {
                int value = 0;
                status = (m_agent.*row.agentNumber)(value, nullptr);
                number = value;
            } else {
                status = (m_instance.*row.number)(number, nullptr);
            }
            break;
        case Kind::Flag: status = (m_instance.*row.flag)(flag, nullptr); break;
        case Kind::Text:
        case Kind::Sealed: status = (m_instance.*row.text)(text, nullptr); break;
        }
        // A value that is not stored reads as empty.
        status = browse::storedOrDefault(status);
        if (status != 0 && row.onFailure != OnFailure::Ignored) {
            logFailure(row, status);
            if (row.onFailure == OnFailure::EndsPage) return false;
        }
        if (status != 0) {
            number = 0;
            flag = false;
            text.clear();
        }
        text = std::string(utf8PrefixWithin(text, kTextLimit));
        const unsigned long id = m_page.instanceId;
        switch (row.kind) {
        case Kind::Number:
            m_page.items.addInt(row.id, static_cast<uint32_t>(number));
            if (row.agentNumber)
                EvDebug::DebugLvl(kTag, 3, row.failureLine, m_page.clientId, row.label, static_cast<int>(number));
            else
                EvDebug::DebugLvl(kTag, 3, "Instance[%lu] Item[%s] value [%d]", id, row.label,
                                  static_cast<int>(number));
            return true;
        case Kind::Flag:
            m_page.items.addInt(row.id, flag ? 1 : 0);
            EvDebug::DebugLvl(kTag, 3, "Instance[%lu] Item[%s] value [%d]", id, row.label, flag ? 1 : 0);
            return true;
        case Kind::Text:
            m_page.items.addPageText(row.id, text);
            EvDebug::DebugLvl(kTag, 3, "Instance[%lu] Item[%s] value [%s]", id, row.label, text.c_str());
            return true;
        case Kind::Sealed:
            // The account name is never logged, only which item is sealed.
            EvDebug::DebugLvl(kTag, 3, "Instance[%lu] Item[%s]", id, row.label);
            if (row.sessionCheck && !browserSessionOpen(m_page.request, kTag)) return false;
            if (!m_page.items.addSealed(row.id, m_page.request, text, std::numeric_limits<size_t>::max()))
                EvDebug::Error(kTag, row.failureLine, status, id);
            return true;
        }
        return true;
    }

private:
    void logFailure(const Row& row, int status) {
        if (row.kind != Kind::Sealed && row.failureLine)
            EvDebug::Error(kTag, row.failureLine, status, m_page.instanceId);
        else
            EvDebug::Error(kTag, kCommonFailure, status, row.getter, m_page.instanceId);
    }

    InstancePage& m_page;
    I& m_instance;
    A& m_agent;
};

}  // namespace

bool EntityBrowseHandlers::lookupFSDMInstanceProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                        unsigned long type, unsigned long instanceId) {
    unsigned long release = 0;
    if (!isClientAtOrAboveRelease(client, kFirstRelease, &release)) return true;
    EvDebug::DebugLvl(kTag, 3, "Processing extended instance properties for FSDM instance[%lu]", instanceId);
    InstancePage page(*this, info, halvorn, client, type, instanceId, kTag);
    I instance(instanceId);
    A agent(client, type);
    if (!page.load(instance)) return false;
    DataMigratorPage writer(page, instance, agent);
    for (const Row& row : kRows)
        if (!writer.write(row)) return false;
    return true;
}
