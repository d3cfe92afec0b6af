#include "platform/db/DBtran.h"
#include "platform/entity/services/AppAlert.h"
#include "platform/msg/GenericResponse.h"
#include "platform/password/KZPassword.h"
#include "tests/security/alerts/AlertFixture.h"

#include <gtest/gtest.h>

namespace alert_service_test {

namespace Detail = KZGui::AlertDetailFields;

class AlertServiceTest : public AlertFixture {
protected:
    struct Answer {
        int result;
        std::string xml;
        std::string error;
    };

    Answer call(unsigned long type, const FkMessageBase& request, unsigned long userId = 1) {
        std::string xml = request.getSerializedXMLString(true);
        AppAlert service;
        DBtran tran(true);
        const int result = service.controlALertsSystem(2, 0, userId, type, xml, &tran);
        EXPECT_EQ(tran.commitTran(), 0);
        return {result, xml, service.getErrorString()};
    }

    long long create(const KZGui::AlertDetail& detail) {
        Answer answer = call(AppAlert::kCreateRequest, createRequest(detail));
        EXPECT_EQ(answer.result, 0) << answer.error;
        KZGui::AlertCreateResp response;
        EXPECT_EQ(response.unserialize(answer.xml), 0) << answer.xml;
        return response.getint64(KZGui::AlertCreateRespFields::alertId);
    }

    KZGui::AlertDetail fetch(long long alertId) {
        Answer answer = call(AppAlert::kDetailRequest, detailRequest(alertId));
        EXPECT_EQ(answer.result, 0) << answer.error;
        KZGui::AlertDetailResp response;
        EXPECT_EQ(response.unserialize(answer.xml), 0) << answer.xml;
        return *response.getObjectAccessor<KZGui::AlertDetail>(true, KZGui::AlertDetailRespFields::detail);
    }
};

// The detail sent, with the id the service gave it.
KZGui::AlertDetail withId(KZGui::AlertDetail detail, long long id) {
    auto* item = detail.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem);
    item->getObjectAccessor<KZGui::IdName>(true, KZGui::AlertListItemFields::alert)
        ->setint64(KZGui::IdNameFields::id, id);
    return detail;
}

TEST_F(AlertServiceTest, ACreateThenAFetchGivesBackTheDetailSent) {
    const KZGui::AlertDetail sent = detail("Failed jobs");
    const long long id = create(sent);
    ASSERT_GE(id, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM NTnotificationUsers WHERE NTnotificationID = ?1", {id}), 2);
    EXPECT_EQ(number("SELECT recipientType FROM NTnotificationUsers WHERE userId = 12"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM NTnotificationNonOmbrelUsers WHERE NTnotificationID = ?1", {id}), 1);
    EXPECT_EQ(number("SELECT availCriteriaid FROM NTSelCriteria WHERE ruleId = ?1", {id}), 1);
    EXPECT_EQ(number("SELECT attrVal FROM NTnotificationProp WHERE componentNameId = ?1 AND attrName = "
                     "'App Type Filter'",
                     {id}),
              33);
    EXPECT_EQ(fetch(id).getSerializedXMLString(true), withId(sent, id).getSerializedXMLString(true));
}

TEST_F(AlertServiceTest, PasswordsAreStoredOnlyInStoredForm) {
    KZGui::AlertDetail sent = detail("Commands");
    KZGui::CmdBrowseInfo command;
    command.setpstringobject(KZGui::CmdBrowseInfoFields::password, FkProtectedText{"plain-secret", 1});
    command.setstring(KZGui::CmdBrowseInfoFields::passwordText, "plain-secret");
    sent.setlistobject(Detail::commands, std::vector<KZGui::CmdBrowseInfo>{command});
    const long long id = create(sent);
    std::vector<DbRow> rows = ::rows("SELECT detail FROM NTAlertDetailStore WHERE ruleId = ?1", {id});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asText().find("plain-secret"), std::string::npos);
    KZGui::AlertDetail stored = fetch(id);
    const auto& kept = stored.getlistobject<KZGui::CmdBrowseInfo>(Detail::commands, false)->at(0);
    const FkProtectedText& password = kept.getpstringobjectByRef(KZGui::CmdBrowseInfoFields::password);
    EXPECT_EQ(password.encryptionType, 5);
    EXPECT_TRUE(KZPassword::isStoredForm(password.value.c_str()));
    EXPECT_EQ(kept.getstring(KZGui::CmdBrowseInfoFields::passwordText), password.value);
}

TEST_F(AlertServiceTest, AModifyRewritesTheRuleAndAnswersANoticeForASharedName) {
    const long long first = create(detail("Failed jobs"));
    const long long second = create(detail("Delayed jobs"));
    struct Case {
        const char* name;
        long long code;
        const char* notice;
    };
    const Case cases[] = {
        {"Renamed jobs", 0, ""},
        {"Failed jobs", AppAlert::kChangedWithNotice,
         "The alert was changed. Another alert is also named [Failed jobs]."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KZGui::AlertDetail changed = detail(c.name, second);
        changed.setlistobject(Detail::users, std::vector<KZGui::IdIdName>{recipient(13, 1, "dave")});
        Answer answer = call(AppAlert::kModifyRequest, modifyRequest(changed));
        ASSERT_EQ(answer.result, 0) << answer.error;
        KZGui::GenericResp response;
        ASSERT_EQ(response.unserialize(answer.xml), 0);
        std::string text;
        EXPECT_EQ(genericResponseCode(response, &text), c.code);
        EXPECT_EQ(text, c.notice);
        EXPECT_EQ(fetch(second).getSerializedXMLString(true), changed.getSerializedXMLString(true));
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM NTnotificationUsers WHERE NTnotificationID = ?1", {first}), 2);
}

TEST_F(AlertServiceTest, RequestsItCannotServeFail) {
    struct Case {
        const char* what;
        unsigned long type;
        FkMessageBase request;
        unsigned long userId;
        int result;
        const char* error;
        bool answered;
    };
    const Case cases[] = {
        {"another type", 0x1234, KZGui::AlertDetailReq(), 1, 1,
         "The alert service does not serve requests of type [0x1234].", false},
        {"no rights", AppAlert::kCreateRequest, createRequest(detail("Mine")), 16, -1, "", true},
        {"no such alert", AppAlert::kModifyRequest, modifyRequest(detail("Ghost", 99)), 1, 1,
         "Alert [99] does not exist.", true},
        {"a fetch of no alert", AppAlert::kDetailRequest, detailRequest(99), 1, 1, "Alert [99] does not exist.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer answer = call(c.type, c.request, c.userId);
        EXPECT_EQ(answer.result, c.result);
        if (*c.error) {
            EXPECT_EQ(answer.error, c.error);
        }
        EXPECT_EQ(answer.xml.empty(), !c.answered) << answer.xml;
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM NTnotificationRule"), 0);
}

}  // namespace alert_service_test
