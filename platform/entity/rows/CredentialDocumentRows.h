#pragma once
// The stored option documents that may carry credentials: the job options
// of every sub-task (TM_SubTaskXMLOptions.xmlValue) and the current dynamic
// content of every virtual-server subclient (its first live "Virtual Server
// Dyanimc Content" property), each read in one statement.

#include <optional>
#include <string>
#include <vector>

class DBtran;

namespace CredentialDocumentRows {

// A document by the id of its owner; no text when its column is null.
struct StoredDocument {
    int id = 0;
    std::optional<std::string> text;
};

// Every sub-task's job options, by sub-task id: 0, or the database's code
// with its text in `error`.
long subTaskJobOptions(DBtran* tran, std::vector<StoredDocument>& documents, std::string& error);
// Every subclient's dynamic content, by subclient id (no text for one that
// has none): 0, or the database's code with its text in `error`.
long subclientDynamicContents(DBtran* tran, std::vector<StoredDocument>& documents, std::string& error);

}  // namespace CredentialDocumentRows
