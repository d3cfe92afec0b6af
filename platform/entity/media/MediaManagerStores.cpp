#include "platform/entity/media/MediaManagerStores.h"

#include "platform/entity/rows/DedupStoreRows.h"
#include "platform/entity/rows/MediaRows.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

int KZMMDBBrankel::getBrankelAttribute(unsigned long clientId, int& attribute) {
    std::vector<DbRow> rows;
    std::string error;
    if (MediaRows::hostAttribute(clientId, rows, &error) != 0 || rows.empty()) {
        EvDebug::Error("KZMMDBBrankel::getBrankelAttribute", "No attribute for media server [%lu]. %s", clientId,
                       error.c_str());
        return -1;
    }
    attribute = static_cast<int>(rows.front()[0].asInt64());
    return 0;
}

int KZMMDBBrankel::setBrankelAttributeByMask(unsigned long clientId, int attribute, int mask, DBtran* tran) {
    std::string error;
    long status = MediaRows::setHostAttributeByMask(clientId, attribute, mask, tran, &error);
    if (status)
        EvDebug::Error("KZMMDBBrankel::setBrankelAttributeByMask", "Media server [%lu]: %s", clientId, error.c_str());
    return static_cast<int>(status);
}

IDXSIDBSubStoreDB::IDXSIDBSubStoreDB(int) {}

int IDXSIDBSubStoreDB::updateSIDBSubStoreSubClientAssociation(unsigned long subclientId, unsigned long newSubclientId,
                                                              DBtran* tran) {
    std::string error;
    long status = DedupStoreRows::moveSubStoreBackups(subclientId, newSubclientId, tran, &error);
    if (status)
        EvDebug::Error("IDXSIDBSubStoreDB::updateSIDBSubStoreSubClientAssociation", "Subclient [%lu]: %s", subclientId,
                       error.c_str());
    return static_cast<int>(status);
}
