// The console's property page of one client: one row of the client
// property query and the client's further settings, appended to the reply
// that the caller began.

#include "Db/Proc/AppGetVMorPMAssociation.h"
#include "Db/Cursor/getClientProps.h"
#include "entity/BrowseList.h"
#include "framework/EvAppMgr.h"
#include "framework/LegacyRequest.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "platform/db/DbSql.h"
#include "platform/entity/ClientApplicationList.h"
#include "platform/entity/EntityClasses.h"
#include "platform/entity/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/settings/KZGlobalParam.h"

#include <cstdlib>
#include <vector>

namespace {

using namespace browse;

constexpr uint32_t kDefaultDiskFullThreshold = 20;
constexpr uint32_t kDefaultCacheAgingThreshold = 30;
constexpr uint32_t kDefaultJobResultsThresholdMB = 500;
constexpr size_t kSealedBufferSize = 1024;
constexpr int kClientOwnerType = 2009;

const char* const kTag = "lookupClientProperties";

// The name of a client, empty when it cannot be read.
std::string clientName(unsigned long id) {
    std::string name;
    if (id == 0 || KZClient(id).getName(name) != 0) return "";
    return name;
}

// The client's settings kept as client properties; a setting that is not
// stored reads as empty or 0.
class ClientSettings {
public:
    explicit ClientSettings(unsigned long clientId) : m_properties(clientId) { m_properties.initProperties(); }
    std::string text(const char* name) {
        int error = 0;
        std::string value = m_properties.getProperty(name, error);
        return error ? std::string() : value;
    }
    long long number(const char* name) { return std::strtoll(text(name).c_str(), nullptr, 10); }
    bool flag(const char* name) { return number(name) != 0; }

private:
    ClientProperties m_properties;
};

// The login names of the client's enabled owners, each followed by a comma,
// cut so that the text fits the scratch buffer.
std::string ownersOf(unsigned long client, size_t limit) {
    std::vector<DbRow> rows;
    std::string error, owners;
    if (dbQuery(nullptr,
                "SELECT login FROM UMUsers WHERE enabled = 1 AND id IN ( SELECT userid FROM "
                "UMUserandGroupEntityAssociation WHERE entityType=?1 and objectId=?2 ) ORDER BY id",
                {kClientOwnerType, static_cast<long long>(client)}, &rows, &error) != 0)
        EvDebug::Debug(kTag, "Could not get Owners list. %s\n", error.c_str());
    for (const DbRow& row : rows) {
        std::string next = row[0].asText() + ",";
        if (owners.size() + next.size() > limit) break;
        owners += next;
    }
    return owners;
}

std::string settingsDocument(unsigned long client, ClientSettings& settings) {
    EVGui::GenericXMLClientProperty document;
    namespace Fields = EVGui::GenericXMLClientPropertyFields;
    int os = 0;
    KZClient(client).getOperatingSystemId(os);
    if (os == 1) {
        auto* rms = document.getObjectAccessor<EVGui::RightManagementService>(true, Fields::rmsProperties);
        rms->setint64(EVGui::RightManagementServiceFields::decryptDocumentsForCI,
                      settings.flag("Decrypt RMS Document For CI") ? 1 : 0);
        rms->getObjectAccessor<Common::UserPassword>(true, EVGui::RightManagementServiceFields::decryptUser)
            ->setstring(Common::UserPasswordFields::userName, settings.text("RMS Document Decrypt User Name"));
        rms->setstring(EVGui::RightManagementServiceFields::smtpAddress, settings.text("RMS SMTP Address"));
    }
    namespace DeDup = EVGui::DeDuplicationPropertyFields;
    auto* dedup = document.getObjectAccessor<EVGui::DeDuplicationProperty>(true, Fields::deDupProperty);
    dedup->setint64(DeDup::enableDeDuplication, settings.flag("DeDup Enabled") ? 1 : 0);
    dedup->setint64(DeDup::bufferCacheSize, static_cast<int32_t>(settings.number("Buffer Cache Size")));
    dedup->setint64(DeDup::intelligentBlockAlignment, settings.flag("Intelligent Block Alignment") ? 1 : 0);
    dedup->setint64(DeDup::clientSideSignatureCache, settings.flag("Client Side Signature Cache") ? 1 : 0);
    dedup->setint64(DeDup::maxCacheDBSize, settings.number("Max Cache DB Size"));

    namespace Throttle = EVGui::ThrottleJobOptionFields;
    auto* throttle = document.getObjectAccessor<EVGui::ThrottleJobOption>(true, Fields::throttleJobOption);
    throttle->setint64(Throttle::throttleEnabled, 0);
    bool throttling = false;
    if (int rc = KZGlobalParam().IsThrottleJobsEnabled(throttling); rc != 0 && rc != KZGP_NOT_FOUND)
        EvDebug::Error(kTag, "Error : IsThrottleJobsEnabled failed with error code [%d]", rc);
    std::list<unsigned long> types;
    bool oracle = false;
    if (throttling && ClientApplicationList::getApplicationTypes(client, types) == 0)
        for (unsigned long type : types) oracle = oracle || type == 22 || type == 80;
    if (throttling && oracle) {
        throttle->setint64(Throttle::throttleEnabled, 1);
        throttle->setint64(Throttle::limitRunningJobs, settings.flag("Limit Running Jobs") ? 1 : 0);
        throttle->setint64(Throttle::dataThreshold, settings.number("Throttle Data Threshold"));
        throttle->setint64(Throttle::logThreshold, settings.number("Throttle Log Threshold"));
        throttle->setint64(Throttle::excludeImmediateJobs, settings.flag("Exclude Immediate Jobs For Throttle") ? 1 : 0);
    }
    std::string xml;
    if (document.serialize(xml) != 0) xml.clear();
    return xml;
}

}  // namespace

long EvAppMgr::lookupClientProperties(MessageInfo* info, unsigned long halvorn, unsigned long client) {
    EvEvent event;
    if (!browserSessionOpen(info, kTag)) return 0;
    EvVisibilityCheck visibility(static_cast<long long>(info->requestValue()));
    GetClientProps props(nullptr);
    props.setValues(static_cast<int>(halvorn), static_cast<int>(client),
                    visibility.isHideEnabled(info->userId) ? static_cast<int>(info->userId) : 0);
    Scratch scratch;
    int rows = 0, rc;
    while ((rc = getNextRow(&props, &rows, -1, 0)) == 0) {
        const GetClientProps_t& row = *props.getDataPtr();
        const uint32_t id = static_cast<uint32_t>(client);
        ClientSettings settings(client);
        addRecord(*this, 2010, scratch, id, row.r_netHostName);
        addRecord(*this, 9088, scratch, id, row.r_OqHostName);
        addRecord(*this, 9084, scratch, static_cast<uint32_t>(row.r_OqClockSkew), "");
        addRecord(*this, 9085, scratch, id, row.r_SarrowenInstallDir);
        addRecord(*this, 9083, scratch, id, row.r_timezone);
        if (row.r_contentProxy)
            addRecord(*this, 7657, scratch, static_cast<uint32_t>(row.r_contentProxy), clientName(row.r_contentProxy));
        if (row.r_proxyFSClientId)
            addRecord(*this, 9396, scratch, static_cast<uint32_t>(row.r_proxyFSClientId),
                      clientName(row.r_proxyFSClientId));
        addRecord(*this, 8504, scratch, row.r_diskFull ? static_cast<uint32_t>(row.r_diskFull) : kDefaultDiskFullThreshold,
                  "Cache Low Water Mark");
        addRecord(*this, 8505, scratch,
                  row.r_cacheAging ? static_cast<uint32_t>(row.r_cacheAging) : kDefaultCacheAgingThreshold,
                  "Cache Aging Threshold");
        addRecord(*this, 2370, scratch, 0, row.r_interface);
        addRecord(*this, 9031, scratch, 0, row.r_resourceFileName);
        addText(*this, 7164, row.r_patchLoc);
        addInt(*this, 7168, row.r_patchLocFlag == 1 ? 1 : 0);
        addInt(*this, 7172, static_cast<uint32_t>(row.r_restoreAccess));
        addInt(*this, 7173, static_cast<uint32_t>(row.r_drtoolAccess));
        const int32_t cipher[] = {row.r_cipher, row.r_keylen};
        add(15944, cipher, sizeof cipher);
        addText(*this, 11790, row.r_AltCachePrt);
        addText(*this, 7659, row.r_JobResultsDir);
        addInt(*this, 2607, row.r_jobResultsThresholdMB ? static_cast<uint32_t>(row.r_jobResultsThresholdMB)
                                                         : kDefaultJobResultsThresholdMB);
        addInt(*this, 9193, static_cast<uint32_t>(row.r_kzdPort));
        addInt(*this, 9194, static_cast<uint32_t>(row.r_evmgrcPort));

        if (!browserSessionOpen(info, kTag)) return 0;
        const std::string user = row.r_JRusername;
        unsigned sealedLength = 0;
        if (!info->secureSocket ||
            !info->secureSocket->EncryptData(static_cast<unsigned>(user.size()), user.data(), &sealedLength, nullptr,
                                             nullptr) ||
            sealedLength > kSealedBufferSize) {
            event.Error(kTag, "%s", "Failed to EncryptData for username");
        } else {
            std::vector<unsigned char> sealed(sealedLength);
            if (info->secureSocket->EncryptData(static_cast<unsigned>(user.size()), user.data(), &sealedLength,
                                                sealed.data(), nullptr))
                add(15940, sealed.data(), sealedLength);
        }

        addInt(*this, 15922, static_cast<uint32_t>(row.r_contentIndexingEnabled));
        addInt(*this, 15907, static_cast<uint32_t>(row.r_snapBackupsEnabled));
        addInt(*this, 9349, static_cast<uint32_t>(row.r_snapBackupsBZInstalled));
        addText(*this, 15400, row.r_CDRLogLocation);
        const int32_t retry[] = {row.r_nwErrRetryFlag, row.r_nwErrRetryFreq, row.r_nwErrRetryCount};
        add(15915, retry, sizeof retry);

        AppGetVMorPMAssociation associated(nullptr);
        associated.setValues(static_cast<int>(client), row.r_isVitualClient ? 0 : 1);
        int associations = 0, arc;
        while ((arc = getNextRow(&associated, &associations, -1, 0)) == 0)
            addRecord(*this, 9235, scratch, static_cast<uint32_t>(associated.getDataPtr()->o_ClientId),
                      associated.getDataPtr()->o_ClientName);
        if (arc != 100)
            event.Debug(kTag, "Could not locate any Virtual/Physical Client List. %s\n",
                        associated.getErrorStr(arc).c_str());
        if (associations == 0) {
            if (row.r_physicalNode == 0)
                event.Error(kTag, "Invalid physical node [%lu] for clientId [%lu]", 0ul, client);
            else
                addRecord(*this, 9236, scratch, static_cast<uint32_t>(row.r_physicalNode),
                          clientName(row.r_physicalNode));
        }
        if (row.r_webServerForSearch)
            addRecord(*this, 7941, scratch, static_cast<uint32_t>(row.r_webServerForSearch),
                      clientName(row.r_webServerForSearch));
        if (row.r_proxyForExchange)
            addRecord(*this, 9249, scratch, static_cast<uint32_t>(row.r_proxyForExchange),
                      clientName(row.r_proxyForExchange));
        addInt(*this, 16008, static_cast<uint32_t>(row.r_collectDelegateInfo));
        addInt(*this, 16009, static_cast<uint32_t>(row.r_donotSingleInstance));
        addText(*this, 15908, settings.text("Exchange Mining Tool Path"));
        addText(*this, 7975, settings.text("SharePoint Web Service URL"));
        addText(*this, 7976, settings.text("SharePoint Web Service User Name"));
        addInt(*this, 7978, settings.flag("SharePoint Online Content Indexing Enabled") ? 1 : 0);
        addRecord(*this, 15272, scratch, static_cast<uint32_t>(settings.number("SQL Special Subclient Type")), "");
        if (const long long rbs = settings.number("SharePoint RBS Client Id")) {
            const std::string name = clientName(static_cast<unsigned long>(rbs));
            addRecord(*this, 16094, scratch, static_cast<uint32_t>(rbs), name);
        }
        const std::string xml = settingsDocument(client, settings);
        event.DebugLvl(kTag, 7, "sending xml Client Property [%s]", xml.c_str());
        addBigItem(9002, xml.data(), xml.size());
        if (row.r_globalZoneHostId)
            addRecord(*this, 9454, scratch, static_cast<uint32_t>(row.r_globalZoneHostId),
                      clientName(row.r_globalZoneHostId));
        addInt(*this, 10237, static_cast<uint32_t>(row.r_ArchiverEnabled));
        addText(*this, 16030, ownersOf(client, 2047));
        addInt(*this, 9522, settings.flag("Client Archived") ? 1 : 0);
    }
    if (rc == 100) {
        if (rows == 0) event.DebugLvl(kTag, 7, "no row found for client [%lu]", client);
        return 0;
    }
    event.DebugLvl(kTag, 7, "Error fetching client props for client [%lu]. Error [%s]", client,
                   props.getErrorStr(rc).c_str());
    return -1;
}
