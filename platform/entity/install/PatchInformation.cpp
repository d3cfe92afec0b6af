/*
 * Thin calls over the patch rows: mappings between virtual and physical clients, a client's patch
 * information and its update-agent rows. Each returns the database's code cut to an int. The two
 * list readers replace the caller's list only after a successful read. Except in cleanupUAInfo,
 * the error text is dropped and only the code reaches the caller.
 */
#include "platform/entity/install/PatchInformation.h"

#include "platform/entity/rows/PatchRows.h"

#include <string>
#include <vector>

int KzAPP_VMToPMMap::GetAllVMsMappedToAPM(unsigned long clientId, std::list<unsigned long>& virtualClients,
                                          DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = PatchRows::virtualMachinesOn(clientId, rows, tran, &error)) return static_cast<int>(status);
    virtualClients.clear();
    for (const DbRow& row : rows) virtualClients.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
}

int KzAPP_VMToPMMap::GetAllPMsMappedToAVM(const int& clientId, std::vector<int>& physicalClients) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = PatchRows::physicalMachinesOf(clientId, rows, m_tran, &error)) return static_cast<int>(status);
    physicalClients.clear();
    for (const DbRow& row : rows) physicalClients.push_back(static_cast<int>(row[0].asInt64()));
    return 0;
}

int KZSimDb::DeletePatchInfoTbl(unsigned long clientId, unsigned long appType, DBtran* tran) {
    std::string error;
    return static_cast<int>(PatchRows::removePatchInfo(clientId, appType, tran, &error));
}

// One call clears one side only. A client that may stand on both sides needs a call with
// `asVirtual` true and another with false.
int KzAPP_VMToPMMap::RemoveAllMappingsForGivenClientID(unsigned long clientId, bool asVirtual, DBtran* tran) {
    std::string error;
    return static_cast<int>(PatchRows::removeMappings(clientId, asVirtual, tran, &error));
}

int KzAPP_VMToPMMap::AddEntryInVMPMMap(unsigned long virtualClientId, unsigned long physicalClientId) {
    std::string error;
    return static_cast<int>(PatchRows::addMapping(virtualClientId, physicalClientId, m_tran, &error));
}

// The paths are read first because they are gone once the rows are removed.
int cleanupUAInfo(unsigned long clientId, DBtran* tran, std::string& text) {
    std::vector<DbRow> rows;
    long status = PatchRows::agentCachePaths(clientId, rows, tran, &text);
    if (status == 0) {
        text.clear();
        // Several rows are joined with a comma: "/a" and "/b" give "/a, /b". No row leaves the
        // text empty.
        for (const DbRow& row : rows) text += (text.empty() ? "" : ", ") + row[0].asText();
        // `text` is also where the removal puts its error, so it is to be read as paths only when
        // the result is 0.
        status = PatchRows::removeAgents(clientId, tran, &text);
    }
    return static_cast<int>(status);
}
