#pragma once
// What the database agents' console requests share: the fixed record that
// names a data set, and the default subclient whose application number the
// agent programs take ("-a halvorn:app").

#include <cstdint>
#include <string>

class AgentsHandlers;
struct MessageInfo;

namespace dbinstance {

struct DataSetRecord {
    uint32_t requestValue[2];
    uint32_t halvornId;
    uint32_t clientId;
    uint32_t appType;
    uint32_t instanceId;
    uint32_t backupSetId;
    uint32_t flags;
    uint32_t pointInTime;
};

// Halvorn 0 is the local one, 2.
void localHalvorn(DataSetRecord& record);
// The NUL-terminated text after the record, within the body.
std::string dataSetText(const MessageInfo* info);

struct DataSetIds {
    uint32_t halvornId, clientId, appType, instanceId, backupSetId;
};

// The application number of the data set's default subclient (the Db2
// agents' own default when `db2Defaults`): false after the error line under
// `tag` when there is none.
bool defaultApplicationId(AgentsHandlers& manager, const char* tag, const DataSetIds& ids, bool db2Defaults,
                          unsigned long& appId);

}  // namespace dbinstance
