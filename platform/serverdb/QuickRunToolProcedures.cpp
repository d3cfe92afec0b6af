// The native body of AppGetQuickRunTools (?1 the user, ?2 1 to add the public
// tools): an App_GetAllToolsResp of the user's own tools and, with ?2, the
// public tools granted to the user or to a group the user belongs to
// (APP_QuickRunToolAssoc), each once in id order as an App::ToolInfoEx of its
// id and its stored record. No password leaves: stored credentials keep the
// user name only. A stored record that does not decode is listed by its
// name alone.

#include "msg/App.h"
#include "msg/Common.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "AppGetQuickRunTools";

namespace Tool = App::ToolInfoFields;

App::ToolInfo listedRecord(const std::string& commandInfo, const std::string& name) {
    App::ToolInfo tool;
    if (tool.unserialize(commandInfo) != 0) {
        App::ToolInfo named;
        named.setstring(Tool::name, name);
        return named;
    }
    if (auto* credentials = tool.getObjectAccessor<Common::UserPassword>(false, Tool::credentials)) {
        Common::UserPassword withoutPassword;
        withoutPassword.setstring(Common::UserPasswordFields::userName,
                                  credentials->getstring(Common::UserPasswordFields::userName));
        tool.setObjectAccessor(Tool::credentials, withoutPassword);
    }
    return tool;
}

int quickRunTools(ProcedureCall& call, std::string* error) {
    if (call.args().size() < 2) return *error = std::string(kProcedure) + ": it takes a user and a flag", -1;
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT id, commandInfo, aliasName FROM APP_QuickRunTools WHERE userId = ?1 OR "
                                "(?2 <> 0 AND isPublic = 1 AND id IN (SELECT toolId FROM APP_QuickRunToolAssoc "
                                "WHERE userId = ?1 OR userGroupId IN (SELECT groupId FROM UMUserGroupMembers "
                                "WHERE userId = ?1))) ORDER BY id",
                                {call.args()[0].asInt64(), call.args()[1].asInt64()}, &rows))
        return *error = call.error(), status;
    std::vector<App::ToolInfoEx> tools(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        tools[i].setint64(App::ToolInfoExFields::toolId, rows[i][0].asInt64());
        tools[i].setObjectAccessor(App::ToolInfoExFields::tool, listedRecord(rows[i][1].asText(), rows[i][2].asText()));
    }
    App::GetAllToolsResp response;
    response.setlistobject(App::GetAllToolsRespFields::tools, tools);
    return call.answerXml(response, kProcedure, error);
}

ServerProcedureRegistration registration(kProcedure, quickRunTools);

}  // namespace
