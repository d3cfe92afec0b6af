#include "catalogue/messages/Common.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "reports/mail/ReportsMailHandlers.h"
#include "tests/reports/mail/MailboxFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace email_policy_associations_test {

class EmailPolicyAssociationsTest : public MailboxFixture {
protected:
    static Jov::EmailPolicyAssociation association(unsigned long subclientId, long type,
                                                   const std::vector<std::string>& guids = {},
                                                   const std::vector<std::string>& pstTasks = {}) {
        Jov::EmailPolicyAssociation policy;
        if (subclientId != 0)
            policy.getObjectAccessor<KzEntities::SubClientEntity>(true, Jov::EmailPolicyAssociationFields::subclient)
                ->setint64(KzEntities::SubClientEntityFields::subclientId, subclientId);
        auto* info =
            policy.getObjectAccessor<Jov::EmailDiscoverInfo>(true, Jov::EmailPolicyAssociationFields::discoverInfo);
        info->setint64(Jov::EmailDiscoverInfoFields::discoverType, type);
        std::vector<Jov::UserMailBoxInfo> users(guids.size());
        for (size_t i = 0; i < guids.size(); ++i)
            users[i]
                .getObjectAccessor<KzEntities::UserEntity>(true, Jov::UserMailBoxInfoFields::user)
                ->setstring(KzEntities::UserEntityFields::userGUID, guids[i]);
        if (!users.empty()) info->setlistobject(Jov::EmailDiscoverInfoFields::users, users);
        if (!pstTasks.empty())
            info->setliststring(pstTasks, Jov::EmailDiscoverInfoFields::pstTasks.pos,
                                Jov::EmailDiscoverInfoFields::pstTasks.num);
        return policy;
    }
    static std::string setText(const Jov::EmailPolicyAssociation& policy) {
        Jov::SetEmailPolicyAssociationReq request;
        request.setObjectAccessor(Jov::SetEmailPolicyAssociationReqFields::association, policy);
        std::string xml;
        EXPECT_EQ(request.serialize(xml), 0);
        return xml;
    }
    static Jov::GetEmailPolicyAssociationReq getRequest(unsigned long subclientId, long type) {
        Jov::GetEmailPolicyAssociationReq request;
        request.setObjectAccessor(Jov::GetEmailPolicyAssociationReqFields::association, association(subclientId, 1));
        request.setint64(Jov::GetEmailPolicyAssociationReqFields::discoverType, type);
        return request;
    }
    // The store's reply status.
    static GenericFailure statusOf(const std::string& xml) {
        Jov::EmailAssociationsResp reply;
        EXPECT_EQ(reply.unserialize(xml), 0) << xml;
        auto* status = reply.getObjectAccessor<Jov::GenericResp>(false, Jov::EmailAssociationsRespFields::response);
        if (!status) return {-999, "no status"};
        std::string text;
        const long code = genericResponseCode(*status, &text);
        return {code, text};
    }
    // The GUIDs, database names or PST tasks of a read answer, in order.
    static std::vector<std::string> keysOf(const XmlAnswer& answer) {
        auto reply = answer.decode<Jov::GetEmailAssociationsResp>();
        std::vector<std::string> keys;
        auto* list =
            reply.getlistobject<Jov::EmailAssociation>(Jov::GetEmailAssociationsRespFields::associations, false);
        if (!list) return keys;
        for (Jov::EmailAssociation& entry : *list) {
            if (auto* user = entry.getObjectAccessor<Jov::UserMailBoxInfo>(false, Jov::EmailAssociationFields::user))
                keys.push_back(user->getObjectAccessor<KzEntities::UserEntity>(true, Jov::UserMailBoxInfoFields::user)
                                   ->getstring(KzEntities::UserEntityFields::userGUID));
            if (entry.isSet(Jov::EmailAssociationFields::pstTask))
                keys.push_back(entry.getstring(Jov::EmailAssociationFields::pstTask));
        }
        return keys;
    }
    XmlAnswer get(unsigned long subclientId, long type) {
        Envelope envelope;
        envelope.console(kAdmin, kOpenSession);
        return callXml("onMsgGetEmailPolicyConfigurationRequest", getRequest(subclientId, type), envelope);
    }
    static std::string textOf(unsigned long message) { return EvEvent().evPrintf(message); }

    WholeApp whole;

    ReportsMailHandlers& manager = ReportsMailHandlers::of(whole.app());
};

// A plain association is stored by the store worker and read back through
// the procedure of the get request; storing again replaces it.
TEST_F(EmailPolicyAssociationsTest, APlainAssociationIsStoredAndReadBack) {
    std::string xml = setText(association(kUsersSubclient, 1, {"{guid-a}", "{guid-b}", "{guid-a}", ""}));
    EXPECT_EQ(manager.setEmailPolicyConfiguration(nullptr, xml), 0);
    EXPECT_EQ(statusOf(xml), (GenericFailure{0, ""}));
    EXPECT_EQ(keysOf(get(kUsersSubclient, 1)), (std::vector<std::string>{"{guid-a}", "{guid-b}"}));
    EXPECT_EQ(keysOf(get(kUsersSubclient, 2)), std::vector<std::string>{});

    xml = setText(association(kUsersSubclient, 1, {"{guid-c}"}));
    EXPECT_EQ(manager.setEmailPolicyConfiguration(nullptr, xml), 0);
    EXPECT_EQ(keysOf(get(kUsersSubclient, 1)), std::vector<std::string>{"{guid-c}"});
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc"), 1);
}

// A store that fails answers its status inside the reply; the worker returns
// the reply's serialisation status, 0.
TEST_F(EmailPolicyAssociationsTest, AFailingStoreAnswersItsStatusInsideTheReply) {
    struct Case {
        const char* name;
        unsigned long subclientId;
        bool dropTable;
        GenericFailure status;
    };
    const Case cases[] = {
        {"no such subclient", 99, false, {1, "The subclient 99 does not exist."}},
        {"no subclient named", 0, false, {1, "The request names no subclient."}},
        {"the procedure fails", kUsersSubclient, true, {-1, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dropTable) sql("DROP TABLE APP_EmailPolicyAssoc");
        std::string xml = setText(association(c.subclientId, 1, {"{guid-a}"}));
        EvLogCapture log;
        EXPECT_EQ(manager.setEmailPolicyConfiguration(nullptr, xml), 0);
        EXPECT_EQ(statusOf(xml), c.status);
        EXPECT_EQ(log.contains("Error. Failed to get XML string from AppEmailConfigPolicyAssocSetInfo"), c.dropTable);
    }
}

// PST tasks (type 9): stored by the PST worker, read by the get request;
// without subclient or PST data both answer 0x23000014.
TEST_F(EmailPolicyAssociationsTest, PstTasksAreStoredAndRead) {
    Jov::SetEmailPolicyAssociationReq request;
    request.setObjectAccessor(Jov::SetEmailPolicyAssociationReqFields::association,
                              association(kUsersSubclient, 9, {}, {"\\\\share\\a.pst", "\\\\share\\b.pst"}));
    std::string xml;
    EXPECT_EQ(manager.setExchangePstTasks(request, xml), 0);
    EXPECT_EQ(statusOf(xml), (GenericFailure{0, ""}));
    EXPECT_EQ(keysOf(get(kUsersSubclient, 9)), (std::vector<std::string>{"\\\\share\\a.pst", "\\\\share\\b.pst"}));

    const GenericFailure missing{static_cast<long>(Msg::RequestWithoutSubclient), textOf(Msg::RequestWithoutSubclient)};
    EXPECT_EQ(get(0, 9).failure(), missing);
    Jov::SetEmailPolicyAssociationReq withoutData;
    withoutData.setObjectAccessor(Jov::SetEmailPolicyAssociationReqFields::association,
                                  association(kUsersSubclient, 9));
    xml.clear();
    EvLogCapture log;
    EXPECT_EQ(manager.setExchangePstTasks(withoutData, xml), 0);
    XmlAnswer answer{0, xml};
    EXPECT_EQ(answer.failure(), missing);
    EXPECT_TRUE(log.contains("Missing required info in set PST call."));
}

// Another message type is answered by the procedure registered for it; a
// type without one fails.
TEST_F(EmailPolicyAssociationsTest, OtherRequestTypesGoToTheirProcedure) {
    Envelope envelope;
    envelope.console(kAdmin, kOpenSession);
    Jov::GetConfigurationPolicyReq policies;
    XmlAnswer answer = callXml("onMsgGetEmailPolicyConfigurationRequest", policies, envelope);
    EXPECT_EQ(answer.result, 0);
    answer.decode<Jov::GetConfigurationPolicyResp>();

    EvLogCapture log;
    answer = callXml("onMsgGetEmailPolicyConfigurationRequest", Jov::EmailDiscoverReq(), envelope);
    EXPECT_NE(answer.result, 0);
    EXPECT_TRUE(log.contains("Error [-1] returned on executing the stored procedure for XML."));
}

// A request of its own type that does not decode is answered as such after
// its line, and the handler returns 0.
TEST_F(EmailPolicyAssociationsTest, AnUndecodableRequestOfItsOwnTypeIsAnswered) {
    Envelope envelope;
    envelope.console(kAdmin, kOpenSession);
    EvLogCapture log;
    const XmlAnswer answer = callXmlText("onMsgGetEmailPolicyConfigurationRequest", "<Jov_GetEmailPolicyAssociationReq",
                                         envelope, {Jov::GetEmailPolicyAssociationReq().getTagID()});
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failure(),
              (GenericFailure{Msg::GUIMSG_XML_SERIAL_FAILED_ERR, textOf(Msg::GUIMSG_XML_SERIAL_FAILED_ERR)}));
    EXPECT_TRUE(log.contains("ErrorCode [" + std::to_string(FkError::MalformedXml) +
                             "] returned from Jov::GetEmailPolicyAssociationReq::unserialize."));
}

}  // namespace email_policy_associations_test
