// AppSetIndexingV2Property, the server side of the request that switches a
// subclient to the second indexing version: the subclient's property
// "IndexingV2" becomes 1, its older value kept with its time in "modified".

#include "msg/Indexing.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/db/DbSql.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

// The subclient the request names is not one of that client and agent.
constexpr int kNoSuchSubclient = 5;

int setIndexingV2Property(DBtran* tran, const std::string& requestText, std::string& responseText, std::string& error) {
    Indexing::SetIndexingVersionReq request;
    if (request.unserialize(requestText) != 0) {
        error = "the indexing version request cannot be read";
        return -1;
    }
    const long long subclientId = request.getint64(Indexing::SetIndexingVersionReqFields::subclientId);
    const long long clientId = request.getint64(Indexing::SetIndexingVersionReqFields::clientId);
    const long long appType = request.getint64(Indexing::SetIndexingVersionReqFields::appType);
    Indexing::SetIndexingVersionResp response;
    std::vector<DbRow> rows;
    if (long rc = dbQuery(tran, "SELECT 1 FROM APP_Application WHERE id = ?1 AND clientId = ?2 AND appTypeId = ?3",
                          {subclientId, clientId, appType}, &rows, &error))
        return static_cast<int>(rc);
    if (rows.empty()) {
        response.setint64(Indexing::SetIndexingVersionRespFields::errorCode, kNoSuchSubclient);
        response.setstring(Indexing::SetIndexingVersionRespFields::errorMessage,
                           "Subclient [" + std::to_string(subclientId) + "] of client [" + std::to_string(clientId) +
                               "] and agent [" + std::to_string(appType) + "] does not exist.");
    } else {
        const long long now = static_cast<long long>(std::time(nullptr));
        if (long rc = dbExecute(tran,
                                "UPDATE APP_SubClientProp SET modified = ?2 WHERE componentNameId = ?1 AND attrName = "
                                "'IndexingV2' AND modified = 0 AND attrVal <> '1'",
                                {subclientId, now}, &error))
            return static_cast<int>(rc);
        if (long rc = dbExecute(tran,
                                "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, "
                                "modified) SELECT ?1, 'IndexingV2', 1, '1', ?2, 0 WHERE NOT EXISTS (SELECT 1 FROM "
                                "APP_SubClientProp WHERE componentNameId = ?1 AND attrName = 'IndexingV2' AND "
                                "modified = 0)",
                                {subclientId, now}, &error))
            return static_cast<int>(rc);
        response.setint64(Indexing::SetIndexingVersionRespFields::errorCode, 0);
    }
    if (int rc = response.serialize(responseText, true)) {
        error = "the indexing version response cannot be written";
        return rc;
    }
    return 0;
}

App_ExecuteSPRegistration indexingV2Runner(Indexing::SetIndexingVersionReq().getTagID(), setIndexingV2Property);

}  // namespace
