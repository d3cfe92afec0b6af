#include "platform/entity/media/MMMiscDB.h"

#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/archGroupCopy.h"
#include "platform/db/DBtable.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cstring>

namespace {

// Copies the read record into the caller's, a heap text as a copy of its own.
void copyRecord(const DbObjectDesc& desc, const void* read, void* into) {
    for (int c = 0; c < desc.columnCount; ++c) {
        const DbColumnDesc& column = desc.columns[c];
        const char* from = static_cast<const char*>(read) + column.offset;
        char* to = static_cast<char*>(into) + column.offset;
        if (column.letter == 'i') {
            std::memcpy(to, from, sizeof(int));
        } else if (column.letter == 'x' || column.letter == 'b') {
            std::memcpy(to, from, sizeof(long long));
        } else if (column.width) {
            std::memcpy(to, from, column.width);
        } else if (column.letter == 's' || column.letter == 'u') {
            char*& text = *reinterpret_cast<char**>(to);
            const char* source = *reinterpret_cast<const char* const*>(from);
            delete[] text;
            text = nullptr;
            if (source) {
                text = new char[std::strlen(source) + 1];
                std::strcpy(text, source);
            }
        }
    }
}

template <class Table, class Record, class... Args>
int readOne(const DbObjectDesc& desc, Record& record, DBtran* tran, const char* where, Args... args) {
    Table row(tran);
    row.setWhere(where, args...);
    if (const int status = getOneRow(&row, false, -1, 0)) return status;
    copyRecord(desc, row.getDataPtr(), &record);
    return 0;
}

}  // namespace

int MMMiscDB::getClientInfo(int clientId, APP_Client_t& client) {
    return readOne<APP_Client>(APP_Client_desc, client, nullptr, "id = %d", clientId);
}

int MMMiscDB::getSPCopyInfo(int copyId, ArchGroupCopy_t& copy, DBtran* tran) {
    return readOne<ArchGroupCopy>(ArchGroupCopy_desc, copy, tran, "id = %d", copyId);
}

int MMMiscDB::getCopyInfoForStore(int storeId, ArchGroupCopy_t& copy, DBtran* tran) {
    return readOne<ArchGroupCopy>(ArchGroupCopy_desc, copy, tran,
                                  "id = (SELECT min(id) FROM archGroupCopy WHERE SIDBStoreId = %d)", storeId);
}

int MMMiscDB::isPowerManagementFeatureEnabled() {
    bool enabled = true;
    KZPlatformInfo().getBoolean("MediaManager", "bPowerManagementFeature", &enabled);
    return enabled ? 1 : 0;
}
