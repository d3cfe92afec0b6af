#include "platform/settings/KZPI_DataBase.h"

#include "platform/settings/KZPlatformInfo.h"

std::string KZPI_DataBase::getInstance() const {
    std::string instance;
    KZPlatformInfo().getString("Database", "sSqlInstance", instance);
    return instance;
}
