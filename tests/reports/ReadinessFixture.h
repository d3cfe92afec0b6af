#pragma once
// A small world for the readiness report:
//   user 1 admin: the administrator; user 10 vera: a role on the
//   virtual-server agent (106) of client delta only
//   central server client 2 (cs.lan)
//   client delta (5, delta.lan): agents Oracle (22), Exchange (137),
//   SharePoint (78), virtual server (106), OpenVMS (38), SQL Server (81)
//   client echo (6, echo.lan, a media server: platform 2)
//   client rac (7) with the RAC application (80, instance 40) on nodes
//   node1 (8), node2 (9) and node3 (10)
// The stored results are written as the checks store them: current property
// rows (modified 0) of the client or of its agent.

#include "msg/Rpt.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/ReportsHandlers.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <string>

class ReadinessFixture : public ServerDbTest {
protected:
    static constexpr uint32_t kAdmin = 1;
    static constexpr uint32_t kVera = 10;
    static constexpr unsigned long kDelta = 5;
    static constexpr unsigned long kEcho = 6;
    static constexpr unsigned long kRac = 7;

    void SetUp() override {
        ServerDbTest::SetUp();
        // No client machine is reached unless a test publishes a peer.
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Vera", "vera");
        sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Agent Admin', '0,2')");
        sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId) VALUES "
            "(10, 1, 2, 5, 106)");
        seedClient(2, "cs").host("cs.lan");
        seedClient(5, "delta").host("delta.lan");
        seedClient(6, "echo").host("echo.lan");
        seedClient(7, "rac").host("rac.lan");
        seedClient(8, "node1").host("node1.lan");
        seedClient(9, "node2").host("node2.lan");
        seedClient(10, "node3").host("node3.lan");
        sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (5, 1), (6, 2), (7, 1)");
        seedAgent(5, 22);
        seedAgent(5, 137);
        seedAgent(5, 78);
        seedAgent(5, 106);
        seedAgent(5, 38);
        seedAgent(5, 81);
        seedAgent(8, 22);
        seedAgent(9, 22);
        seedAgent(10, 22);
        seedSubclient(7, 80, 40, 0, "default");
        sql("INSERT INTO APP_OracleRacInstance (instaceId, clientId, name) VALUES (40, 8, 'orcl1'), (40, 9, 'orcl2'), "
            "(40, 10, 'orcl3')");
    }

    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    static std::string xmlOf(const FkMessageBase& message) {
        std::string text;
        EXPECT_EQ(message.serialize(text), 0);
        return text;
    }
    // A current result of the client's agent of `appType`.
    static void storeAgent(unsigned long client, unsigned long appType, const std::string& attribute,
                           const std::string& value) {
        sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrVal, modified) SELECT id, ?3, ?4, 0 "
            "FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2",
            {client, appType, attribute, value});
    }
    static void storeClient(unsigned long client, const std::string& attribute, const std::string& value) {
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (?1, ?2, ?3, 0)",
            {client, attribute, value});
    }
    static Rpt::GenericResp result(long long code, const std::string& text) {
        Rpt::GenericResp message;
        message.setint64(Rpt::GenericRespFields::errorCode, code);
        message.setstring(Rpt::GenericRespFields::errorText, text);
        return message;
    }

    // The block skeleton around the rows of one table.
    static std::string block(const std::string& rows) {
        return "<TABLE border=0  WIDTH=\"100%\"  HEIGHT=\"100%\" ><TR><TD ALIGN=\"middle\"><TABLE border=0  "
               "WIDTH=\"100%\"  HEIGHT=\"100%\" ><TR><TD ALIGN=\"center\" ><TABLE border=\"1px\" cellspacing=\"0\" "
               "class=\"tablestyle\">" +
               rows + "</TABLE></TD></TR></TABLE></TD></TR></TABLE>";
    }

    // A page with each table's frame (block) written as "{" and "}".
    static std::string framed(std::string page) {
        const std::string empty = block("");
        const std::string open = empty.substr(0, empty.find("</TABLE>")), close = empty.substr(open.size());
        for (size_t at; (at = page.find(open)) != std::string::npos;) page.replace(at, open.size(), "{");
        for (size_t at; (at = page.find(close)) != std::string::npos;) page.replace(at, close.size(), "}");
        return page;
    }

    WholeApp whole;

    ReportsHandlers& manager = ReportsHandlers::of(whole.app());
};
