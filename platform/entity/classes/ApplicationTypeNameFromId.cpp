#include "platform/entity/classes/Adapters.h"

#include "Db/Tbl/APP_jOVType.h"
#include "platform/db/DBsupport.h"
#include "platform/entity/EntityStatus.h"

int ApplicationTypeNameFromId::getApplicationTypeName(unsigned long appTypeId, std::string& name, void* tran) {
    APP_jOVType type(static_cast<DBtran*>(tran));
    type.setWhere("type = %lu", appTypeId);
    int status = getOneRow(&type, false, -1, 0);
    if (status == 100)
        return fail(kEntityNotFound, "the application type " + std::to_string(appTypeId) + " does not exist");
    if (status != 0) return fail(status, type.getErrorStr(status));
    name = type.getDataPtr()->name;
    return kEntityOk;
}
