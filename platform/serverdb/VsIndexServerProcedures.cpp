// Native body of the index-server lookup of a backup set: the client that
// its property "Index Server Client Id" names, as an
// App::IndexServerBackupsetProps (field 1 the client's id and name). A
// backup set without an index server answers the record without a client.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

int getIndexServerProperties(ProcedureCall& call, std::string* error) {
    App::GetIndexServerProperties request;
    if (call.args().empty() || request.unserialize(call.args().at(0).asText()) != 0) {
        *error = "APPGetIndexServerProperties: the input is not an App_GetIndexServerProperties";
        return -1;
    }
    const int64_t backupSetId = request.getint64(App::GetIndexServerPropertiesFields::backupSetId);
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT c.id, c.name FROM APP_BackupSetProp p JOIN APP_Client c ON c.id = "
                                "CAST(p.attrVal AS INTEGER) WHERE p.componentNameId = ?1 AND p.attrName = 'Index "
                                "Server Client Id' AND p.modified = 0 ORDER BY p.id DESC LIMIT 1",
                                {DbValue(backupSetId)}, &rows)) {
        *error = call.error();
        return status;
    }
    App::IndexServerBackupsetProps response;
    if (!rows.empty()) {
        KzEntities::ClientEntity client;
        client.setint64(KzEntities::ClientEntityFields::clientId, rows[0][0].asInt64());
        client.setstring(KzEntities::ClientEntityFields::clientName, rows[0][1].asText());
        response.setObjectAccessor(App::IndexServerBackupsetPropsFields::indexServer, client);
    }
    std::string xml;
    if (response.serialize(xml, true) != 0) {
        *error = "APPGetIndexServerProperties: the answer cannot be written";
        return -1;
    }
    call.result.push_back({DbValue(xml)});
    return 0;
}

ServerProcedureRegistration indexServerProperties("APPGetIndexServerProperties", getIndexServerProperties);

}  // namespace
