// The source databases of a migration export: the central-server databases
// of the local database server, or of the one the export's linked server
// reaches, which the request creates first.
//
// Creating the linked server asks the caller to manage this Halvorn; its
// password goes in plain text to the procedure alone, never to a log.

#include "framework/CentralServerRight.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/migration/HalvornMigrationHandlers.h"
#include "msg/Common.h"
#include "msg/TMMsg.h"

#include "Db/Cursor/GetHalvornDbList.h"
#include "Db/Proc/addSQL_LinkedServerNew.h"
#include "db/wrappers/SprocWrapper.h"
#include "platform/db/DBtable.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <openssl/crypto.h>

#include <string>

namespace {

constexpr const char* kListTag = "EvAppMgr::onMsgGetOstrandDBList";
constexpr const char* kLinkTag = "EvAppMgr::createSQLLinkedServer";
constexpr const char* kExportLinkedServer = "HJM_Export_LinkedServer";
constexpr int kLinkedServerMode = 1;
constexpr int kNoMoreRows = 100;

namespace Req = TMMsg::GetOstrandDBListReqFields;
namespace Linked = TMMsg::SqlLinkedServerFields;
namespace Account = Common::UserPasswordFields;

// Only a request that creates the linked server asks a right.
bool mayCreateLinkedServer(XmlCall& call) {
    return call.requestAs<TMMsg::GetOstrandDBListReq>().getint64(Req::useLinkedServer) == 0 ||
           mayManageCentralServer(call);
}

constexpr auto kGetOstrandDbList =
    // Every failure answers the list as far as it was read: empty here.
    XmlFrame::ownResponse(kListTag, encodeEmptyAnswer<TMMsg::GetOstrandDBListResp>)
        .sets(TMMsg::RegisterSubsystem)
        .rights(mayCreateLinkedServer)
        .lines(kDefaultLines.withDecode("Failed to unserialize GetOstrandDBListReq message Error Code[%d]")
                   .withEncode("Error [%d] returned from oqDbLstResp::serialize."));

}  // namespace

int HalvornMigrationHandlers::createSQLLinkedServer(TMMsg::SqlLinkedServer& linkedServer) {
    auto* account = linkedServer.getObjectAccessor<Common::UserPassword>(false, Linked::credentials);
    std::string user, password;
    if (account) {
        user = account->getstring(Account::userName);
        EvExternal::plainTextOf(account->getpstringobjectByRef(Account::password), password);
    }
    SprocWrapper<AddSQL_LinkedServerNew, AddSQL_LinkedServerNew_t> create(kLinkTag, nullptr);
    create.getCursor()->SetAdminAccess();
    create.getCursor()->setValues(kLinkedServerMode, linkedServer.getstring(Linked::sqlServer).c_str(),
                                  linkedServer.getstring(Linked::linkedServerName).c_str(), user.c_str(),
                                  password.c_str());
    OPENSSL_cleanse(password.data(), password.size());
    const int status = getOneRow(create.getCursor(), false, -1, 0);
    if (status != 0) EvDebug::Error(kLinkTag, "Failed to run proc addSQL_LinkedServer error code [%d]", status);
    return status;
}

bool HalvornMigrationHandlers::onMsgGetOstrandDBList(MessageInfo* info, std::string& xml) {
    TMMsg::GetOstrandDBListReq request;
    runXmlFrame(kGetOstrandDbList, info, xml, &request, [&](XmlCall& call) -> long {
        const bool linked = request.getint64(Req::useLinkedServer) != 0;
        if (linked) {
            auto* server = request.getObjectAccessor<TMMsg::SqlLinkedServer>(true, Req::linkedServer);
            server->setstring(Linked::linkedServerName, kExportLinkedServer);
            createSQLLinkedServer(*server);  // the list tells whether it serves
        }
        GetHalvornDbList rows(nullptr);
        rows.SetAdminAccess();
        rows.setValues(linked ? kExportLinkedServer : "");
        TMMsg::GetOstrandDBListResp response;
        auto* databases =
            response.getlistobject<TMMsg::OstrandDBInfo>(TMMsg::GetOstrandDBListRespFields::databases, true);
        int count = 0, status;
        while ((status = getNextRow(&rows, &count, -1, 0)) == 0) {
            const GetHalvornDbList_t& row = *rows.getDataPtr();
            TMMsg::OstrandDBInfo database;
            database.setint64(TMMsg::OstrandDBInfoFields::halvornNumber, row.oqNumber);
            database.setstring(TMMsg::OstrandDBInfoFields::halvornName, row.oqName);
            database.setstring(TMMsg::OstrandDBInfoFields::databaseName, row.oqDbName);
            databases->push_back(database);
        }
        if (status != kNoMoreRows || count == 0)
            EvDebug::Debug(kListTag, "%s", "Error: retrieving data from GetHalvornDbList");
        return call.respond(response);
    });
    return true;
}
