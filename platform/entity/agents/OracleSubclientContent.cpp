#include "platform/entity/agents/OracleSubclientContent.h"

#include "platform/base/Utf8Cut.h"
#include "platform/entity/rows/OracleObjectRows.h"

namespace {

constexpr size_t kNameField = 256;

std::string fieldText(const std::string& text) { return std::string(utf8PrefixWithin(text.c_str(), kNameField - 1)); }

void take(const DbRow& row, std::string& text) { text = row[1].asText(); }
void take(const DbRow& row, OracleDataFile& file) {
    file.name = fieldText(row[1].asText());
    file.tableSpace = fieldText(row[2].asText());
}

using ContentRead = long (*)(const OracleObjectRows::ContentScope&, std::vector<DbRow>&, std::string*);

// The rows `read` finds for the subclients of `scope`, by subclient.
template <class Row>
OracleContent<Row> readContent(const OracleContentScope& scope, ContentRead read) {
    OracleContent<Row> content;
    std::vector<DbRow> rows;
    content.status =
        static_cast<int>(read({scope.instanceId, scope.backupSetId, scope.subclientId}, rows, &content.error));
    if (content.status != 0) return content;
    for (const DbRow& row : rows) {
        Row entry;
        take(row, entry);
        content.rows[static_cast<unsigned long>(row[0].asInt64())].push_back(std::move(entry));
    }
    return content;
}

}  // namespace

OracleContent<std::string> readOraclePluggableDatabases(const OracleContentScope& scope) {
    return readContent<std::string>(scope, OracleObjectRows::contentDatabases);
}

OracleContent<std::string> readOracleTableSpaces(const OracleContentScope& scope) {
    OracleContent<std::string> spaces = readContent<std::string>(scope, OracleObjectRows::contentTableSpaces);
    for (auto& [id, names] : spaces.rows)
        for (std::string& name : names) name = fieldText(name);
    return spaces;
}

OracleContent<OracleDataFile> readOracleDataFiles(const OracleContentScope& scope) {
    return readContent<OracleDataFile>(scope, OracleObjectRows::contentDataFiles);
}
