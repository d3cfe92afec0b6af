// The invitation procedures of endpoint backup.
//
// AppConfigureInvitedUser: ?1 the invitation's number, ?2 an App::InviteUsers
// text. Records every address of its field 1 in InvitedUsers and sorts them:
// an address a user already has (case ignored) only downloads the package,
// any other must register first. One row: errorCode, errorString and the two
// lists as App::InviteUsers texts (null when empty).
//
// AppConfigureAdminTovraInvitedUser: ?1 the number, ?2 an Api::UpdatePlanUsers
// (a plan's users) or an App::UpdateUserPropertiesRequest (the members of its
// groups). The entries whose invite flag is set are invited: their address,
// or the address of the user they name by number or by login; they are
// recorded and sorted as above. The answer is an Api::UpdatePlanUsers of the
// plan's entries as given (none for the members). The list of accounts with
// a generated password stays null: no account here has one.
//
// AppInviteUserEmailSettings: ?1 the address, ?2 download only, ?3 a generated
// password, ?4 and ?5 the numbers of the invitation. An address with an "@"
// gets errorCode 0 and, as the settings, an App::EmailInfo naming it as the
// recipient; any other answers InviteAddressNotValid and no settings.
//
// AppSetKestrumDriveExternalGroupForLaptopOEM: ?1 a UMDSgroups id. Records the
// group in LaptopKestrumDriveGroups (once); a group that has no row answers
// errorCode 1 and changes nothing.
//
// Failures of a list procedure change nothing: errorCode 1 with its text for
// an input that cannot be read, else the database's code and text.

#include "catalogue/messages/Common.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DbIdList.h"
#include "platform/serverdb/ServerProcedures.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <set>

#include <string>
#include <vector>

namespace {

constexpr long long kRefused = 1;

// The list column: an App::InviteUsers of the addresses, null for none.
DbValue addressList(const std::vector<std::string>& addresses) {
    if (addresses.empty()) return DbValue();
    App::InviteUsers list;
    list.setliststring(App::InviteUsersFields::emails, addresses);
    std::string xml;
    list.serialize(xml, true);
    return DbValue(xml);
}

// The addresses to invite, each once in the order first given.
class Invitees {
public:
    void add(const std::string& address) {
        if (!address.empty() && m_seen.insert(boost::algorithm::to_lower_copy(address)).second)
            m_addresses.push_back(address);
    }
    const std::vector<std::string>& addresses() const { return m_addresses; }

    // Records the addresses and sorts them into the download and the
    // register-and-download list: 0, or the database's code.
    int record(ProcedureCall& call, long long invitationValue, std::vector<std::string>& download,
               std::vector<std::string>& registerFirst) const {
        const std::string json = dbTextList(m_addresses);
        std::vector<DbRow> known;
        if (int status = call.query("SELECT DISTINCT lower(email) FROM UMUsers WHERE lower(email) IN "
                                    "(SELECT lower(value) FROM json_each(?1))",
                                    {json}, &known))
            return status;
        if (int status = call.execute(
                "INSERT INTO InvitedUsers (email, invitationValue, invitedTime) SELECT value, ?2, "
                "CAST(strftime('%s', 'now') AS INTEGER) FROM json_each(?1) WHERE true ON CONFLICT (email) DO UPDATE "
                "SET invitationValue = excluded.invitationValue, invitedTime = excluded.invitedTime",
                {json, invitationValue}))
            return status;
        std::set<std::string> users;
        for (const DbRow& row : known) users.insert(row.at(0).asText());
        for (const std::string& address : m_addresses)
            (users.count(boost::algorithm::to_lower_copy(address)) ? download : registerFirst).push_back(address);
        return 0;
    }

private:
    std::vector<std::string> m_addresses;
    std::set<std::string> m_seen;
};

// The addresses of the users a plan names by number and by login, added to `invitees`.
int addressesOfUsers(ProcedureCall& call, const std::vector<long long>& ids, const std::vector<std::string>& logins,
                     Invitees& invitees) {
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT email FROM UMUsers WHERE (id IN (SELECT value FROM json_each(?1)) OR login IN "
                                "(SELECT value FROM json_each(?2))) AND email <> '' ORDER BY id",
                                {dbIdList(ids), dbTextList(logins)}, &rows))
        return status;
    for (const DbRow& row : rows) invitees.add(row.at(0).asText());
    return 0;
}

// The invitees of a plan invitation's input and its answer; false when the
// input is neither form.
bool planInvitees(ProcedureCall& call, const std::string& text, Invitees& invitees, Api::UpdatePlanUsers& answer,
                  int& status) {
    namespace Plan = Api::PlanUserFields;
    Api::UpdatePlanUsers plan;
    if (plan.unserialize(text) == 0) {
        std::vector<long long> ids;
        std::vector<std::string> logins;
        if (auto* users = plan.getlistobject<Api::PlanUser>(Api::UpdatePlanUsersFields::users, false)) {
            answer.setlistobject(Api::UpdatePlanUsersFields::users, *users);
            for (Api::PlanUser& user : *users) {
                if (user.getint64(Plan::inviteFlag) == 0) continue;
                invitees.add(user.getstring(Plan::email));
                if (auto* entity = user.getObjectAccessor<KzEntities::UserEntity>(false, Plan::user)) {
                    if (entity->getint64(KzEntities::UserEntityFields::id) > 0)
                        ids.push_back(entity->getint64(KzEntities::UserEntityFields::id));
                    else if (!entity->getstring(KzEntities::UserEntityFields::name).empty())
                        logins.push_back(entity->getstring(KzEntities::UserEntityFields::name));
                }
            }
        }
        status = ids.empty() && logins.empty() ? 0 : addressesOfUsers(call, ids, logins, invitees);
        return true;
    }
    App::UpdateUserPropertiesRequest members;
    if (members.unserialize(text) != 0) return false;
    if (auto* users = members.getlistobject<App::UserInfo>(App::UpdateUserPropertiesRequestFields::users, false))
        for (const App::UserInfo& user : *users)
            if (user.getint64(App::UserInfoFields::inviteFlag) != 0)
                invitees.add(user.getstring(App::UserInfoFields::email));
    status = 0;
    return true;
}

std::string argumentText(const ProcedureCall& call, size_t k) {
    return call.args().size() > k && !call.args()[k].isNull() ? call.args()[k].asText() : std::string();
}

long long argumentNumber(const ProcedureCall& call, size_t k) {
    return call.args().size() > k && !call.args()[k].isNull() ? call.args()[k].asInt64() : 0;
}

// The row of a list procedure: the code, its text, then the columns.
void answerRow(ProcedureCall& call, long long code, const std::string& text, std::vector<DbValue> columns) {
    DbRow row{DbValue(code), DbValue(text)};
    row.insert(row.end(), columns.begin(), columns.end());
    call.result.push_back(std::move(row));
}

int configureInvitedUser(ProcedureCall& call, std::string*) {
    App::InviteUsers request;
    if (request.unserialize(argumentText(call, 1)) != 0) {
        answerRow(call, kRefused, "The input is no invitation.", {DbValue(), DbValue()});
        return 0;
    }
    Invitees invitees;
    if (const auto* emails = request.getliststring(App::InviteUsersFields::emails, false))
        for (const std::string& address : *emails) invitees.add(address);
    std::vector<std::string> download, registerFirst;
    const int status =
        call.allOrNothing([&] { return invitees.record(call, argumentNumber(call, 0), download, registerFirst); });
    if (status != 0) {
        answerRow(call, status, call.error(), {DbValue(), DbValue()});
        return 0;
    }
    answerRow(call, 0, "", {addressList(download), addressList(registerFirst)});
    return 0;
}

int configureAdminInvitedUser(ProcedureCall& call, std::string*) {
    Invitees invitees;
    Api::UpdatePlanUsers answer;
    std::vector<std::string> download, registerFirst;
    int status = 0;
    if (!planInvitees(call, argumentText(call, 1), invitees, answer, status)) {
        answerRow(call, kRefused, "The input is neither a plan's users nor users' properties.",
                  {DbValue(), DbValue(), DbValue(), DbValue()});
        return 0;
    }
    if (status == 0)
        status =
            call.allOrNothing([&] { return invitees.record(call, argumentNumber(call, 0), download, registerFirst); });
    std::string reply;
    if (status == 0 && answer.serialize(reply, true) != 0) {
        answerRow(call, kRefused, "The answer cannot be written.", {DbValue(), DbValue(), DbValue(), DbValue()});
        return 0;
    }
    if (status != 0) {
        answerRow(call, status, call.error(), {DbValue(), DbValue(), DbValue(), DbValue()});
        return 0;
    }
    answerRow(call, 0, "", {addressList(download), addressList(registerFirst), DbValue(reply), DbValue()});
    return 0;
}

int inviteUserEmailSettings(ProcedureCall& call, std::string*) {
    const std::string address = argumentText(call, 0);
    if (address.find('@') == std::string::npos) {
        call.result.push_back({DbValue(static_cast<long long>(Msg::InviteAddressNotValid)), DbValue()});
        return 0;
    }
    App::Email recipient;
    recipient.setstring(App::EmailFields::address, address);
    App::EmailInfo settings;
    settings.setlistobject(App::EmailInfoFields::recipients, std::vector<App::Email>{recipient});
    std::string xml;
    settings.serialize(xml, true);
    call.result.push_back({DbValue(0LL), DbValue(xml)});
    return 0;
}

int setKestrumDriveGroup(ProcedureCall& call, std::string*) {
    const long long group = argumentNumber(call, 0);
    std::vector<DbRow> rows;
    int status = call.query("SELECT 1 FROM UMDSgroups WHERE id = ?1", {group}, &rows);
    if (status == 0 && rows.empty()) {
        call.result.push_back({DbValue(kRefused), DbValue("No external group [" + std::to_string(group) + "].")});
        return 0;
    }
    if (status == 0)
        status = call.execute(
            "INSERT INTO LaptopKestrumDriveGroups (groupId, associatedTime) VALUES (?1, "
            "CAST(strftime('%s', 'now') AS INTEGER)) ON CONFLICT (groupId) DO NOTHING",
            {group});
    call.result.push_back({DbValue(static_cast<long long>(status)), DbValue(status ? call.error() : std::string())});
    return 0;
}

ServerProcedureRegistration invitedUser("AppConfigureInvitedUser", configureInvitedUser);
ServerProcedureRegistration adminInvitedUser("AppConfigureAdminTovraInvitedUser", configureAdminInvitedUser);
ServerProcedureRegistration mailSettings("AppInviteUserEmailSettings", inviteUserEmailSettings);
ServerProcedureRegistration kestrumDrive("AppSetKestrumDriveExternalGroupForLaptopOEM", setKestrumDriveGroup);

}  // namespace
