#pragma once
// The content of the Oracle subclients of a list, read for the whole list:
// the pluggable databases each holds whole, its table spaces and its data
// files, each subclient's rows in the order its own lookup gives them (names
// of table spaces and data files kept to their 256-byte fields).

#include <map>
#include <string>
#include <vector>

// The rows of one content read, by subclient, in each subclient's order; a
// read that failed holds its status and text and no rows.
template <class Row>
struct OracleContent {
    int status = 0;
    std::string error;
    std::map<unsigned long, std::vector<Row>> rows;

    const std::vector<Row>& of(unsigned long subclientId) const {
        static const std::vector<Row> kNone;
        const auto found = rows.find(subclientId);
        return found == rows.end() ? kNone : found->second;
    }
};

// A data file and the table space it belongs to.
struct OracleDataFile {
    std::string tableSpace, name;
};

// The subclients of backup set `backupSetId` of an instance, or subclient `subclientId` alone when it is not 0.
struct OracleContentScope {
    unsigned long instanceId, backupSetId, subclientId;
};

OracleContent<std::string> readOraclePluggableDatabases(const OracleContentScope& scope);
OracleContent<std::string> readOracleTableSpaces(const OracleContentScope& scope);
OracleContent<OracleDataFile> readOracleDataFiles(const OracleContentScope& scope);
