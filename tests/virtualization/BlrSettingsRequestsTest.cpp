#include "msg/BlockReplication.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/TMMsg.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/BlrPairFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/virtualization/EachReadDenied.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace blr_settings_requests_test {

constexpr int64_t kSubclient = 1;
constexpr const char* kTaskProperty = "Virtual Server Block Level Replication Restore XML";
constexpr const char* kOptionsProperty = "Block Level Replication Recovery Options XML";

// One of the two documents: its requests' type ids and classes.
struct Document {
    const char* name;
    unsigned long setType, getType;
    int set, setClass, getClass;
    int answerSet, answerClass;  // the setter's generic answer
    const char* property;
    const char* missingText;
};

const Document kTask{"restore task",
                     0x0d86b368,
                     0x0d900ef4,
                     13,
                     863,
                     211,
                     13,
                     1,
                     kTaskProperty,
                     "Subclient Block level replication XML is not set"};
const Document kOptions{"recovery options",
                        0x758be18a,
                        0x75bf187e,
                        117,
                        6,
                        11,
                        30,
                        1595,
                        kOptionsProperty,
                        "Subclient Block level replication restore options XML is not set"};

class BlrSettingsRequestsTest : public BlrPairFixture {
protected:
    static XmlAnswer call(const Document& d, bool setter, std::optional<int64_t> subclient,
                          const std::optional<std::string>& text = std::nullopt, uint32_t user = kAdmin) {
        FkMessageBase request(d.set, setter ? d.setClass : d.getClass);
        if (subclient) request.setint64(*subclient, 1, 1, 0, 0);
        if (text) request.setstring(*text, 2, 2, 0, 0);
        Envelope env;
        caller(env, user);
        return callXml("onMsgVirtualServer", request, env, {setter ? d.setType : d.getType});
    }
    static GenericFailure set(const Document& d, std::optional<int64_t> subclient,
                              const std::optional<std::string>& text, uint32_t user = kAdmin) {
        const XmlAnswer answer = call(d, true, subclient, text, user);
        FkMessageBase response(d.answerSet, d.answerClass);
        EXPECT_EQ(response.unserialize(answer.xml), 0) << answer.xml;
        std::string message;
        const long code = genericResponseCode(response, &message);
        return {code, message};
    }
    static std::string stored(const Document& d) {
        int error = 0;
        Subclient subclient(kSubclient);
        subclient.lookup();
        return subclient.getProperty(d.property, error);
    }
};

TEST_F(BlrSettingsRequestsTest, ASetterChecksItsFieldsInOrderAndWritesOnlyAChange) {
    seedUser(11, "Bob", "bob");
    for (const Document* d : {&kTask, &kOptions}) {
        SCOPED_TRACE(d->name);
        const struct {
            const char* name;
            std::optional<int64_t> subclient;
            std::optional<std::string> text;
            uint32_t user;
            std::string answer;  // empty: the refusal's text, not checked
        } refusals[] = {
            {"no subclient id", std::nullopt, "<a/>", kAdmin, "Subclient ID is not set"},
            {"-5 without a document", -5, std::nullopt, kAdmin, d->missingText},
            {"-5 with a document", -5, "<a/>", kAdmin, "Subclient id is invalid"},
            {"unknown subclient", 999, "<a/>", kAdmin, "Subclient id is invalid"},
            {"no right on the subclient", kSubclient, "<a/>", 11, ""},
        };
        for (const auto& c : refusals) {
            const GenericFailure answer = set(*d, c.subclient, c.text, c.user);
            EXPECT_EQ(answer.first, 1) << c.name;
            if (c.answer.empty())
                EXPECT_NE(answer.second, "") << c.name;
            else
                EXPECT_EQ(answer.second, c.answer) << c.name;
            EXPECT_EQ(stored(*d), "") << c.name;
        }
        EXPECT_EQ(set(*d, kSubclient, "<a/>"), (GenericFailure{0, ""}));
        EXPECT_EQ(stored(*d), "<a/>") << "stored unchecked";
    }
    sql("CREATE TRIGGER refuse_writes BEFORE INSERT ON APP_SubClientProp BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (const Document* d : {&kTask, &kOptions}) {
        SCOPED_TRACE(d->name);
        EXPECT_EQ(set(*d, kSubclient, "<a/>"), (GenericFailure{0, ""})) << "the same bytes are not written";
        EXPECT_EQ(set(*d, kSubclient, "<a />"), (GenericFailure{1, "Could not save Content for the subclient."}));
        EXPECT_EQ(stored(*d), "<a/>");
    }
}

TEST_F(BlrSettingsRequestsTest, AGetterAnswersTheStoredDocumentOnceItDecodes) {
    const std::string task = replicationTask({{"aaaaaaaa-0000-0000-0000-000000000042", "web01"}});
    const std::string options = "<BlockReplication_BLRRecoveryOptions   recoveryType=\"4\" />";
    const struct {
        const char* name;
        const Document& document;
        std::optional<int64_t> subclient;
        const char* propertyName;  // null: nothing stored
        std::string value;
        int64_t code;
        bool answered;        // the document is in the answer
        const char* failure;  // the answer's text when the code is not 0
    } cases[] = {
        {"task: no subclient id", kTask, std::nullopt, kTaskProperty, task, 0, false, ""},
        {"options: subclient 0", kOptions, 0, kOptionsProperty, options, 0, false, ""},
        {"task: unknown subclient", kTask, 999, nullptr, "", 0, false, ""},
        {"options: nothing stored", kOptions, kSubclient, nullptr, "", 0, false, ""},
        {"task: the name in another case", kTask, kSubclient, "virtual server block level replication restore xml",
         task, 0, false, ""},
        {"task: stored", kTask, kSubclient, kTaskProperty, task, 0, true, ""},
        {"options: stored", kOptions, kSubclient, kOptionsProperty, options, 0, true, ""},
        {"task: does not decode", kTask, kSubclient, kTaskProperty, "<TMMsg_TaskInfo", 1, false,
         "XML Message unserialization failed."},
        {"options: does not decode", kOptions, kSubclient, kOptionsProperty, "not xml", 1, false,
         "XML Message unserialization failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_SubClientProp");
        if (c.propertyName)
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (1, ?1, 1, ?2, 0, 0)",
                {std::string(c.propertyName), c.value});
        const XmlAnswer answer = call(c.document, false, c.subclient);
        if (c.code != 0) {
            EXPECT_EQ(answer.failure(), (GenericFailure{c.code, c.failure}));
            continue;
        }
        if (&c.document == &kTask) {
            auto response = answer.decode<TMMsg::GetTaskDetailResp>();
            ASSERT_EQ(response.isSet(TMMsg::GetTaskDetailRespFields::taskInfo), c.answered) << answer.xml;
            if (!c.answered) continue;
            auto* decoded =
                response.getObjectAccessor<TMMsg::TaskInfo>(false, TMMsg::GetTaskDetailRespFields::taskInfo);
            EXPECT_EQ(decoded->getlistobject<TMMsg::SubTaskInfo>(TMMsg::TaskInfoFields::subTasks, true)->size(), 1u);
        } else {
            const auto response = answer.decode<BlockReplication::GetBLRRecoveryOptionsXMLRsp>();
            EXPECT_EQ(response.getstring(BlockReplication::GetBLRRecoveryOptionsXMLRspFields::recoveryOptionsXml),
                      c.answered ? options : "")
                << "byte for byte";
        }
    }
}

// The stored options read and set again with each of their reads denied in
// turn, each run from the same rows: the outcome of each, whole.
TEST_F(BlrSettingsRequestsTest, EachDeniedReadAnswersItsOutcomeWhole) {
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES (1, "
        "?1, "
        "1, '<BlockReplication_BLRRecoveryOptions recoveryType=\"4\" />', 0, 0)",
        {std::string(kOptionsProperty)});
    const SavedRows saved;
    const auto get = [] {
        const XmlAnswer answer = call(kOptions, false, kSubclient);
        return xmlAnswerText(answer.result, answer.xml);
    };
    const auto set = [] {
        const XmlAnswer answer =
            call(kOptions, true, kSubclient, "<BlockReplication_BLRRecoveryOptions recoveryType=\"1\" />");
        return xmlAnswerText(answer.result, answer.xml);
    };
    // The subclient or its settings not read: the answer holds no document.
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(get),
                                     {
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_GetBLRRecoveryOptionsXMLRsp />
rows: none
records: none
)o"},
                                     {0, 0});
    // The stored text not read counts as another; the subclient not read, the rights not
    // checked or the write's own read refused answer their failure and keep nothing.
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(set, [&] { saved.restore(); }),
                                     {
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=1 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<BlockReplication_BLRRecoveryOptions recoveryType="1" /> created=<time> modified=0 hjpId=0
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="Subclient id is invalid" />
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="Could not save Content for the subclient." />
rows: none
records: none
)o"},
                                     {0, 0, 1, 1, 2, 0, 0, 3});
}

}  // namespace blr_settings_requests_test
