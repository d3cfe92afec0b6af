#include "platform/entity/rows/CredentialDocumentRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace CredentialDocumentRows {

namespace {

// The documents `sql` reads, each row an owner's id and its document, in
// the statement's order.
long documentsOf(DBtran* tran, const char* sql, std::vector<StoredDocument>& documents, std::string& error) {
    std::vector<DbRow> rows;
    if (long status = RowQueries::rows(tran, sql, {}, rows, &error)) return status;
    documents.reserve(rows.size());
    for (DbRow& row : rows) {
        StoredDocument& document = documents.emplace_back();
        document.id = static_cast<int>(row[0].asInt64());
        if (!row[1].isNull()) document.text = row[1].asText();
    }
    return 0;
}

}  // namespace

long subTaskJobOptions(DBtran* tran, std::vector<StoredDocument>& documents, std::string& error) {
    return documentsOf(tran, "SELECT subTaskId, xmlValue FROM TM_SubTaskXMLOptions ORDER BY subTaskId", documents,
                       error);
}

long subclientDynamicContents(DBtran* tran, std::vector<StoredDocument>& documents, std::string& error) {
    return documentsOf(tran,
                       "SELECT a.id, (SELECT p.attrVal FROM APP_SubClientProp p WHERE p.componentNameId = a.id AND "
                       "p.attrName = 'Virtual Server Dyanimc Content' AND p.modified = 0 ORDER BY p.id LIMIT 1) FROM "
                       "APP_Application a ORDER BY a.id",
                       documents, error);
}

}  // namespace CredentialDocumentRows
