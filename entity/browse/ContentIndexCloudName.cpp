#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/entity/rows/SearchCloudRows.h"

int EntityBrowseHandlers::getCloudNameFromId(unsigned long cloudId, std::string& name) {
    return SearchCloudRows::cloudName(cloudId, name);
}
