/*
 * Asks for the SQL Server authentication settings of a client group and checks which answer fields
 * are set, and to what. The first test stores settings for group 23, and fieldsOf turns each
 * answer into one line that the case table can compare. The other tests cover a caller without
 * access to the group and a settings table that cannot be read.
 */
#include "msg/EVGui.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mssql_authentication_test {

namespace Resp = EVGui::MSSQLAuthenticationRespFields;

class MSSQLAuthentication : public ClientGroupFixture {
protected:
    // Sets the user on the shared envelope at each call, so that an earlier caller does not carry
    // over to the next request.
    XmlAnswer get(long long groupId, unsigned long userId = 1) {
        envelope->userId = userId;
        EVGui::MSSQLAuthenticationReq request;
        request.setint64(EVGui::MSSQLAuthenticationReqFields::clientGroupId, groupId);
        return callXml("onMsgGetMSSQLAuthentication", request, envelope);
    }

    Envelope envelope;
};

// The fields of the answer, "-" for one not set.
std::string fieldsOf(const EVGui::MSSQLAuthenticationResp& response) {
    std::string text;
    // isSet keeps a 0 apart from a missing field: group 21 gives 1 0 0, group 20 gives 0 and then
    // dashes.
    for (const FkField& field : {Resp::hasSqlServerMember, Resp::overrideGlobalAuth, Resp::useWindowsAuth})
        text += (response.isSet(field) ? std::to_string(response.getint64(field)) : "-") + " ";
    return text + (response.isSet(Resp::userName) ? response.getstring(Resp::userName) : "-");
}

TEST_F(MSSQLAuthentication, AnswersWhetherAMemberRunsSqlServerAndTheStoredSettings) {
    ClientGroupAuth stored(23);
    ASSERT_EQ(stored.setMSSQLOverrideGlobalAuth(1, nullptr), 0);
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (23, 3), (23, 5)");
    ASSERT_EQ(stored.setMSSQLUserName("sqlbackup", nullptr), 0);
    ASSERT_EQ(stored.setMSSQLUserPassword("sealed-secret", nullptr), 0);
    struct Case {
        long long group;
        const char* fields;
    } cases[] = {
        {0, "- - - -"},           // no group: an empty answer
        {20, "0 - - -"},          // no SQL Server member: the settings are not read
        {21, "1 0 0 "},           // a SQL Server member, nothing stored
        {23, "1 1 0 sqlbackup"},  // the second member runs SQL Server
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        XmlAnswer answer = get(c.group);
        EXPECT_EQ(answer.result, 0) << answer.xml;
        EXPECT_EQ(fieldsOf(answer.decode<EVGui::MSSQLAuthenticationResp>()), c.fields);
        // The password is stored for group 23 but must not be part of an answer.
        EXPECT_EQ(answer.xml.find("sealed-secret"), std::string::npos);
    }
}

TEST_F(MSSQLAuthentication, AGroupOutOfTheCallersViewIsRefused) {
    XmlAnswer answer = get(21, 16);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "Security error: please refer to logs for more details."}));
}

TEST_F(MSSQLAuthentication, AnUnreadableSettingAnswersTheGroupsFailure) {
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId) VALUES (8, 21, 3956)");
    // Group 21 has a SQL Server member, so its settings are read, and without the table that read
    // fails. A group without such a member would not get that far.
    sql("DROP TABLE APP_ComponentProp");
    XmlAnswer answer = get(21);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "Failed to get SQL authentication of client group [21]."}));
}

}  // namespace mssql_authentication_test
