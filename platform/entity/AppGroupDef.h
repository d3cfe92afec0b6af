#pragma once
// The named groups of agent types of the entity library, by group number.

namespace AppTypes {
enum AppGroup : int {
    APPGRP_UnixFileSystem_OBJ = 1,
    APPGRP_ReadBuffer_Size_Supported_AppTypes_OBJ = 2,
    APPGRP_WindowsFileSystemJOV_OBJ = 3,
    APPGRP_NetwareFileSystem_OBJ = 4,
    APPGRP_FSDMA_OBJ = 5,
};
}  // namespace AppTypes

class AppGroupDef {
public:
    // Whether `appType` belongs to `group`; false for a group this library does not hold.
    static bool isIdExists(int group, unsigned long appType);
};
