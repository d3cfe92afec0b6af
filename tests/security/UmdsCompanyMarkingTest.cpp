#include "catalogue/messages/Common.h"
#include "msg/KZGui.h"
#include "platform/db/DBtran.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/thread/FXNamedEvent.h"
#include "security/EvAppUMDS.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>

namespace umds_company_marking_test {

// Providers: 100 the company Acme, 101 the company Globex, 102 a directory.
// Users 10 and 11 receive Acme's additional settings, 12 Globex's.
class UmdsCompanyMarking : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled, flags) VALUES "
            "(100, 'Acme', 5, 1, 1), (101, 'Globex', 5, 1, 0), (102, 'CORP', 2, 1, 0)");
        sql("INSERT INTO KzProviderRegistryUsers (providerId, userId) VALUES (100, 10), (100, 11), (101, 12)");
    }

    struct Marked {
        long result;
        long code, detailCode;
        std::string text, detailText;
    };

    static Marked mark(long long company) {
        EvAppUMDS umds;
        umds.setlocaleId(0);
        DBtran tran(false);
        std::string xml;
        Marked marked{umds.markCompanyForDelete(company, xml, &tran), 0, 0, "", ""};
        KZGui::GenericResp answer;
        EXPECT_EQ(answer.unserialize(xml), 0) << xml;
        marked.code = answer.getint64(KZGui::GenericRespFields::errorCode);
        marked.text = answer.getstring(KZGui::GenericRespFields::errorMessage);
        marked.detailCode = answer.getint64(KZGui::GenericRespFields::f3_6);
        marked.detailText = answer.getstring(KZGui::GenericRespFields::f4_7);
        return marked;
    }

    static std::string state(long long provider) {
        return std::to_string(number("SELECT flags FROM UMDSProviders WHERE id = ?1", {provider})) + "/" +
               std::to_string(number("SELECT enabled FROM UMDSProviders WHERE id = ?1", {provider}));
    }
};

// A company is marked (disabled, bit 0x02), the waiting deletion woken and
// its users taken off its additional settings; another company keeps its.
TEST_F(UmdsCompanyMarking, ACompanyIsMarkedAndTheDeletionWoken) {
    FXNamedEvent waiter("DeleteCompanyEvent", 0);
    ASSERT_TRUE(waiter.valid());
    EvLogCapture log;
    const Marked marked = mark(100);
    EXPECT_EQ(marked.result, 0);
    EXPECT_EQ(marked.code, 0);
    EXPECT_EQ(marked.text, "");
    EXPECT_EQ(marked.detailCode, 0);
    EXPECT_EQ(state(100), "3/0");
    EXPECT_EQ(waiter.WaitForSet(0), FXNamedEvent::kSignalled);
    EXPECT_TRUE(log.contains("Company [100] is marked for deletion."));
    EXPECT_EQ(number("SELECT COUNT(*) FROM KzProviderRegistryUsers WHERE providerId = 100"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM KzProviderRegistryUsers WHERE providerId = 101"), 1);
}

// Without a waiting process the company is marked all the same.
TEST_F(UmdsCompanyMarking, NoWaitingProcessStillMarks) {
    EXPECT_EQ(mark(101).code, 0);
    EXPECT_EQ(state(101), "2/0");
}

// What is no company is refused by the procedure: its code and text are
// answered, nothing is marked, no event set, no association touched.
TEST_F(UmdsCompanyMarking, WhatIsNoCompanyIsRefused) {
    FXNamedEvent waiter("DeleteCompanyEvent", 0);
    for (long long provider : {102LL, 999LL}) {
        SCOPED_TRACE(provider);
        const Marked marked = mark(provider);
        EXPECT_EQ(marked.result, 0);
        EXPECT_EQ(marked.code, 2);
        EXPECT_EQ(marked.text, "Company [" + std::to_string(provider) + "] does not exist.");
        EXPECT_EQ(waiter.WaitForSet(0), FXNamedEvent::kTimedOut);
    }
    EXPECT_EQ(state(102), "0/1");
    EXPECT_EQ(number("SELECT COUNT(*) FROM KzProviderRegistryUsers"), 3);
}

// A marking whose row cannot be read answers the read's code with the
// catalogue's text, and nothing is marked.
TEST_F(UmdsCompanyMarking, AnUnreadableMarkingAnswersTheReadsCode) {
    FailingWrite fault("UMDSProviders", 1);
    const Marked marked = mark(100);
    EXPECT_EQ(marked.result, 0);
    EXPECT_NE(marked.code, 0);
    EXPECT_EQ(marked.text, EvEvent().evPrintf(Msg::EntryNotReadOrCreated));
    EXPECT_EQ(state(100), "1/1");
    EXPECT_EQ(number("SELECT COUNT(*) FROM KzProviderRegistryUsers WHERE providerId = 100"), 2);
}

}  // namespace umds_company_marking_test
