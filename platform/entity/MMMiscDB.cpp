#include "platform/entity/MMMiscDB.h"

#include "Db/Tbl/APP_Client.h"
#include "platform/db/DBtable.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cstring>

int MMMiscDB::getClientInfo(int clientId, APP_Client_t& client) {
    APP_Client row(nullptr);
    row.setWhere("id = %d", clientId);
    if (const int status = getOneRow(&row, false, -1, 0)) return status;
    const APP_Client_t& read = *row.getDataPtr();
    delete[] client.clientDescription;
    client.clientDescription = nullptr;
    for (int c = 0; c < APP_Client_desc.columnCount; ++c) {
        const DbColumnDesc& column = APP_Client_desc.columns[c];
        const char* from = reinterpret_cast<const char*>(&read) + column.offset;
        char* to = reinterpret_cast<char*>(&client) + column.offset;
        if (column.letter == 'i')
            std::memcpy(to, from, sizeof(int));
        else if (column.letter == 'x')
            std::memcpy(to, from, sizeof(long long));
        else if (column.width)
            std::memcpy(to, from, column.width);
    }
    if (read.clientDescription) {
        client.clientDescription = new char[std::strlen(read.clientDescription) + 1];
        std::strcpy(client.clientDescription, read.clientDescription);
    }
    return 0;
}

int MMMiscDB::isPowerManagementFeatureEnabled() {
    bool enabled = true;
    KZPlatformInfo().getBoolean("MediaManager", "bPowerManagementFeature", &enabled);
    return enabled ? 1 : 0;
}
