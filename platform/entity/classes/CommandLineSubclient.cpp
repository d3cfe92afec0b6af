/*
 * Finds the subclient of an instance that carries a given mark and returns it as a loaded
 * ApplicationId owned by the caller. Both public methods run the same helper and differ only in
 * the mark they pass. The helper queries for the marked rows, builds the identity from the first
 * one and then loads it. Each way of failing ends in a null pointer, so callers cannot tell a
 * missing subclient from a failed read.
 */
#include "platform/entity/classes/CommandLineSubclient.h"

#include "platform/entity/rows/ApplicationRows.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

// The lowest live subclient of the instance marked by the flag `mark`.
std::unique_ptr<ApplicationId> markedSubclient(const char* mark, unsigned long halvornId, unsigned long clientId,
                                               unsigned long appType, unsigned long instanceId,
                                               unsigned long backupSetId, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (ApplicationRows::markedSubclient({clientId, appType, instanceId, backupSetId, 0}, mark, rows,
                                         static_cast<DBtran*>(tran), &error)) {
        // The message goes through "%s" so that a percent sign in the database's text is not read
        // as a format.
        EvDebug::Error("CommandLineSubclient::getCommandLineAppId", "%s", error.c_str());
        return nullptr;
    }
    // Having no marked subclient is an ordinary answer, so nothing is logged.
    if (rows.empty()) return nullptr;
    // Only the first row counts, so getting the lowest subclient relies on the order in which the
    // query returns them.
    auto appId = std::make_unique<ApplicationId>(halvornId, static_cast<unsigned long>(rows[0][0].asInt64()), tran);
    // An identity that fails to load is dropped here, so the caller never receives a half-filled
    // one.
    if (appId->getApplicationId(tran) != 0) return nullptr;
    return appId;
}

}  // namespace

std::unique_ptr<ApplicationId> CommandLineSubclient::getCommandLineAppId(unsigned long halvornId,
                                                                         unsigned long clientId, unsigned long appType,
                                                                         unsigned long instanceId,
                                                                         unsigned long backupSetId, void* tran) {
    return markedSubclient("CommandLineSubclient", halvornId, clientId, appType, instanceId, backupSetId, tran);
}

std::unique_ptr<ApplicationId> CommandLineSubclient::getLogCommandLineAppId(unsigned long halvornId,
                                                                            unsigned long clientId,
                                                                            unsigned long appType,
                                                                            unsigned long instanceId,
                                                                            unsigned long backupSetId, void* tran) {
    return markedSubclient("LogCommandLineSubclient", halvornId, clientId, appType, instanceId, backupSetId, tran);
}
