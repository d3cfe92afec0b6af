#include "agents/sqlserver/SqlSubclientItems.h"

#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/AgentPage.h"
#include "entity/lookup/SubclientLookup.h"
#include "framework/LegacyItems.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <utility>

namespace sql_subclient_items {

bool stop(ApplicationId& id, const char* tag, const char* format, const std::string& error) {
    EvDebug::DebugLvl(tag, 7, format, id.toString().c_str(), error.c_str());
    return false;
}

bool addStoragePolicies(LegacyItems& items, ApplicationId& id, const char* tag) {
    unsigned long data = 0, index = 0;
    if (int rc = id.getDataArchiveGroup(data))
        return stop(id, tag, "Failed to get data arch group id from appId [%s]. ErrorString [%s]",
                    id.getErrorString(rc));
    items.addRecord(Item::DataStoragePolicy, static_cast<uint32_t>(data), storagePolicyName(data, "DataArchiveGroup"));
    if (int rc = id.getIndexArchiveGroup(index))
        return stop(id, tag, "Failed to get data index group id from appId [%s]. ErrorString [%s]",
                    id.getErrorString(rc));
    items.addRecord(Item::IndexStoragePolicy, static_cast<uint32_t>(index),
                    storagePolicyName(index, "IndexArchiveGroup"));
    return true;
}

bool addCommands(LegacyItems& items, ApplicationId& id, const char* tag) {
    std::string text;
    int rc = id.getPreCommand(KZ_PRECOMMAND_BACKUP, text);
    if (rc != 0 && rc != kEntityNotFound)
        return stop(id, tag, "Failed to get PreCommand backup from appId [%s]. ErrorString [%s]",
                    id.getErrorString(rc));
    items.addRecord(Item::PreBackupCommand, 1, text);
    text.clear();
    rc = id.getPostCommand(KZ_POSTCOMMAND_BACKUP, text);
    if (rc != 0 && rc != kEntityNotFound)
        return stop(id, tag, "Failed to get PostCommand backup from appId [%s]. ErrorString [%s]",
                    id.getErrorString(rc));
    items.addRecord(Item::PostBackupCommand, 1, text);
    text.clear();
    if (id.getPreCommand(KZ_PRECOMMAND_SNAP, text) == 0 && !text.empty())
        items.addRecord(Item::PreSnapCommand, 1, text);
    text.clear();
    if (id.getPostCommand(KZ_POSTCOMMAND_SNAP, text) == 0 && !text.empty())
        items.addRecord(Item::PostSnapCommand, 1, text);
    return true;
}

uint64_t sharedFlags(Subclient& subclient) {
    using subclient_lookup::flagOn;
    uint64_t word = 0;
    int prePost = 0;
    if (subclient_lookup::readValue(subclient, &Subclient::getPrePostOption, prePost) == 0) {
        const std::pair<int, uint64_t> prePostBits[] = {
            {0x1, 0x2000}, {0x2, 0x4000}, {0x4, 0x20000000000ULL}, {0x8, 0x40000000000ULL}};
        for (const auto& [option, bit] : prePostBits)
            if (prePost & option) word |= bit;
    }
    for (const auto& [key, bit] : {std::pair<int, uint64_t>{1, 0x1000000}, {0, 0x2000000}}) {
        bool on = false;
        if (subclient.isFailOverToSPdataPaths(key, on, nullptr) == 0 && on) word |= bit;
    }
    if (flagOn(subclient, &Subclient::isUseMultipleStreamsWithinDriveForSnapBkup)) word |= 0x1000000000000ULL;
    if (flagOn(subclient, &Subclient::isUseMultipleStreamsWithinDrive)) word |= 0x80000;
    if (flagOn(subclient, &Subclient::isMiningSubclient)) word |= 0x80000000000000ULL;
    return word;
}

}  // namespace sql_subclient_items
