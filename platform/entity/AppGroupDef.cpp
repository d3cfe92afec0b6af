/*
 * Answers whether an agent type is in a numbered group by passing it to the matching AppTypeSet
 * test; APPGRP_NetwareFileSystem_OBJ has no case and so yields false.
 */
#include "platform/entity/AppGroupDef.h"

#include "catalogue/AppType.h"

bool AppGroupDef::isIdExists(int group, unsigned long appType) {
    switch (group) {
    case AppTypes::APPGRP_UnixFileSystem_OBJ: return AppTypeSet::unixFileSystemTypes(appType);
    case AppTypes::APPGRP_ReadBuffer_Size_Supported_AppTypes_OBJ: return AppTypeSet::readBufferSizeTypes(appType);
    case AppTypes::APPGRP_WindowsFileSystemJOV_OBJ: return AppTypeSet::windowsFileSystemTypes(appType);
    case AppTypes::APPGRP_FSDMA_OBJ: return AppTypeSet::fileArchivingGroup(appType);
    }
    return false;
}
