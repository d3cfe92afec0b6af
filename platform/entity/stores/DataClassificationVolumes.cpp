// The volumes of a client's data-classification agent, from the rows it reported.

#include "platform/entity/DCVolAndMountPathData.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/DataClassificationRows.h"
#include "platform/log/EvDebug.h"

#include <list>

int ApplicationTypeDataClassification::getVolAndMountPathData(std::list<DCVolAndMountPathData>& volumes, void* tran) {
    unsigned long clientId = 0, appTypeId = 0;
    getClientId(clientId);
    getAppTypeId(appTypeId);
    std::vector<DbRow> rows;
    std::string error;
    const long status = DataClassificationRows::volumes(static_cast<DBtran*>(tran), clientId, appTypeId, rows, error);
    if (status != 0) {
        EvDebug::Error("ApplicationTypeDataClassification", "reading the volumes failed: %s", error.c_str());
        return static_cast<int>(status);
    }
    volumes.clear();
    for (const DbRow& row : rows) {
        DCVolAndMountPathData volume;
        for (int i = 0; i < 7; ++i) volume.numbers[i] = row[static_cast<size_t>(i)].asInt64();
        volume.path = row[7].asText();
        volumes.push_back(volume);
    }
    return 0;
}

int ApplicationTypeDataClassification::purgeDCVolume(unsigned long clientId, std::string& text, void* tran) {
    unsigned long appTypeId = 0;
    getAppTypeId(appTypeId);
    return static_cast<int>(
        DataClassificationRows::removeVolumes(static_cast<DBtran*>(tran), clientId, appTypeId, text));
}
