#pragma once
// The types this folder's handler declarations name.

#include <cstdint>
#include <list>
#include <vector>

class CYulError;
struct SIM_TimeZoneInfo_t;
namespace Api {
class GetSQLRestoreOptionsRequest;
class SQLDbDevicesItem;
}  // namespace Api
namespace App {
class SQLDatabaseInfo;
class SQLFileGroupInfo;
class SQLFileInfo;
}  // namespace App
namespace SQLjOV {
class GetSQLDatabasesDevicesReq;
class GetSQLDatabasesDevicesRsp;
}  // namespace SQLjOV
