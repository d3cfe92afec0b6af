// The common properties of a client group, applied in the caller's
// transaction on the real database and read back from their rows and
// through the group read.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/log/EvDebug.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/WholeApp.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace client_group_common_properties_test {

namespace Info = App::ClientGroupInfoFields;
namespace Req = App::PerformClientGroupReqFields;

using Block = App::ClientGroupInfo;

// What one run of the operation left behind. A failure can be reported in two places: as the
// return value in `result`, or as an error code in the generic response while `result` stays 0.
// The tests therefore check `result` and `code` separately. `registryChanged` is the operation's
// own output flag.
struct Outcome {
    long result = 0;
    int64_t code = 0;
    std::string text;
    bool registryChanged = false;
};

// Fixture whose helpers form one path: `request` builds the message, `apply` runs it inside
// `tran`, and `live` or `joined` read the rows back while the transaction is still open. `update`
// and `create` are shortcuts for the two fixed groups. Because `apply` neither commits nor rolls
// back, the test decides: a rollback gives the next case a clean start, and a commit makes the
// rows the stored state that a later call is compared with.
class ClientGroupCommonProperties : public ClientGroupFixture {
protected:
    // Operation 1 creates, 2 updates and 0 is used for the read. The fill runs last, after the
    // group's id and name are set, and an empty function is skipped, which is how `nullptr` means
    // a request without properties. Fills run here, before `apply` opens a transaction, so SQL
    // issued inside a fill is not part of that transaction.
    static App::PerformClientGroupReq request(long long operation, long long groupId, const char* name,
                                              const std::function<void(Block&)>& fill) {
        App::PerformClientGroupReq req;
        req.setint64(Req::operationType, operation);
        auto* info = req.getObjectAccessor<Block>(true, Req::clientGroupInfo);
        auto* group = info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, Info::clientGroup);
        group->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, groupId);
        group->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, name);
        if (fill) fill(*info);
        return req;
    }

    // Runs the operation in the test's transaction, which stays open.
    Outcome apply(App::PerformClientGroupReq& req) {
        // An open transaction is reused, so several calls in one test see each other's uncommitted
        // rows until the test ends the transaction. The check is EXPECT because a fatal ASSERT
        // cannot be used in a function that returns a value.
        if (!tran.isStarted()) {
            EXPECT_EQ(tran.startTran(), 0) << tran.errorText();
        }
        App::PerformClientGroupResp resp;
        App::GenericResp generic;
        Outcome outcome;
        // The first argument is the acting user, fixed at 1 here. The security test needs another
        // user and therefore calls the operation directly.
        outcome.result =
            TopologyHandlers::of(WholeApp().app())
                .SetClientGroupCommonProperties(1, 0, req, resp, generic, outcome.registryChanged, false, &tran);
        outcome.code = generic.getint64(App::GenericRespFields::errorCode);
        outcome.text = generic.getstring(App::GenericRespFields::errorMessage);
        return outcome;
    }

    // Runs against group 20, the group whose rows most queries below name. The rows stay
    // uncommitted when this returns.
    Outcome update(const std::function<void(Block&)>& fill) {
        App::PerformClientGroupReq req = request(2, 20, "Web servers", fill);
        return apply(req);
    }

    // Runs operation 1 with group id 23 already in the request, so the rows it leaves can be
    // looked up under 23.
    Outcome create(const std::function<void(Block&)>& fill) {
        App::PerformClientGroupReq req = request(1, 23, "Empty", fill);
        return apply(req);
    }

    // The live value of a component property of `group`: "number|text", "-" when none.
    static std::string live(unsigned long property, long long group = 20) {
        // The two number columns are added so that one helper serves properties kept in either of
        // them; it relies on the unused one holding 0. A text property with no number reads as
        // "0|no dollar". Rows with `modified` other than 0 are retired and are not seen, and if
        // several live rows match, the first one is returned.
        const std::vector<std::string> values = column(
            "SELECT (longVal + longlongVal) || '|' || ifnull(stringVal, '') FROM APP_ComponentProp WHERE "
            "componentType = 8 AND componentId = ?1 AND propertyTypeId = ?2 AND modified = 0",
            {group, static_cast<long long>(property)});
        return values.empty() ? "-" : values[0];
    }

    // The first column of every row, joined by commas.
    static std::string joined(const std::string& query) {
        // Values keep the order of the query, so a query over several rows needs an ORDER BY or a
        // fixed UNION order to be comparable. No rows give an empty text.
        std::string text;
        for (const std::string& value : column(query)) text += (text.empty() ? "" : ",") + value;
        return text;
    }

    // Makes inserts into `table` fail while `when` holds. ABORT undoes the failing statement but
    // leaves the transaction open, so the operation itself has to notice the error and stop. The
    // trigger has a fixed name, so it must be dropped before the next one is planted. Updates of
    // existing rows do not fire it.
    static void fail(const char* table, const char* when) {
        sql(std::string("CREATE TRIGGER planted BEFORE INSERT ON ") + table + " WHEN " + when +
            " BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
    }

    // Shared by `apply` and the test body. It stays open after each call, so a test that runs
    // several independent cases has to end it between them.
    DBtran tran;
};

// Empty texts leave their fields unset instead of storing an empty string; both pointers are read
// at once and must not be null. `client(0)` is the form the tests use for a node that is present
// but names no client.
KzEntities::ClientEntity client(long long id, const char* name = "", const char* host = "") {
    KzEntities::ClientEntity entity;
    entity.setint64(KzEntities::ClientEntityFields::clientId, id);
    if (*name) entity.setstring(KzEntities::ClientEntityFields::clientName, name);
    if (*host) entity.setstring(KzEntities::ClientEntityFields::hostName, host);
    return entity;
}

// Builds the three shapes the tests need: a null `user` leaves out the account block, an empty
// `user` gives an account with an empty name, and a password is added only inside an account. The
// override switch is on in each of them, so the block is one that asks to be applied.
App::ClientGroupSqlAuthentication sqlAuthentication(bool windows, const char* user, const char* password) {
    App::ClientGroupSqlAuthentication block;
    block.setint64(App::ClientGroupSqlAuthenticationFields::overrideGlobalAuth, 1);
    block.setint64(App::ClientGroupSqlAuthenticationFields::useWindowsAuth, windows ? 1 : 0);
    if (user) {
        auto* account =
            block.getObjectAccessor<Common::UserPassword>(true, App::ClientGroupSqlAuthenticationFields::account);
        account->setstring(Common::UserPasswordFields::userName, user);
        if (password) account->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{password, 5});
    }
    return block;
}

// Names a client as the target of a firewall restriction or a throttle. The id given here is the
// one expected back in the `forClientId` column of either table.
KzEntities::GenericEntity clientTarget(long long id) {
    KzEntities::GenericEntity entity;
    entity.setint64(KzEntities::GenericEntityFields::entityType, 3);
    entity.setint64(KzEntities::GenericEntityFields::clientId, id);
    return entity;
}

// One step: its field, the rows it leaves.
struct StepCase {
    const char* step;
    std::function<void(Block&)> fill;
    // Runs while the case's transaction is still open; its first column, joined by commas, must
    // equal `rows` exactly.
    std::string query;
    std::string rows;
};

TEST_F(ClientGroupCommonProperties, EachStepStoresItsRows) {
    // The cases share group 20 and are independent of each other because each is rolled back. To
    // add one, give a fill for a single step and a query narrow enough that rows of other steps
    // cannot appear in it.
    const StepCase cases[] = {
        {"activity control",
         [](Block& b) {
             // In the positional setters the value comes first and the field position after it,
             // the reverse of the calls that take a named field. Position 1 is set to 1 and
             // position 2 to 0, which come back as `activityType` 1 and `enabled` 0, hence "1:0".
             FkMessageBase option(30, 295);
             option.setint64(1, 1, 1);
             option.setint64(0, 2, 2);
             b.getObjectAccessor<App::EntityActivityControl>(true, Info::activityControl)
                 ->setlistobject(std::vector<FkMessageBase>{option}, 2, 2);
         },
         "SELECT activityType || ':' || enabled FROM APP_ActivityControl WHERE clientGroupId = 20", "1:0"},
        {"firewall",
         [](Block& b) {
             // Target client 5 and restriction type 2 land in one row, read back as "5:2".
             App::RestrictionTo restriction;
             restriction.setObjectAccessor(App::RestrictionToFields::entity, clientTarget(5));
             restriction.setint64(App::RestrictionToFields::restrictionType, 2);
             b.getObjectAccessor<App::FireWallConfiguration>(true, Info::firewallConfiguration)
                 ->setlistobject(App::FireWallConfigurationFields::restrictions,
                                 std::vector<App::RestrictionTo>{restriction});
         },
         "SELECT forClientId || ':' || restrictionType FROM APP_Firewall WHERE clientGroupId = 20", "5:2"},
        {"throttle",
         [](Block& b) {
             // The destinations and the switch are stored in different tables. With the switch at
             // 0 the destination row is still written, so the answer is "3:0" and not an empty
             // list.
             auto* throttle = b.getObjectAccessor<App::NetworkThrottle>(true, Info::networkThrottle);
             throttle->setlistobject(App::NetworkThrottleFields::destinations,
                                     std::vector<KzEntities::GenericEntity>{clientTarget(3)});
             throttle->setint64(App::NetworkThrottleFields::enabled, 0);
         },
         "SELECT (SELECT group_concat(forClientId) FROM APP_NetworkThrottle WHERE clientGroupId = 20) || ':' || "
         "(SELECT attrVal FROM APP_ClientGroupProp WHERE componentNameId = 20 AND modified = 0)",
         "3:0"},
        {"proxy",
         [](Block& b) {
             // The settings are kept as one serialized text, so the query looks for the server
             // name inside it and does not compare the whole. These rows are keyed by entity type
             // 28, unlike the component properties, which use component type 8 for the same group.
             auto* proxy = b.getObjectAccessor<App::HTTPProxySettings>(true, Info::httpProxySettings);
             proxy->setint64(App::HTTPProxySettingsFields::useProxy, 1);
             proxy->setstring(App::HTTPProxySettingsFields::proxyServer, "proxy.lan");
         },
         "SELECT instr(settings, 'proxy.lan') > 0 FROM APP_HTTPProxySettings WHERE entityType = 28 AND entityId = 20",
         "1"},
        {"SQL Server authentication",
         [](Block& b) {
             // Each result joins the number and the text of a row, so "3957=0sa" is longVal 0
             // followed by the user name. Of the four clients listed, the entry without an id and
             // client 99 get no validation row; 3 and 5 are queued in the order of the list.
             b.setObjectAccessor(Info::sqlServerAuthentication, sqlAuthentication(false, "sa", "sealed"));
             b.setlistobject(
                 Info::associatedClients,
                 std::vector<KzEntities::ClientEntity>{client(3), KzEntities::ClientEntity(), client(99), client(5)});
         },
         "SELECT propertyTypeId || '=' || longVal || ifnull(stringVal, '') FROM APP_ComponentProp WHERE "
         "propertyTypeId BETWEEN 3955 AND 3958 UNION ALL SELECT 'queued ' || clientId FROM APP_WorkQueue WHERE "
         "token = 60",
         "3955=1,3956=0,3957=0sa,3958=0sealed,queued 3,queued 5"},
        {"web search server", [](Block& b) { b.setObjectAccessor(Info::webSearchServer, client(5)); },
         "SELECT longVal FROM APP_ComponentProp WHERE propertyTypeId = 3959", "5"},
        {"single sign-on",
         [](Block& b) {
             b.setstring(Info::ssoLoginUrl, "https://sso.lan");
             b.setint64(Info::ssoLoginFlag, 1);
         },
         "SELECT stringVal || ':' || longVal FROM APP_ComponentProp WHERE propertyTypeId = 3960", "https://sso.lan:1"},
        {"SLA",
         [](Block& b) {
             // A non-zero interval is stored in 3950 and also writes 0 to 3951, though no field of
             // this request is set for that. The interval 0 case in
             // SettingsCompareWithWhatIsStored shows the other side, where 3951 becomes 1. The
             // exclusion uses 3952 for the switch, 3953 for the re-enable interval and 3954 for
             // the reason.
             b.setint64(Info::slaInterval, 7);
             b.setint64(Info::slaRpoMinutes, 30);
             b.setint64(Info::excludeFromSla, 1);
             b.setint64(Info::slaReEnableInterval, 4);
             b.setstring(Info::slaExcludeReason, "maintenance");
         },
         "SELECT propertyTypeId || '=' || longVal || ifnull(stringVal, '') FROM APP_ComponentProp WHERE modified = 0 "
         "AND propertyTypeId IN (3306, 3950, 3951, 3952, 3953, 3954) ORDER BY propertyTypeId",
         "3306=30,3950=7,3951=0,3952=1,3953=4,3954=0maintenance"},
        {"caching and show DLP",
         [](Block& b) {
             b.setint64(Info::clientSideCaching, 1);
             b.setint64(Info::showDlp, 1);
         },
         "SELECT propertyTypeId || '=' || longVal FROM APP_ComponentProp WHERE propertyTypeId IN (3961, 3962)",
         "3961=1,3962=1"},
        {"forced download, queueing, filters",
         [](Block& b) {
             // The largest unsigned 32-bit value must come back as 4294967295; a signed 32-bit
             // conversion on the way would turn it into -1.
             b.setint64(Info::forcedClientSideDownload, 0xFFFFFFFFLL);
             b.setint64(Info::queueConflictingJobs, 1);
             // An explicit 0 is stored as a row of its own, 3622=0, so switching the filters off
             // is distinct from leaving the field out.
             b.setint64(Info::useClientGroupFilters, 0);
         },
         "SELECT propertyTypeId || '=' || longVal FROM APP_ComponentProp WHERE propertyTypeId IN (3700, 1802, 3622) "
         "ORDER BY propertyTypeId",
         "1802=1,3622=0,3700=4294967295"},
        {"global filters",
         [](Block& b) { b.getObjectAccessor<App::Record2368>(true, Info::globalFilters)->setstring("*.tmp", 1, 1); },
         "SELECT instr(attrVal, '*.tmp') > 0 FROM APP_ClientGroupProp WHERE componentNameId = 20 AND attrName = "
         "'Global Filters' AND modified = 0",
         "1"},
        {"quota", [](Block& b) { b.setint64(Info::quotaLimit, 500); },
         "SELECT 'limit ' || longlongVal FROM APP_ComponentProp WHERE propertyTypeId = 3963 UNION ALL SELECT "
         "'usage ' || quotaType FROM RptClientGroupQuotaUsage WHERE clientGroupId = 20",
         "limit 500,usage 100002"},
        {"region storage policy, negative id",
         [](Block& b) {
             // Seeds a live policy 9 so that the step has something to replace. The insert runs
             // while the request is being built, before the transaction starts, so the case's
             // rollback does not remove it. That does no harm, as the cases that follow do not
             // select property 3969.
             sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal) VALUES "
                 "(8, 20, 3969, 9)");
             KzEntities::StoragePolicyEntity policy;
             // A negative id is stored as 0: the live row changes from 9 to 0, not to -4.
             policy.setint64(KzEntities::StoragePolicyEntityFields::storagePolicyId, -4);
             b.setlistobject(Info::storagePolicies, std::vector<KzEntities::StoragePolicyEntity>{policy});
         },
         "SELECT longVal FROM APP_ComponentProp WHERE propertyTypeId = 3969 AND modified = 0", "0"},
        {"job throttling and priority",
         [](Block& b) {
             // The throttle block and the priority are separate steps that both write component
             // properties. The limit switch appears as 3964, the log threshold 12 as 3967 and the
             // priority 66 as 3968.
             auto* throttle = b.getObjectAccessor<App::ClientGroupJobThrottle>(true, Info::jobThrottle);
             throttle->setint64(App::ClientGroupJobThrottleFields::limitRunningJobs, 1);
             throttle->setint64(App::ClientGroupJobThrottleFields::logJobThreshold, 12);
             b.setint64(Info::jobPriority, 66);
         },
         "SELECT propertyTypeId || '=' || longVal FROM APP_ComponentProp WHERE propertyTypeId IN (3964, 3967, 3968) "
         "ORDER BY propertyTypeId",
         "3964=1,3967=12,3968=66"},
        {"region",
         [](Block& b) {
             // The region is kept as a named setting, "Region Id", in a table of its own and not
             // as a numbered component property.
             b.getObjectAccessor<KzEntities::RegionEntity>(true, Info::region)
                 ->setint64(KzEntities::RegionEntityFields::regionId, 4);
         },
         "SELECT keyName || '=' || value FROM APP_AdvanceSettings WHERE entityId = 20 AND entityType = 28",
         "Region Id=4"},
        {"job start time", [](Block& b) { b.setint64(Info::jobStartTime, 3600); },
         "SELECT longVal FROM APP_ComponentProp WHERE propertyTypeId = 3970", "3600"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.step);
        const Outcome outcome = update(c.fill);
        EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(outcome.code, 0);
        EXPECT_EQ(joined(c.query), c.rows);
        // Comes after the rows are read, since it discards them. Without it the next case would
        // find the group already changed, and `apply` would go on in the same transaction.
        tran.rollbackTran();
    }
}

// One failing step: its field, the failure planted, the answer.
struct FailureCase {
    const char* step;
    std::function<void(Block&)> fill;
    const char* table;  // a planted failure on inserts into it, or none
    // The condition of the planted trigger. "1" fails any insert into the table, which suits
    // tables that belong to one step. For the shared property tables it names one property, so
    // that inserts made by earlier steps still succeed and the failure happens in the step under
    // test.
    const char* when;
    // The error code expected in the generic response, which is set for each case whether or not
    // the operation also returns a failure.
    int64_t code;
    bool returnsCode;  // the operation returns the failing call's code
};

// DLP settings with two switches on and the given content list. They are stored in the order
// `enableDLP`, `dlpStolen`, `dlpContents`, which lets a test fail the second property after the
// first has gone through.
App::ClientGroupDlpSettings dlp(std::vector<std::string> contents) {
    App::ClientGroupDlpSettings settings;
    settings.setint64(App::ClientGroupDlpSettingsFields::enableDLP, 1);
    settings.setint64(App::ClientGroupDlpSettingsFields::dlpStolen, 1);
    // The list setter takes the values first and then the raw position and number of the field.
    settings.setliststring(contents, App::ClientGroupDlpSettingsFields::dlpContents.pos,
                           App::ClientGroupDlpSettingsFields::dlpContents.num);
    return settings;
}

TEST_F(ClientGroupCommonProperties, AFailingStepAnswersAndEndsTheSequence) {
    constexpr int64_t kGeneric = Msg::GUIMSG_GENERIC_FAILURE;
    // The field is captured by value because the fill is kept in the table of cases and called
    // long after this call has returned.
    auto flag = [](const FkField& field) { return [field](Block& b) { b.setint64(field, 1); }; };
    auto property = [](const char* number) { return std::string("NEW.propertyTypeId = ") + number; };
    // The conditions are named variables because the cases keep only their `c_str()` pointers.
    // These strings have to live until the loop is done; building one inside the table would leave
    // its case with a dangling pointer.
    const std::string web = property("3959"), sso = property("3960"), sla = property("3950"), cache = property("3961"),
                      forced = property("3700"), window = property("1038"), queue = property("1802"),
                      filters = property("3622"), quota = property("3963"), limit = property("3964"),
                      priority = property("3968");
    const FailureCase cases[] = {
        {"activity control",
         [](Block& b) {
             FkMessageBase option(30, 295);
             option.setint64(1, 1, 1);
             b.getObjectAccessor<App::EntityActivityControl>(true, Info::activityControl)
                 ->setlistobject(std::vector<FkMessageBase>{option}, 2, 2);
         },
         "APP_ActivityControl", "1", kGeneric, false},
        {"firewall",
         [](Block& b) {
             App::RestrictionTo restriction;
             restriction.setObjectAccessor(App::RestrictionToFields::entity, clientTarget(5));
             b.getObjectAccessor<App::FireWallConfiguration>(true, Info::firewallConfiguration)
                 ->setlistobject(App::FireWallConfigurationFields::restrictions,
                                 std::vector<App::RestrictionTo>{restriction});
         },
         "APP_Firewall", "1", kGeneric, false},
        {"VPN on create", [](Block& b) { b.getObjectAccessor<App::ClientGroupVpnSettings>(true, Info::vpnSettings); },
         "App_FirewallOptions", "1", kGeneric, false},
        {"throttle",
         [](Block& b) {
             b.getObjectAccessor<App::NetworkThrottle>(true, Info::networkThrottle)
                 ->setlistobject(App::NetworkThrottleFields::destinations,
                                 std::vector<KzEntities::GenericEntity>{clientTarget(3)});
         },
         "APP_NetworkThrottle", "1", kGeneric, false},
        {"proxy", [](Block& b) { b.getObjectAccessor<App::HTTPProxySettings>(true, Info::httpProxySettings); },
         "APP_HTTPProxySettings", "1", kGeneric, false},
        {"SQL authentication without account",
         [](Block& b) {
             // No failure is planted for the two account cases: the step itself refuses the
             // missing account and the empty user with its own code. The same block without an
             // account is accepted when Windows authentication is on, as a later test shows.
             b.setObjectAccessor(Info::sqlServerAuthentication, sqlAuthentication(false, nullptr, nullptr));
         },
         nullptr, nullptr, Msg::GUIMSG_TASK_SAS_INVALID_USER_INFO, false},
        {"SQL authentication, empty user",
         [](Block& b) { b.setObjectAccessor(Info::sqlServerAuthentication, sqlAuthentication(false, "", nullptr)); },
         nullptr, nullptr, Msg::GUIMSG_TASK_SAS_INVALID_USER_INFO, false},
        {"web search server", [](Block& b) { b.setObjectAccessor(Info::webSearchServer, client(5)); },
         "APP_ComponentProp", web.c_str(), kGeneric, false},
        {"single sign-on", [](Block& b) { b.setstring(Info::ssoLoginUrl, "https://sso.lan"); }, "APP_ComponentProp",
         sso.c_str(), kGeneric, false},
        {"SLA interval", [](Block& b) { b.setint64(Info::slaInterval, 3); }, "APP_ComponentProp", sla.c_str(), kGeneric,
         false},
        {"caching", flag(Info::clientSideCaching), "APP_ComponentProp", cache.c_str(), kGeneric, false},
        {"forced download", [](Block& b) { b.setint64(Info::forcedClientSideDownload, 2); }, "APP_ComponentProp",
         forced.c_str(), kGeneric, true},
        {"jobs past the window", flag(Info::allowJobsPastOperationWindow), "APP_ComponentProp", window.c_str(),
         kGeneric, true},
        {"queue conflicting jobs", flag(Info::queueConflictingJobs), "APP_ComponentProp", queue.c_str(), kGeneric,
         true},
        {"client-group filters", flag(Info::useClientGroupFilters), "APP_ComponentProp", filters.c_str(), kGeneric,
         true},
        {"registry keys",
         [](Block& b) {
             // This step writes the registry key table, where nothing else in the request inserts,
             // so the condition "1" is narrow enough.
             App::RegistryKeyInfo key;
             key.setstring(App::RegistryKeyInfoFields::keyName, "nDebugLevel");
             key.setstring(App::RegistryKeyInfoFields::value, "5");
             b.setlistobject(Info::registryKeys, std::vector<App::RegistryKeyInfo>{key});
         },
         "KzEntityRegistryKeys", "1", kGeneric, false},
        {"global filters",
         [](Block& b) { b.getObjectAccessor<App::Record2368>(true, Info::globalFilters)->setstring("*.tmp", 1, 1); },
         "APP_ClientGroupProp", "NEW.attrName = 'Global Filters'", kGeneric, false},
        {"DLP, second property", [](Block& b) { b.setObjectAccessor(Info::dlpSettings, dlp({"a"})); },
         "APP_ClientGroupProp", "NEW.attrName = 'dlpStolen'", kGeneric, false},
        {"quota", [](Block& b) { b.setint64(Info::quotaLimit, 9); }, "APP_ComponentProp", quota.c_str(), kGeneric,
         false},
        {"quota usage row", [](Block& b) { b.setint64(Info::quotaLimit, 0); }, "RptClientGroupQuotaUsage", "1",
         kGeneric, false},
        {"job throttling",
         [](Block& b) {
             b.getObjectAccessor<App::ClientGroupJobThrottle>(true, Info::jobThrottle)
                 ->setint64(App::ClientGroupJobThrottleFields::limitRunningJobs, 1);
         },
         "APP_ComponentProp", limit.c_str(), kGeneric, true},
        {"job priority", [](Block& b) { b.setint64(Info::jobPriority, 2); }, "APP_ComponentProp", priority.c_str(),
         kGeneric, true},
        {"region",
         [](Block& b) {
             // The region step differs from the others here: its response carries the database
             // error code in place of the generic one, and the operation returns a failure as
             // well.
             b.getObjectAccessor<KzEntities::RegionEntity>(true, Info::region)
                 ->setint64(KzEntities::RegionEntityFields::regionId, 4);
         },
         "APP_AdvanceSettings", "1", Msg::GUIMSG_DBERROR, true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.step);
        // Planted before `create` starts the transaction, so the rollback below does not take the
        // trigger away and it has to be dropped by hand.
        if (c.table) fail(c.table, c.when);
        // A create is used because the VPN step does nothing on an update and its planted failure
        // would never be reached.
        const Outcome outcome = create([&](Block& b) {
            c.fill(b);
            // Acts as a marker: the start time is stored under property 3970, so a row with that
            // number would prove that the sequence went on past the failure.
            b.setint64(Info::jobStartTime, 60);  // a later step
        });
        EXPECT_EQ(outcome.code, c.code);
        // Steps report failure in two ways. Some put the code in the response and let the
        // operation return 0; the others also make it return non-zero. A caller that looks at the
        // return value alone would miss the first kind.
        if (c.returnsCode)
            EXPECT_NE(outcome.result, 0);
        else
            EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(live(3970, 23), "-") << "a later step ran";
        // Property 3316 holds the revision stamp. A successful create without properties writes
        // it, so its absence shows that the operation stopped before stamping.
        EXPECT_EQ(live(3316, 23), "-") << "the revision stamp was written";
        tran.rollbackTran();
        // The fixed trigger name must be free again before the next case plants its own. The
        // rollback comes first so that the transaction is no longer open when the schema changes.
        if (c.table) sql("DROP TRIGGER planted");
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue"), 0) << "a failed DLP step queues no push";
}

TEST_F(ClientGroupCommonProperties, WithoutPropertiesOnlyTheRevisionStampIsWritten) {
    // `nullptr` becomes an empty function, which `request` skips, so the message holds nothing but
    // the group's id and name.
    const Outcome outcome = create(nullptr);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.code, 0);
    // The query has no filter on purpose: a row written by a step that was not requested would
    // show up next to the stamp and fail the comparison.
    EXPECT_EQ(joined("SELECT propertyTypeId || '=' || stringVal FROM APP_ComponentProp"),
              "3316=$Revision: 1.163.2.120 $");
}

TEST_F(ClientGroupCommonProperties, AnUpdateOfAGroupThatCannotBeReadWritesNothing) {
    // Group 99 cannot be read, and the update stops there. The error appears in the response while
    // the operation returns 0, and neither the requested priority nor the revision stamp is
    // stored.
    App::PerformClientGroupReq req = request(2, 99, "Gone", [](Block& b) { b.setint64(Info::jobPriority, 2); });
    const Outcome outcome = apply(req);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_NE(outcome.code, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ComponentProp"), 0);
}

TEST_F(ClientGroupCommonProperties, VpnSettingsApplyOnCreateOnly) {
    auto vpn = [](Block& b) {
        b.getObjectAccessor<App::ClientGroupVpnSettings>(true, Info::vpnSettings)
            ->setint64(App::ClientGroupVpnSettingsFields::isVpnRouter, 1);
    };
    // On an update the block is accepted and ignored: the code is 0 and no row appears. The create
    // that follows runs in the same transaction and with the same fill, so the operation type is
    // what makes the difference.
    ASSERT_EQ(update(vpn).code, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM App_FirewallOptions"), 0);
    ASSERT_EQ(create(vpn).code, 0);
    // The position of '1' inside the serialized text is of no interest, so only the first three
    // characters, the group id and the colon, are compared.
    EXPECT_EQ(
        joined("SELECT clientGroupId || ':' || instr(extendedProperties, '1') FROM App_FirewallOptions").substr(0, 3),
        "23:");
    // The setting is kept as an attribute of serialized XML. `instr` returns 0 when the text is
    // not found, so any other number means that the attribute is there.
    EXPECT_NE(joined("SELECT instr(extendedProperties, 'isVpnRouter=\"1\"') FROM App_FirewallOptions"), "0");
}

// The revision stamp of an update without a requested text.
TEST_F(ClientGroupCommonProperties, TheRevisionStampOfAnUpdate) {
    // The marker " M<NOW>" goes right after the last dollar sign and overwrites what stands there.
    // With ten digits it is 14 characters long, so in the third case it replaces "0123456789abcd"
    // and "efghijklmnop" remains. After "$Revision: 1.5 $" nothing follows, so the text just
    // grows. A text without a dollar stays as it is, and a group without a stamp gets none from an
    // update.
    const struct {
        const char* stored;
        const char* expected;  // NOW stands for the marker's time
    } cases[] = {
        {"no dollar", "no dollar"},
        {"$Revision: 1.5 $", "$Revision: 1.5 $ M<NOW>"},
        {"keep$0123456789abcdefghijklmnop", "keep$ M<NOW>efghijklmnop"},
        {"", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // An empty `stored` means that no row is seeded at all, not a row with an empty text.
        if (*c.stored)
            sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, stringVal) "
                "VALUES (8, 20, 3316, 1, ?1)",
                {c.stored});
        // The handler stamps with time(), whose coarse clock can trail SQLite's by a tick.
        const long long before = std::time(nullptr);
        ASSERT_EQ(update(nullptr).result, 0);
        std::string expected = c.expected;
        const std::string stored = live(3316);
        // The time cannot be known in advance, so the ten digits after "M<" are taken from the
        // stored text, checked against the time before the call, and put into the expected text.
        // The comparison that follows then covers the position of the marker and everything around
        // it.
        if (const auto at = expected.find("NOW"); at != std::string::npos) {
            const std::string digits = stored.substr(stored.find("M<") + 2, 10);
            EXPECT_GE(std::stoll(digits), before);
            expected.replace(at, 3, digits);
        }
        // `live` puts the number in front, so a stored stamp reads as "0|" and the text; a missing
        // row reads as "-" with no prefix.
        EXPECT_EQ(stored, *c.stored ? "0|" + expected : expected);
        tran.rollbackTran();
        // The seeded row was written before the transaction began and survives the rollback, so it
        // is deleted separately. Left in place, it would be a second live stamp for the next case.
        sql("DELETE FROM APP_ComponentProp");
    }
}

TEST_F(ClientGroupCommonProperties, SettingsCompareWithWhatIsStored) {
    const struct {
        const char* what;
        // One tuple in the column order of the insert below: component type, group, property,
        // modified, longVal. "(8, 20, 3950, 0, 12)" is a live interval of 12. Null means that the
        // case starts without a stored property.
        const char* seed;  // rows of group 20 before the update
        std::function<void(Block&)> fill;
        std::string query;
        std::string rows;
    } cases[] = {
        {"SLA interval 0 keeps the interval, reset without a live row", "(8, 20, 3950, 0, 12)",
         [](Block& b) {
             // Interval 0 does not overwrite: 3950 keeps its 12 and 3951 is set to 1. The copy
             // redundancy of 0 is a reset, and as there is no live row to retire it leaves no row
             // either. The next case seeds that row, 3304, and sees it retired by a non-zero
             // `modified` without a replacement.
             b.setint64(Info::slaInterval, 0);
             b.setint64(Info::slaCopyRedundancy, 0);
         },
         "SELECT propertyTypeId || '=' || longVal FROM APP_ComponentProp WHERE modified = 0 ORDER BY propertyTypeId",
         "3950=12,3951=1"},
        {"a reset retires the live row", "(8, 20, 3304, 0, 2)",
         [](Block& b) { b.setint64(Info::slaCopyRedundancy, 0); },
         "SELECT propertyTypeId || ':' || (modified > 0) FROM APP_ComponentProp", "3304:1"},
        {"the exclusion switched off", "(8, 20, 3953, 0, 5)", [](Block& b) { b.setint64(Info::excludeFromSla, 0); },
         "SELECT propertyTypeId || '=' || longVal || ifnull(stringVal, '') FROM APP_ComponentProp WHERE modified = 0 "
         "ORDER BY propertyTypeId",
         "3952=0,3953=0,3954=0"},
        {"forced download equal", "(8, 20, 3700, 0, 5)",
         [](Block& b) { b.setint64(Info::forcedClientSideDownload, 5); }, "SELECT COUNT(*) FROM APP_ComponentProp",
         "1"},
        {"quota unchanged still makes the usage row", "(8, 20, 3963, 0, 0)",
         [](Block& b) { b.setint64(Info::quotaLimit, 0); },
         "SELECT (SELECT COUNT(*) FROM APP_ComponentProp) || ':' || quotaType FROM RptClientGroupQuotaUsage",
         "1:100002"},
        {"jobs past the window unchanged", "(8, 20, 1038, 0, 1)",
         [](Block& b) { b.setint64(Info::allowJobsPastOperationWindow, 1); }, "SELECT COUNT(*) FROM APP_ComponentProp",
         "1"},
        {"jobs past the window switched on", "(8, 20, 1038, 0, 0)",
         [](Block& b) { b.setint64(Info::allowJobsPastOperationWindow, 1); },
         "SELECT longVal FROM APP_ComponentProp WHERE modified = 0", "1"},
        {"Windows authentication without account queues the validations", nullptr,
         [](Block& b) {
             // With Windows authentication the account may be missing, and the validation of the
             // associated client is queued just as it is with an account: token 60 for client 4.
             b.setObjectAccessor(Info::sqlServerAuthentication, sqlAuthentication(true, nullptr, nullptr));
             b.setlistobject(Info::associatedClients, std::vector<KzEntities::ClientEntity>{client(4)});
         },
         "SELECT token || ':' || clientId FROM APP_WorkQueue", "60:4"},
        {"a DLP list of two items", nullptr,
         [](Block& b) {
             // Each item is followed by a semicolon, the last one included, so two items become
             // "a;b;". The change also queues one push, with token 11 and the group in `secondId`.
             b.setObjectAccessor(Info::dlpSettings, dlp({"a", "b"}));
         },
         "SELECT attrName || '=' || attrVal FROM APP_ClientGroupProp UNION ALL SELECT 'push ' || token || ':' || "
         "secondId FROM APP_WorkQueue",
         "enableDLP=1,dlpStolen=1,dlpContents=a;b;,push 11:20"},
        {"DLP without enableDLP", nullptr,
         [](Block& b) {
             // With the main switch off, just `enableDLP=0` is stored. The other switch, the
             // content list and the nested removal setting are dropped even though the request
             // carries them. The push is still queued, as the clients' settings have changed.
             App::ClientGroupDlpSettings settings = dlp({"a"});
             settings.setint64(App::ClientGroupDlpSettingsFields::enableDLP, 0);
             settings.getObjectAccessor<App::ClientGroupDlpRmSettings>(true, App::ClientGroupDlpSettingsFields::rm)
                 ->setint64(App::ClientGroupDlpRmSettingsFields::dlpRmNow, 1);
             b.setObjectAccessor(Info::dlpSettings, settings);
         },
         "SELECT attrName || '=' || attrVal FROM APP_ClientGroupProp UNION ALL SELECT 'push' FROM APP_WorkQueue",
         "enableDLP=0,push"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The seed is written before `update` starts the transaction, so the operation meets it as
        // already stored data.
        if (c.seed)
            sql(std::string("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, modified, "
                            "longVal) VALUES ") +
                c.seed);
        const Outcome outcome = update(c.fill);
        EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(outcome.code, 0);
        EXPECT_EQ(joined(c.query), c.rows);
        // The rollback removes what the update wrote and the delete removes the seed. The event
        // checked after the loop is not affected by these rollbacks; it is read once, over the
        // runs of all the cases.
        tran.rollbackTran();
        sql("DELETE FROM APP_ComponentProp");
    }
    // Only the change of the window setting raised its event.
    EXPECT_EQ(joined("SELECT printf('%X', messageId) FROM EvEvents WHERE messageId IN (318769262, 318769261)"),
              "1300086E");
}

// The console's text names the DLP property that failed, and the log keeps
// the database's text.
TEST_F(ClientGroupCommonProperties, AFailedDlpPropertyIsNamedWithTheDatabaseText) {
    namespace Dlp = App::ClientGroupDlpSettingsFields;
    namespace Rm = App::ClientGroupDlpRmSettingsFields;
    struct Case {
        const char* property;
        std::function<void(App::ClientGroupDlpSettings&)> fill;
        // The value expected in the log line, as text. It has to match what `fill` sets, or what
        // `dlp` sets when there is no fill.
        const char* value;
    };
    // The cases cover the first property, two direct ones and one from the nested removal block.
    // The first needs no fill because `dlp` already turns `enableDLP` on.
    const Case cases[] = {
        {"enableDLP", nullptr, "1"},
        {"dlpMinFileAgeMins", [](App::ClientGroupDlpSettings& s) { s.setint64(Dlp::dlpMinFileAgeMins, 30); }, "30"},
        {"dlpUnlockMethod", [](App::ClientGroupDlpSettings& s) { s.setint64(Dlp::dlpUnlockMethod, 2); }, "2"},
        {"dlpRmOfflineDays",
         [](App::ClientGroupDlpSettings& s) {
             // The setting sits in a nested block, yet the error names it by its own property name
             // without the block.
             s.getObjectAccessor<App::ClientGroupDlpRmSettings>(true, Dlp::rm)->setint64(Rm::dlpRmOfflineDays, 4);
         },
         "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        fail("APP_ClientGroupProp", (std::string("NEW.attrName = '") + c.property + "'").c_str());
        // Created anew for each case and before the call, so it catches the line of this run and a
        // line from the case before cannot satisfy the check.
        EvLogCapture log;
        const Outcome outcome = create([&](Block& b) {
            App::ClientGroupDlpSettings settings = dlp({"a"});
            if (c.fill) c.fill(settings);
            b.setObjectAccessor(Info::dlpSettings, settings);
        });
        // The console's text carries the property name and a general reason. The database's words,
        // "planted failure", are expected in the log line below together with the value that was
        // being stored.
        EXPECT_EQ(outcome.text,
                  std::string("Failed to set [the DLP property ") + c.property +
                      "] for [client group] with error [OPERATION FAILED: Please check logs for more details.].");
        EXPECT_TRUE(log.contains(std::string("DLPClientGroupProp failed to set property[") + c.property + "] value[" +
                                 c.value + "], error returned is[planted failure]"));
        tran.rollbackTran();
        sql("DROP TRIGGER planted");
    }
}

TEST_F(ClientGroupCommonProperties, UnchangedDlpSettingsQueueNoPush) {
    // The same fill is used for both updates, so the second one asks for exactly what the first
    // one stored.
    auto fill = [](Block& b) { b.setObjectAccessor(Info::dlpSettings, dlp({"a"})); };
    ASSERT_EQ(update(fill).code, 0);
    // Committed, not rolled back, because the second update has to find these values stored to
    // recognize that nothing changes.
    ASSERT_EQ(tran.commitTran(), 0);
    // Removes the push queued by the first update, so the count at the end speaks for the second
    // one alone.
    sql("DELETE FROM APP_WorkQueue");
    ASSERT_EQ(update(fill).code, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue"), 0);
}

TEST_F(ClientGroupCommonProperties, ADlpPropertyTheProcedureRefusesFailsTheStep) {
    // No trigger is planted here. The same kind of DLP block is stored without trouble for groups
    // 20 and 23; for group 77 the step fails by itself, the error goes into the response and the
    // revision stamp is not written.
    App::PerformClientGroupReq req =
        request(1, 77, "No row", [](Block& b) { b.setObjectAccessor(Info::dlpSettings, dlp({"a"})); });
    const Outcome outcome = apply(req);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_NE(outcome.code, 0);
    EXPECT_EQ(live(3316, 77), "-");
}

// The group's registry keys: "name=value" of each stored key of group 20.
TEST_F(ClientGroupCommonProperties, TheAutomaticDiscoveryKeyAndTheAppMgrServiceLiteKeys) {
    const char* keys = "SELECT keyName || '=' || value FROM KzEntityRegistryKeys WHERE entityId = ?1 ORDER BY keyName";
    // Does the work of `joined` for a query that needs the group bound as a parameter, since the
    // test looks at both 20 and 23.
    auto stored = [&](long long group) {
        std::string text;
        for (const std::string& key : column(keys, {group})) text += (text.empty() ? "" : ",") + key;
        return text;
    };
    auto discovery = [](bool on) { return [on](Block& b) { b.setint64(Info::enableAutoDiscovery, on ? 1 : 0); }; };
    // An unrelated key of the same group. It must still be there after each change below, which
    // shows that the discovery key is added and withdrawn on its own and the rest of the group's
    // keys are left alone.
    sql("INSERT INTO KzEntityRegistryKeys (entityType, entityId, keyPath, keyName, valueType, value) VALUES "
        "(28, 20, 'Morvane', 'nDebug', 'INTEGER', '3')");
    Outcome outcome = update(discovery(true));
    EXPECT_EQ(outcome.code, 0);
    EXPECT_TRUE(outcome.registryChanged);
    EXPECT_EQ(stored(20), "nDebug=3,nEnableAutoDetectApp=2");
    // Makes the key part of the stored state. Each of the three steps after this one ends in a
    // rollback and so starts again from nDebug=3 and nEnableAutoDetectApp=2.
    ASSERT_EQ(tran.commitTran(), 0);

    outcome = update(discovery(true));
    EXPECT_FALSE(outcome.registryChanged) << "the key already holds 2";
    tran.rollbackTran();

    // Switching off deletes the key; it is not stored as 0. The flag is set because a stored key
    // has gone.
    outcome = update(discovery(false));
    EXPECT_TRUE(outcome.registryChanged);
    EXPECT_EQ(stored(20), "nDebug=3") << "the key is withdrawn";
    tran.rollbackTran();

    // A key list without the key and the switch off: the key goes as a withdrawal.
    outcome = update([](Block& b) {
        // The list names just `nTrace`. The stored `nDebug` is not on it and remains, so the list
        // adds to the stored keys and does not replace them; the discovery key disappears because
        // of the switch.
        App::RegistryKeyInfo key;
        key.setstring(App::RegistryKeyInfoFields::keyName, "nTrace");
        key.setstring(App::RegistryKeyInfoFields::path, "Morvane");
        key.setstring(App::RegistryKeyInfoFields::value, "1");
        b.setlistobject(Info::registryKeys, std::vector<App::RegistryKeyInfo>{key});
        b.setint64(Info::enableAutoDiscovery, 0);
    });
    EXPECT_EQ(stored(20), "nDebug=3,nTrace=1");
    tran.rollbackTran();

    // The AppMgrServiceLite node: an empty one adds nothing, a named one both keys.
    outcome = create([](Block& b) { b.setObjectAccessor(Info::appMgrServiceLiteNode, client(0, "lite", "lite.lan")); });
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(stored(23), "");
    // No rollback follows from here on, so these calls build on each other in one transaction.
    // Group 20 has no keys of this kind, and an empty node leaves its two other keys as they were.
    outcome = update([](Block& b) { b.setObjectAccessor(Info::appMgrServiceLiteNode, client(0)); });
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(stored(20), "nDebug=3,nEnableAutoDetectApp=2");
    // The id decides: the same names with id 0 stored nothing just before, while id 6 stores both
    // the client name and the host name.
    outcome = create([](Block& b) { b.setObjectAccessor(Info::appMgrServiceLiteNode, client(6, "lite", "lite.lan")); });
    EXPECT_EQ(outcome.code, 0);
    EXPECT_TRUE(outcome.registryChanged);
    EXPECT_EQ(stored(23), "sAPPMGRCLIENTNAME=lite,sAPPMGRHOSTNAME=lite.lan");
    // DISTINCT folds the two keys into one row only if they agree in path, type and comment, so
    // the single expected value checks both.
    EXPECT_EQ(column("SELECT DISTINCT keyPath || ' ' || valueType || ' ' || comment FROM KzEntityRegistryKeys WHERE "
                     "entityId = 23"),
              (std::vector<std::string>{"Rarazize STRING AppMgrServiceLite configuration"}));
    // An update with an empty node withdraws the keys of the stored one.
    App::PerformClientGroupReq cleared =
        request(2, 23, "Empty", [](Block& b) { b.setObjectAccessor(Info::appMgrServiceLiteNode, client(0)); });
    // `update` is tied to group 20, so the request for 23 is built by hand. It finds the keys
    // stored by the create above, which is still uncommitted.
    outcome = apply(cleared);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_TRUE(outcome.registryChanged);
    EXPECT_EQ(stored(23), "");
}

// The automatic-discovery key given in the request's own key list: set to
// 2 when the switch is on, left alone when it holds 2, withdrawn when off.
TEST_F(ClientGroupCommonProperties, TheAutomaticDiscoveryKeyOfTheRequestsKeyList) {
    const char* keys = "SELECT keyName || '=' || value FROM KzEntityRegistryKeys WHERE entityId = 20 ORDER BY keyName";
    const auto listed = [](const char* value, bool on) {
        // Both values are captured by copy because the returned fill outlives this call.
        return [value, on](Block& b) {
            App::RegistryKeyInfo key;
            key.setstring(App::RegistryKeyInfoFields::keyName, "nEnableAutoDetectApp");
            key.setstring(App::RegistryKeyInfoFields::path, "Morvane");
            key.setstring(App::RegistryKeyInfoFields::value, value);
            b.setlistobject(Info::registryKeys, std::vector<App::RegistryKeyInfo>{key});
            b.setint64(Info::enableAutoDiscovery, on ? 1 : 0);
        };
    };
    // Group 20 starts each case without the key. Listed as 0 with the switch on, it is stored as
    // 2, so the switch wins over the list. Listed as 2 with the switch off, it is taken out before
    // it is stored; nothing was there before or after, so the flag stays false.
    const struct {
        const char* what;
        std::function<void(Block&)> change;
        bool changed;
        std::vector<std::string> stored;
    } cases[] = {
        {"on, the key listed as 0", listed("0", true), true, {"nEnableAutoDetectApp=2"}},
        {"on, the key listed as 2", listed("2", true), true, {"nEnableAutoDetectApp=2"}},
        {"off, the key listed", listed("2", false), false, {}},
    };
    for (const auto& c : cases) {
        const Outcome outcome = update(c.change);
        EXPECT_EQ(outcome.code, 0) << c.what;
        EXPECT_EQ(outcome.registryChanged, c.changed) << c.what;
        EXPECT_EQ(column(keys), c.stored) << c.what;
        tran.rollbackTran();
    }
}

// Every property field of a create, read back through the group read.
TEST_F(ClientGroupCommonProperties, ACreateWithEveryFieldReadsBack) {
    // Fields compared as plain numbers. The order matters for the values they receive below, which
    // count up from 1.
    const std::vector<FkField> numbers = {Info::slaInterval,
                                          Info::slaCopyRedundancy,
                                          Info::slaCopyFallenBehindDays,
                                          Info::slaRpoMinutes,
                                          Info::slaRtoMinutes,
                                          Info::excludeFromSla,
                                          Info::slaReEnableInterval,
                                          Info::clientSideCaching,
                                          Info::forcedClientSideDownload,
                                          Info::showDlp,
                                          Info::allowJobsPastOperationWindow,
                                          Info::queueConflictingJobs,
                                          Info::useClientGroupFilters,
                                          Info::quotaLimit,
                                          Info::jobPriority,
                                          Info::jobStartTime,
                                          Info::ssoLoginFlag};
    const std::vector<FkField> texts = {Info::slaExcludeReason, Info::ssoLoginUrl};
    const std::vector<FkField> blocks = {
        Info::securityDifference, Info::jobThrottle,     Info::dlpSettings,      Info::region,
        Info::webSearchServer,    Info::storagePolicies, Info::httpProxySettings};
    App::PerformClientGroupReq req = request(1, 23, "Empty", [&](Block& b) {
        // Distinct values make a mix-up between two fields visible: slaInterval gets 1,
        // slaCopyRedundancy 2, and so on up to ssoLoginFlag with 17. The fields that act as
        // switches are then set back to 1, since 17 would not be a sensible value for them.
        int64_t value = 1;
        for (const FkField& field : numbers) b.setint64(field, value++);
        b.setint64(Info::excludeFromSla, 1);
        b.setint64(Info::clientSideCaching, 1);
        b.setint64(Info::showDlp, 1);
        b.setint64(Info::allowJobsPastOperationWindow, 1);
        b.setint64(Info::queueConflictingJobs, 1);
        b.setint64(Info::useClientGroupFilters, 1);
        b.setint64(Info::ssoLoginFlag, 1);
        b.setstring(Info::slaExcludeReason, "audit");
        b.setstring(Info::ssoLoginUrl, "https://sso.lan");
        App::EntityRoleAssociation role;
        role.setint64(App::EntityRoleAssociationFields::userId, 13);
        role.setint64(App::EntityRoleAssociationFields::userGroupId, 0);
        role.setint64(App::EntityRoleAssociationFields::roleId, 6);
        b.getObjectAccessor<App::EntitySecurity>(true, Info::securityDifference)
            ->setlistobject(App::EntitySecurityFields::roles, std::vector<App::EntityRoleAssociation>{role});
        auto* throttle = b.getObjectAccessor<App::ClientGroupJobThrottle>(true, Info::jobThrottle);
        // The four throttle fields are set so that the block read back can be compared with the
        // requested one as a whole text.
        for (const FkField& field :
             {App::ClientGroupJobThrottleFields::limitRunningJobs,
              App::ClientGroupJobThrottleFields::excludeImmediateJobs,
              App::ClientGroupJobThrottleFields::dataJobThreshold, App::ClientGroupJobThrottleFields::logJobThreshold})
            throttle->setint64(field, 1);
        App::ClientGroupDlpSettings settings = dlp({"docs", "mail"});
        settings.getObjectAccessor<App::ClientGroupDlpRmSettings>(true, App::ClientGroupDlpSettingsFields::rm)
            ->setint64(App::ClientGroupDlpRmSettingsFields::dlpRmOfflineDays, 3);
        b.setObjectAccessor(Info::dlpSettings, settings);
        b.getObjectAccessor<KzEntities::RegionEntity>(true, Info::region)
            ->setint64(KzEntities::RegionEntityFields::regionId, 4);
        b.setObjectAccessor(Info::webSearchServer, client(5));
        KzEntities::StoragePolicyEntity policy;
        policy.setint64(KzEntities::StoragePolicyEntityFields::storagePolicyId, 8);
        b.setlistobject(Info::storagePolicies, std::vector<KzEntities::StoragePolicyEntity>{policy});
        auto* proxy = b.getObjectAccessor<App::HTTPProxySettings>(true, Info::httpProxySettings);
        proxy->setint64(App::HTTPProxySettingsFields::useProxy, 1);
        proxy->setstring(App::HTTPProxySettingsFields::proxyServer, "proxy.lan");
        proxy->setint64(App::HTTPProxySettingsFields::proxyPort, 3128);
        b.setObjectAccessor(Info::sqlServerAuthentication, sqlAuthentication(false, "sa", "sealed"));
        App::RegistryKeyInfo key;
        key.setstring(App::RegistryKeyInfoFields::keyName, "nDebug");
        key.setstring(App::RegistryKeyInfoFields::path, "Morvane");
        key.setstring(App::RegistryKeyInfoFields::value, "2");
        b.setlistobject(Info::registryKeys, std::vector<App::RegistryKeyInfo>{key});
    });
    // A copy taken before the call, because `apply` receives the request by non-const reference
    // and the comparison needs the values as they were sent.
    const Block requested = *req.getObjectAccessor<Block>(true, Req::clientGroupInfo);
    const Outcome outcome = apply(req);
    ASSERT_EQ(outcome.code, 0);
    ASSERT_EQ(outcome.result, 0);

    App::PerformClientGroupReq read = request(0, 23, "Empty", nullptr);
    App::PerformClientGroupResp resp;
    App::GenericResp generic;
    // The create has not been committed. Passing the same transaction lets the read see its rows.
    ASSERT_EQ(TopologyHandlers::of(WholeApp().app()).getClientGroup(1, 0, read, resp, generic, &tran), 0);
    ASSERT_EQ(generic.getint64(App::GenericRespFields::errorCode), 0) << generic.getSerializedXMLString();
    // A reference into `resp`, so the response has to stay alive for the checks that follow.
    Block& stored = *resp.getObjectAccessor<Block>(true, App::PerformClientGroupRespFields::clientGroupInfo);
    // The field position is printed on a mismatch, as the loop itself does not tell which field
    // failed.
    for (const FkField& field : numbers) EXPECT_EQ(stored.getint64(field), requested.getint64(field)) << field.pos;
    for (const FkField& field : texts) EXPECT_EQ(stored.getstring(field), requested.getstring(field)) << field.pos;
    // Passing false asks for the block without creating it, so a missing one gives "none" and is
    // not turned into an empty block that would hide the loss. The cast is needed because the
    // accessor is not const.
    auto text = [](const Block& block, const FkField& field) {
        auto* child = const_cast<Block&>(block).getObjectAccessor(false, field.pos, field.num);
        return child ? child->getSerializedXMLString(true) : std::string("none");
    };
    for (const FkField& field : blocks) EXPECT_EQ(text(stored, field), text(requested, field)) << field.pos;
    EXPECT_EQ(stored.getlistobject<KzEntities::StoragePolicyEntity>(Info::storagePolicies, true)
                  ->front()
                  .getint64(KzEntities::StoragePolicyEntityFields::storagePolicyId),
              8);
    // The authentication block is not among the texts compared above; its account is checked by
    // user name and by the password's protected value, which must return as it was sent.
    const auto* account =
        stored.getObjectAccessor<App::ClientGroupSqlAuthentication>(true, Info::sqlServerAuthentication)
            ->getObjectAccessor<Common::UserPassword>(true, App::ClientGroupSqlAuthenticationFields::account);
    EXPECT_EQ(account->getstring(Common::UserPasswordFields::userName), "sa");
    EXPECT_EQ(account->getpstringobjectByRef(Common::UserPasswordFields::password).value, "sealed");
    EXPECT_EQ(stored.getlistobject<App::RegistryKeyInfo>(Info::registryKeys, true)
                  ->front()
                  .getstring(App::RegistryKeyInfoFields::keyName),
              "nDebug");
}

TEST_F(ClientGroupCommonProperties, SecurityInTheDifferenceFormNeedsTheRights) {
    // The fill sends both forms of security: a role list in the difference form and an empty
    // association list. The second is there so that the last part of the test can show that a
    // refused request does not go on to it.
    auto roles = [](long long user) {
        return [user](Block& b) {
            App::EntityRoleAssociation role;
            role.setint64(App::EntityRoleAssociationFields::userId, user);
            role.setint64(App::EntityRoleAssociationFields::roleId, 6);
            b.getObjectAccessor<App::EntitySecurity>(true, Info::securityDifference)
                ->setlistobject(App::EntitySecurityFields::roles, std::vector<App::EntityRoleAssociation>{role});
            b.getObjectAccessor<App::SecurityAssociationForEntityList>(true, Info::securityAssociations);
        };
    };
    ASSERT_EQ(update(roles(13)).code, 0);
    // Makes user 13 the stored association. The next update needs it as the state to compare with,
    // and the rollback later returns to it.
    ASSERT_EQ(tran.commitTran(), 0);
    EXPECT_EQ(joined("SELECT userId || ':' || roleId FROM UMRoleAssociations WHERE clientGroupId = 20"), "13:6");
    // The update replaces the stored association: the difference removes 13, adds 15.
    ASSERT_EQ(update(roles(15)).code, 0);
    EXPECT_EQ(joined("SELECT userId || ':' || roleId FROM UMRoleAssociations WHERE clientGroupId = 20"), "15:6");
    tran.rollbackTran();

    // A user without the rights: the security error, the association form not run.
    App::PerformClientGroupReq req = request(2, 20, "Web servers", roles(16));
    // `apply` acts as user 1, so this call is made directly and has to open the transaction itself
    // after the rollback above.
    if (!tran.isStarted()) {
        ASSERT_EQ(tran.startTran(), 0);
    }
    App::PerformClientGroupResp resp;
    App::GenericResp generic;
    bool changed = false;
    // User 16 is refused through the response's error code while the operation returns 0, so the
    // return value alone does not show the refusal.
    EXPECT_EQ(TopologyHandlers::of(WholeApp().app())
                  .SetClientGroupCommonProperties(16, 0, req, resp, generic, changed, false, &tran),
              0);
    EXPECT_NE(generic.getint64(App::GenericRespFields::errorCode), 0);
    // The committed association with user 13 is unchanged: neither user 16 was added nor the old
    // row removed.
    EXPECT_EQ(joined("SELECT userId FROM UMRoleAssociations WHERE clientGroupId = 20"), "13");
}

}  // namespace client_group_common_properties_test
