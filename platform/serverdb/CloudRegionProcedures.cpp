// Native bodies of the cloud region lookups: the regions the cloud vendors
// offer (one vendor's, or every vendor's for vendor 0 or a request that
// names none) and the region maps stored for the storage-policy copies of a
// subclient's storage policies (none for subclient 0).

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

ServerProcedureRegistration vendorRegions("AppGetCloudVendorRegions", [](ProcedureCall& call, std::string* error) {
    App::GetRegionsInfoReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "AppGetCloudVendorRegions: the input is not a region request";
        return -1;
    }
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT id, name, code, vendorType FROM App_CloudVendorRegion "
                                "WHERE ?1 = 0 OR vendorType = ?1 ORDER BY vendorType, id",
                                {DbValue(request.getint64(App::GetRegionsInfoReqFields::vendorType))}, &rows)) {
        *error = call.error();
        return status;
    }
    namespace R = KzEntities::RegionEntityFields;
    std::vector<KzEntities::RegionEntity> regions(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        regions[i].setint64(R::regionId, rows[i][0].asInt64());
        regions[i].setstring(R::regionName, rows[i][1].asText());
        regions[i].setstring(R::regionCode, rows[i][2].asText());
        regions[i].setint64(R::vendorType, rows[i][3].asInt64());
    }
    App::GetRegionsInfoResp response;
    response.setlistobject(App::GetRegionsInfoRespFields::regions, regions);
    return call.answerXml(response, "AppGetCloudVendorRegions", error);
});

// The maps of the copies of the subclient's data and log storage policies,
// by copy; a stored map that no longer decodes is left out.
ServerProcedureRegistration copyRegionMaps("AppGetCopyAppRegionMap", [](ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    if (int status =
            call.query("SELECT m.regionMap FROM archCopyAppRegionMap m JOIN archGroupCopy c ON c.id = m.copyId "
                       "WHERE c.archGroupId IN (SELECT dataArchGrpID FROM APP_Application WHERE id = ?1 "
                       "UNION SELECT logArchGrpID FROM APP_Application WHERE id = ?1) ORDER BY m.copyId",
                       {call.args().at(0)}, &rows)) {
        *error = call.error();
        return status;
    }
    std::vector<App::RegionMap> maps;
    for (const DbRow& row : rows)
        if (App::RegionMap map; map.unserialize(row[0].asText()) == 0) maps.push_back(map);
    App::RegionMapResponse response;
    response.setlistobject(App::RegionMapResponseFields::regionMaps, maps);
    return call.answerXml(response, "AppGetCopyAppRegionMap", error);
});

}  // namespace
