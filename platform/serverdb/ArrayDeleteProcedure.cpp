// Native body of MM_SMXMLDeleteArray: deletes the array entry an
// EVGui_MMSMDeleteArrayReq names (1#1.1#1, its control-host number) with its
// aliases, access nodes and configuration values, and ends the entry's links
// to its arrays (SMArrayCtrlHostMap rows marked deleted), in one savepoint.
// An entry a storage policy still uses (ArchGroupControlHost) is kept, as the
// older removal keeps it (code Msg::ArrayUsedByStoragePolicy, whose text
// the caller's catalogue gives). The answer is a KZGui_GenericResp: code
// 0, else why the entry was kept.

#include "catalogue/messages/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>

namespace {

constexpr const char* kProcedure = "MM_SMXMLDeleteArray";
constexpr long kNoSuchEntry = 1;

int answer(ProcedureCall& call, long code, const std::string& text, std::string* error) {
    KZGui::GenericResp response;
    response.setint64(KZGui::GenericRespFields::errorCode, code);
    if (!text.empty()) response.setstring(KZGui::GenericRespFields::errorMessage, text);
    return call.answerXml(response, kProcedure, error);
}

int deleteArray(ProcedureCall& call, std::string* error) {
    EVGui::MMSMDeleteArrayReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0)
        return *error = "The array deletion request cannot be read.", 1;
    const long long id =
        request.getObjectAccessor(true, EVGui::MMSMDeleteArrayReqFields::array)->getint64(EVGui::IdNameFields::id);
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT 1 FROM SMControlHost WHERE ControlHostId = ?1", {id}, &rows))
        return *error = call.error(), status;
    if (rows.empty())
        return answer(call, kNoSuchEntry, "The array entry [" + std::to_string(id) + "] does not exist.", error);
    std::vector<DbRow> policies;
    if (int status = call.query("SELECT 1 FROM ArchGroupControlHost WHERE ControlHostId = ?1 LIMIT 1", {id}, &policies))
        return *error = call.error(), status;
    if (!policies.empty()) return answer(call, Msg::ArrayUsedByStoragePolicy, "", error);
    const int status = call.allOrNothing([&] {
        for (const char* statement :
             {"DELETE FROM SMArrayAlias WHERE ControlHostId = ?1",
              "DELETE FROM SMArrayController WHERE ControlHostId = ?1", "DELETE FROM SMConfigs WHERE ArrayId = ?1",
              "UPDATE SMArrayCtrlHostMap SET DeleteTime = datetime('now') WHERE ControlHostId = ?1 AND DeleteTime IS "
              "NULL",
              "DELETE FROM SMControlHost WHERE ControlHostId = ?1"})
            if (int step = call.execute(statement, {id})) return step;
        return 0;
    });
    if (status) return *error = call.error(), status;
    return answer(call, 0, "", error);
}

ServerProcedureRegistration deleteArrayRegistration(kProcedure, deleteArray);

}  // namespace
