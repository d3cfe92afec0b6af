// The server side of App::UpdateOffice365ServiceAccountReq: the one account
// of its lists becomes the pseudo client's account for the agent type
// (APP_Office365ServiceAccount). A request whose client does not exist, that
// holds no single account or an account whose password is not in stored
// form is answered with code 1 and a text in an App::GenericResp.

#include "msg/App.h"
#include "msg/Common.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/db/DbSql.h"
#include "platform/msg/GenericResponse.h"
#include "platform/password/KZPassword.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

namespace Request = App::UpdateOffice365ServiceAccountReqFields;

constexpr long kRefused = 1;

// The one account of the request's lists, or null.
FkMessageBase* accountOf(App::UpdateOffice365ServiceAccountReq& request) {
    auto* services = request.getlistobject<App::Office365ServiceAccount>(Request::serviceAccounts, false);
    auto* exchange = request.getlistobject<App::ExchangeAdminAccount>(Request::exchangeAdminAccounts, false);
    const size_t count = (services ? services->size() : 0) + (exchange ? exchange->size() : 0);
    if (count != 1) return nullptr;
    return services && !services->empty() ? static_cast<FkMessageBase*>(&services->front()) : &exchange->front();
}

// Both account records hold their credentials in field 1#1.
bool passwordStored(FkMessageBase& account) {
    const auto* credentials =
        account.getObjectAccessor<Common::UserPassword>(false, App::ExchangeAdminAccountFields::credentials);
    if (!credentials) return true;
    const std::string& password = credentials->getpstringobjectByRef(Common::UserPasswordFields::password).value;
    return password.empty() || KZPassword::isStoredForm(password.c_str());
}

int updateAccount(DBtran* tran, const std::string& requestText, std::string& responseText, std::string& error) {
    App::UpdateOffice365ServiceAccountReq request;
    if (request.unserialize(requestText) != 0) {
        error = "the service account request cannot be read";
        return -1;
    }
    auto answer = [&](long code, const std::string& text) {
        responseText = encodeGenericResponse(App::GenericResp(), code, text, true);
        return 0;
    };
    const long long clientId = request.getint64(Request::clientId);
    const long long appType = request.getint64(Request::appType);
    std::vector<DbRow> rows;
    if (long rc = dbQuery(tran, "SELECT 1 FROM APP_Client WHERE id = ?1", {clientId}, &rows, &error))
        return static_cast<int>(rc);
    if (rows.empty()) return answer(kRefused, "The client " + std::to_string(clientId) + " does not exist.");
    FkMessageBase* account = accountOf(request);
    if (!account) return answer(kRefused, "The request holds no single account.");
    if (!passwordStored(*account)) return answer(kRefused, "The account's password is not in stored form.");
    std::string stored;
    if (int rc = account->serialize(stored, true)) {
        error = "the account cannot be written";
        return rc;
    }
    if (long rc = dbExecute(tran,
                            "INSERT INTO APP_Office365ServiceAccount (clientId, appType, account, modified) VALUES "
                            "(?1, ?2, ?3, ?4) ON CONFLICT (clientId, appType) DO UPDATE SET account = "
                            "excluded.account, modified = excluded.modified",
                            {clientId, appType, stored, static_cast<long long>(std::time(nullptr))}, &error))
        return static_cast<int>(rc);
    return answer(0, "");
}

App_ExecuteSPRegistration office365AccountRunner(App::UpdateOffice365ServiceAccountReq().getTagID(), updateAccount);

}  // namespace
