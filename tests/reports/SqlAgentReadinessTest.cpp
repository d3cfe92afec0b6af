// The SQL Server agent's table, on stored results.

#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "tests/reports/ReadinessFixture.h"
#include "tests/support/Outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>
#include "tests/support/Seeds.h"

namespace sql_agent_readiness_test {

namespace X = Rpt::CheckReadinessXmlRespFields;

// Builds stored SQL Server agent results from short lists of error codes and checks the table the
// manager makes of them. The path runs from instance, which makes one entry with its proxies,
// through stored, which wraps entries into XML, to the database and then the manager. The stored
// XML carries only instance numbers, so the instances seeded in SetUp supply the names shown on
// the page. The last two tests cover input for which the page must stay as it was.
class SqlAgentReadinessTest : public ReadinessFixture {
protected:
    void SetUp() override {
        ReadinessFixture::SetUp();
        seedInstance(31, "SQL<A>");
        seedInstance(32, "SQLB");
    }
    static Rpt::SQLProxiesReadiness instance(long long id, std::vector<std::optional<long long>> codes) {
        Rpt::SQLProxiesReadiness entry;
        KzEntities::InstanceEntity named;
        named.setint64(KzEntities::InstanceEntityFields::instanceId, id);
        entry.setObjectAccessor(Rpt::SQLProxiesReadinessFields::instance, named);
        std::vector<Rpt::SQLProxyReadiness> proxies;
        for (const std::optional<long long>& code : codes) {
            Rpt::SQLProxyReadiness& proxy = proxies.emplace_back();
            Rpt::GenericResp outcome;
            // An empty optional leaves the error code unset, which is a different input from a
            // stored 0.
            if (code) outcome.setint64(Rpt::GenericRespFields::errorCode, *code);
            // The new proxy is already counted, so numbering starts at 1 and the text tells which
            // proxy a table row came from.
            outcome.setstring(Rpt::GenericRespFields::errorText, "proxy " + std::to_string(proxies.size()));
            proxy.setObjectAccessor(Rpt::SQLProxyReadinessFields::result, outcome);
        }
        entry.setlistobject(Rpt::SQLProxiesReadinessFields::proxies, proxies);
        return entry;
    }
    static std::string stored(std::vector<Rpt::SQLProxiesReadiness> instances) {
        Rpt::SQLAgentReadiness record;
        record.setlistobject(Rpt::SQLAgentReadinessFields::instances, instances);
        return xmlOf(record);
    }
    static std::string table(const std::string& rows) {
        return block("<TH COLSPAN=\"2\">SQL Server Agent Readiness</TH><TR><TD>Instance</TD><TD>Status</TD></TR>" +
                     rows) +
               "</HTML>";
    }
};

TEST_F(SqlAgentReadinessTest, OneRowPerInstanceOnBothPages) {
    // Of the codes 0, 3 and unset, only the 3 counts as a failure, so "proxy 2" is the only text
    // expected for instance 31.
    storeAgent(kDelta, 81, "SQL Agent Check Readiness", stored({instance(31, {0, 3, std::nullopt})}));
    storeAgent(kDelta, 81, "SQL Agent Check Readiness", stored({instance(32, {0})}));
    std::string summary, detail;
    Rpt::CheckReadinessXmlResp response;
    manager.SQLAgentReadinessHTMLSummary(kDelta, summary, true, response);
    // Copied before the next call, which works on the same response and could change the list.
    const auto first = *response.getlistobject<Rpt::SQLProxiesReadiness>(X::sqlProxies, false);
    manager.SQLAgentReadinessHTMLSummary(kDelta, detail, true, response);
    // The name "SQL<A>" must come out escaped, and an instance whose proxies all succeeded keeps
    // its row with an empty status cell.
    const std::string expected =
        table("<TR><TD>SQL&lt;A&gt;</TD><TD><LI>proxy 2</TD></TR><TR><TD>SQLB</TD><TD></TD></TR>");
    EXPECT_EQ(summary, expected);
    EXPECT_EQ(detail, expected);
    ASSERT_EQ(first.size(), 1u);
    // The repeated call leaves one entry, not two. It is instance 32, from the result stored last,
    // although the page has a row for both.
    EXPECT_EQ(*response.getlistobject<Rpt::SQLProxiesReadiness>(X::sqlProxies, false), first);
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <sqlProxies>
    <instance instanceId="32" />
    <proxies>
      <result errorCode="0" errorText="proxy 1" />
    </proxies>
  </sqlProxies>
</Rpt_CheckReadinessXmlResp>
)");
}

TEST_F(SqlAgentReadinessTest, OneUndecodableResultDropsTheTable) {
    storeAgent(kDelta, 81, "SQL Agent Check Readiness", stored({instance(31, {3})}));
    // The result stored before this one is readable and would give a row for instance 31, but one
    // broken text is enough to leave the page unchanged.
    storeAgent(kDelta, 81, "SQL Agent Check Readiness", "<broken");
    std::string page = "<HTML>kept</HTML>";
    Rpt::CheckReadinessXmlResp response;
    manager.SQLAgentReadinessHTMLSummary(kDelta, page, false, response);
    EXPECT_EQ(page, "<HTML>kept</HTML>");
}

TEST_F(SqlAgentReadinessTest, ResultsWithoutInstancesShowNothing) {
    // This record decodes but lists no instance. The page stays empty, without even the table
    // heading or a closing tag.
    storeAgent(kDelta, 81, "SQL Agent Check Readiness", stored({}));
    std::string page;
    Rpt::CheckReadinessXmlResp response;
    manager.SQLAgentReadinessHTMLSummary(kDelta, page, false, response);
    EXPECT_EQ(page, "");
}

}  // namespace sql_agent_readiness_test
