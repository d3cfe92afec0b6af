#include "catalogue/messages/Common.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace umds_directory_queries_test {

constexpr unsigned long kLogInHistory = 0x0D000611, kAssociated = 0x0D000615, kForLocalGroup = 0x0D000617,
                        kForExternalGroup = 0x0D000619, kForExternalUser = 0x0D000627, kKnownGroups = 0x0D000662,
                        kLiveGroups = 0x0D000613, kCustodians = 0x0DDD5283;

// Providers: 4 CORP (reached by its host name), 5 ROOT (by its DNS root),
// 6 DOWN (nothing answers), 7 BAD (a password that does not decrypt).
// External groups 40 Sales and 41 Ops of CORP, 42 Eng of ROOT; local
// groups 30 Laptop users (Sales, Ops) and 31 Desk users (Ops). External
// users 20 ann (CORP, in Sales and Ops) and 21 ben (ROOT, never logged in).
// User 1 is the administrator (session 7), user 9 a clerk (session 9).
class UmdsDirectoryQueries : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        sql("INSERT INTO UMUsers (id, name, login, enabled, umDSproviderId, lastLogInTime, userGuid) VALUES "
            "(1, 'admin', 'admin', 1, 0, 0, ''), (9, 'clerk', 'clerk', 1, 0, 0, ''), "
            "(20, 'CORP\\ann', 'ann', 1, 4, 1700000000, '{A-1}'), (21, 'ROOT\\ben', 'ben', 1, 5, 0, '{B-1}')");
        seedSession(7, 1);
        seedSession(9, 9);
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, dnsRoot, "
            "dnsRootStatus, useSecureLdap) VALUES "
            "(4, 'CORP', 'dc1.corp.example', 'admin', ?1, 2, 1, 'corp.unused', 0, 0), "
            "(5, 'ROOT', 'dc.unused', 'admin', ?1, 2, 1, 'root.example', 1, 0), "
            "(6, 'DOWN', 'dc9.down.example', 'admin', ?1, 2, 1, '', 0, 0), "
            "(7, 'BAD', 'dc1.corp.example', 'admin', 'not sealed', 2, 1, '', 0, 0)",
            {sealPassword("secret")});
        sql("INSERT INTO UMGroups (id, name, umdsProviderId) VALUES (30, 'Laptop users', 0), (31, 'Desk users', 0), "
            "(40, 'Sales', 4), (41, 'Ops', 4), (42, 'Eng', 5)");
        sql("INSERT INTO UMDSLocalGroupExternalGroups (externalGroupId, localGroupId) VALUES (40, 30), (41, 30), "
            "(41, 31)");
        sql("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (20, 40), (20, 41), (20, 30)");
        const std::string file = tempDir().file("platform.ini");
        directory.publish({"dc1.corp.example", "root.example"}, file, {"dc9.down.example", "dc.unused"});
        KZPlatformInfo::setSettingsFile(file);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    static XmlAnswer callText(unsigned long type, const std::string& request, uint32_t user = 1, uint32_t session = 7) {
        Envelope envelope;
        envelope.console(user, session);
        return callXmlText("HandleUMDSMsg", request, envelope, {type});
    }
    static XmlAnswer call(unsigned long type, const FkMessageBase& request, uint32_t user = 1, uint32_t session = 7) {
        return callText(type, request.getSerializedXMLString(true), user, session);
    }

    static std::vector<long long> externalGroupIds(FkMessageBase& reply, const FkField& field) {
        std::vector<long long> ids;
        if (auto* groups = reply.getlistobject<KzEntities::ExternalGroupEntity>(field, false))
            for (auto& group : *groups)
                ids.push_back(group.getint64(KzEntities::ExternalGroupEntityFields::externalGroupId));
        return ids;
    }

    static DirectoryContent groups() {
        DirectoryContent content;
        content.groups = {{"Sales", "sales@corp.example", "", "{S-1}", {}},
                          {"Ops", "ops@corp.example", "", "{O-1}", {}}};
        return content;
    }

    DirectoryPeer directory{groups()};
};

KzEntities::UserGroupEntity userGroup(long long id) {
    KzEntities::UserGroupEntity group;
    group.setint64(KzEntities::UserGroupEntityFields::userGroupId, id);
    return group;
}

// Each family query answers from the rows the group operations write.
TEST_F(UmdsDirectoryQueries, TheFamilyAnswersFromTheStoredGroups) {
    struct Case {
        const char* name;
        unsigned long type;
        std::function<std::string()> request;
        std::function<std::vector<long long>(const std::string&)> listed;
        std::vector<long long> expected;
    };
    const auto groupsOf = [](auto reply, const FkField& field) {
        return [reply, field](const std::string& xml) mutable {
            EXPECT_EQ(reply.unserialize(xml), 0) << xml;
            return externalGroupIds(reply, field);
        };
    };
    const Case cases[] = {
        {"external groups of a local group",
         kForLocalGroup,
         [] {
             EVGui::UMDSExternalGroupsForLocalGroupReq r;
             r.setObjectAccessor(EVGui::UMDSExternalGroupsForLocalGroupReqFields::localGroup, userGroup(31));
             return r.getSerializedXMLString(true);
         },
         groupsOf(EVGui::UMDSExternalGroupsForLocalGroupResp(),
                  EVGui::UMDSExternalGroupsForLocalGroupRespFields::externalGroups),
         {41}},
        {"external groups of an external user",
         kForExternalUser,
         [] {
             KzEntities::UserEntity user;
             user.setint64(KzEntities::UserEntityFields::id, 20);
             EVGui::UMDSExternalGroupsForExternalUserReq r;
             r.setObjectAccessor(EVGui::UMDSExternalGroupsForExternalUserReqFields::user, user);
             return r.getSerializedXMLString(true);
         },
         groupsOf(EVGui::UMDSExternalGroupsForExternalUserResp(),
                  EVGui::UMDSExternalGroupsForExternalUserRespFields::externalGroups),
         {40, 41}},
        {"every known external group",
         kKnownGroups,
         [] { return EVGui::UMDSGetAllExternalGroupsReq().getSerializedXMLString(true); },
         groupsOf(EVGui::UMDSGetAllExternalGroupsResp(), EVGui::UMDSGetAllExternalGroupsRespFields::externalGroups),
         {40, 41, 42}},
        {"local groups of an external group",
         kForExternalGroup,
         [] {
             EVGui::UMDSLocalGroupsForExternalGroupReq r;
             r.setObjectAccessor(EVGui::UMDSLocalGroupsForExternalGroupReqFields::externalGroup, userGroup(41));
             return r.getSerializedXMLString(true);
         },
         [](const std::string& xml) {
             EVGui::UMDSLocalGroupsForExternalGroupResp reply;
             EXPECT_EQ(reply.unserialize(xml), 0) << xml;
             std::vector<long long> ids;
             if (auto* list = reply.getlistobject<KzEntities::UserGroupEntity>(
                     EVGui::UMDSLocalGroupsForExternalGroupRespFields::localGroups, false))
                 for (auto& group : *list)
                     ids.push_back(group.getint64(KzEntities::UserGroupEntityFields::userGroupId));
             return ids;
         },
         {30, 31}},
        {"associated groups of one external group",
         kAssociated,
         [] {
             EVGui::UMDSAssociatedExternalGroupsReq r;
             r.setObjectAccessor(EVGui::UMDSAssociatedExternalGroupsReqFields::userGroup, userGroup(40));
             return r.getSerializedXMLString(true);
         },
         [](const std::string& xml) {
             EVGui::UMDSAssociatedExternalGroupsResp reply;
             EXPECT_EQ(reply.unserialize(xml), 0) << xml;
             std::vector<long long> ids;
             if (auto* list = reply.getlistobject<EVGui::UMDSLocalGroupsForExternalGroup>(
                     EVGui::UMDSAssociatedExternalGroupsRespFields::groups, false))
                 for (auto& group : *list)
                     ids.push_back(
                         group.getObjectAccessor(true, EVGui::UMDSLocalGroupsForExternalGroupFields::externalGroup)
                             ->getint64(KzEntities::UserGroupEntityFields::userGroupId));
             return ids;
         },
         {40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = callText(c.type, c.request());
        ASSERT_EQ(answer.result, 0) << answer.xml;
        EXPECT_EQ(c.listed(answer.xml), c.expected) << answer.xml;
    }
}

// The log-ins of one provider's users, or of every provider's.
TEST_F(UmdsDirectoryQueries, TheLogInHistoryListsExternalUsersWithTheirLastLogIn) {
    for (const long long provider : {0LL, 4LL}) {
        SCOPED_TRACE(provider);
        EVGui::UMDSExternalUserLogInHistoryReq request;
        EVGui::UMDSProviderReference reference;
        reference.setint64(EVGui::UMDSProviderReferenceFields::providerId, provider);
        request.setObjectAccessor(EVGui::UMDSExternalUserLogInHistoryReqFields::provider, reference);
        const XmlAnswer answer = call(kLogInHistory, request);
        auto reply = answer.decode<EVGui::UMDSExternalUserLogInHistoryResp>();
        auto* logIns = reply.getlistobject<EVGui::UMDSExternalUserLogIn>(
            EVGui::UMDSExternalUserLogInHistoryRespFields::logIns, false);
        ASSERT_NE(logIns, nullptr) << answer.xml;
        ASSERT_EQ(logIns->size(), provider == 0 ? 2u : 1u);
        auto& ann = logIns->front();
        EXPECT_EQ(ann.getObjectAccessor(true, EVGui::UMDSExternalUserLogInFields::user)
                      ->getstring(KzEntities::UserEntityFields::name),
                  "CORP\\ann");
        EXPECT_EQ(ann.getint64(EVGui::UMDSExternalUserLogInFields::lastLogInTime), 1700000000);
        EXPECT_EQ(ann.getObjectAccessor(true, EVGui::UMDSExternalUserLogInFields::provider)
                      ->getstring(EVGui::UMDSProviderReferenceFields::providerName),
                  "CORP");
    }
}

EVGui::UMDSAllExternalGroupsReq liveRequest(long long providerId) {
    App::UMDSProviderShortName shortName;
    shortName.setint64(App::UMDSProviderShortNameFields::providerId, providerId);
    App::UMDSProvider provider;
    provider.setObjectAccessor(App::UMDSProviderFields::shortName, shortName);
    EVGui::UMDSAllExternalGroupsReq request;
    request.setObjectAccessor(EVGui::UMDSAllExternalGroupsReqFields::provider, provider);
    return request;
}

// The directory is reached by the host name or, with dnsRootStatus set, by
// the DNS root; both lists are paired in order.
TEST_F(UmdsDirectoryQueries, LiveGroupsComeFromTheProvidersDirectory) {
    for (const long long provider : {4LL, 5LL}) {
        SCOPED_TRACE(provider);
        const XmlAnswer answer = call(kLiveGroups, liveRequest(provider));
        ASSERT_EQ(answer.result, 0) << answer.xml;
        auto reply = answer.decode<EVGui::UMDSAllExternalGroupsResp>();
        auto* listed = reply.getlistobject<EVGui::UMDSGroup>(EVGui::UMDSAllExternalGroupsRespFields::groups, false);
        ASSERT_NE(listed, nullptr) << answer.xml;
        ASSERT_EQ(listed->size(), 2u);
        EXPECT_EQ((*listed)[0].getstring(EVGui::UMDSGroupFields::name), "Sales");
        EXPECT_EQ((*listed)[0].getstring(EVGui::UMDSGroupFields::email), "sales@corp.example");
        EXPECT_EQ((*listed)[1].getstring(EVGui::UMDSGroupFields::name), "Ops");
    }
}

TEST_F(UmdsDirectoryQueries, LiveGroupFailuresAnswerTheirCodes) {
    const std::string notCompleted = EvEvent().evPrintf(Msg::RequestNotCompleted);
    struct Case {
        const char* name;
        long long provider;
        uint32_t user, session;
        long code;
    };
    const Case cases[] = {
        {"a provider without row", 99, 1, 7, kXmlDispatchFailed},
        {"a directory that does not answer", 6, 1, 7, 0xA0001},
        {"a password that does not decrypt", 7, 1, 7, 0xA0001},
        {"a user without the right", 4, 9, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = call(kLiveGroups, liveRequest(c.provider), c.user, c.session);
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.code) << answer.xml;
        if (c.code != 1) {
            EXPECT_EQ(failure.second, notCompleted);
        }
    }
}

// The custodians are the session user's, whatever user the header names.
TEST_F(UmdsDirectoryQueries, CustodiansPairTheProcedureRows) {
    EVGui::GetCustodiansReq request;
    KzEntities::ProcessingInstructionInfo header;
    KzEntities::UserEntity other;
    other.setint64(KzEntities::UserEntityFields::id, 9);
    header.setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user, other);
    request.setObjectAccessor(EVGui::GetCustodiansReqFields::header, header);
    request.setint64(EVGui::GetCustodiansReqFields::custodianNumber, 1);
    XmlAnswer answer = call(kCustodians, request);
    auto reply = answer.decode<EVGui::GetCustodiansResp>();
    const auto* users = reply.getliststring(EVGui::GetCustodiansRespFields::userNames, false);
    const auto* groupNames = reply.getliststring(EVGui::GetCustodiansRespFields::groupNames, false);
    ASSERT_NE(users, nullptr) << answer.xml;
    ASSERT_NE(groupNames, nullptr) << answer.xml;
    EXPECT_EQ(users->size(), groupNames->size());
    EXPECT_NE(std::find(users->begin(), users->end(), "ann"), users->end());
    EXPECT_NE(std::find(groupNames->begin(), groupNames->end(), "Laptop users"), groupNames->end());

    // No rows: two empty lists.
    sql("DELETE FROM UMUserGroupMembers");
    sql("DELETE FROM UMDSLocalGroupExternalGroups");
    sql("UPDATE UMUsers SET enabled = 0");
    sql("DELETE FROM UMGroups");
    answer = call(kCustodians, request);
    reply = answer.decode<EVGui::GetCustodiansResp>();
    const auto* none = reply.getliststring(EVGui::GetCustodiansRespFields::userNames, false);
    EXPECT_TRUE(none == nullptr || none->empty()) << answer.xml;
}

// The custodians' request with each of its reads denied in turn, on a copy
// of the world each: every run answers whole, none changes a row.
TEST_F(UmdsDirectoryQueries, EachReadOfTheCustodiansDenied) {
    EVGui::GetCustodiansReq request;
    request.setint64(EVGui::GetCustodiansReqFields::custodianNumber, 1);
    WorldCopies world;
    const auto custodians = [&] {
        const XmlAnswer answer = call(kCustodians, request);
        return xmlAnswerText(answer.result, answer.xml);
    };
    const DeniedRun whole = world.run(0, custodians);
    std::string runs;
    for (int nth = 1; nth <= whole.reads; ++nth)
        runs += "read " + std::to_string(nth) + ":\n" + world.run(nth, custodians).outcome;
    EXPECT_EQ(runs, R"(read 1:
answer: xml, result -1
<EVGui_GetCustodiansReq custodianNumber="1" />
rows: none
records: none
read 2:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="720902" errorMessage="The request could not be completed." f3_6="0" f4_7="" />
rows: none
records: none
)");
}

}  // namespace umds_directory_queries_test
