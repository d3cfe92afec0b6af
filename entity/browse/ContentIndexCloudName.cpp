#include "Db/Tbl/APP_ComponentProp.h"
#include "entity/browse/EntityBrowseHandlers.h"

int EntityBrowseHandlers::getCloudNameFromId(unsigned long cloudId, std::string& name) {
    APP_ComponentProp row(nullptr);
    row.setWhere("id=%lu AND componentType=1 AND componentId=2 AND propertyTypeId=1 AND modified=0", cloudId);
    const int status = getOneRow(&row, false, -1, 0);
    if (status == 0) name = row.getDataPtr()->stringVal ? row.getDataPtr()->stringVal : "";
    return status;
}
