#include "platform/entity/media/MMConfigsDB.h"

#include "Db/Tbl/MMConfigs.h"
#include "platform/entity/rows/MediaRows.h"

#include <vector>

int MMConfigsDB::getConfigParamValue(const std::string& name, int& value, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = MediaRows::configValue(name, rows, tran, &error)) return static_cast<int>(status);
    if (rows.empty()) return 100;
    value = static_cast<int>(rows[0][0].asInt64());
    return 0;
}

int MMConfigsDB::getValue(const std::string& name, MMConfigs_t& row, DBtran* tran, MMS2BaseError& error) {
    std::vector<DbRow> rows;
    std::string text;
    if (long status = MediaRows::config(name, rows, tran, &text)) {
        error.set(static_cast<int>(status), text);
        return 1;
    }
    if (rows.empty()) {
        error.set(100, "No MMConfigs row named [" + name + "]");
        return 1;
    }
    row = MMConfigs_t();
    const DbRow& found = rows[0];
    found[0].asText().copy(row.name, sizeof row.name - 1);
    int* numbers[] = {&row.value, &row.bExposeInGUI, &row.nType, &row.nMin, &row.nMax, &row.nConfigSubSystemId};
    for (size_t k = 0; k < 6; ++k) *numbers[k] = static_cast<int>(found[k + 1].asInt64());
    found[7].asText().copy(row.fallBackValueName, sizeof row.fallBackValueName - 1);
    error.set(0, "");
    return 0;
}
