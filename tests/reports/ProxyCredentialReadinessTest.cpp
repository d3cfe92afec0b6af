// The virtual-server and OpenVMS credential tables, on stored results.

#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "tests/reports/ReadinessFixture.h"
#include "tests/support/Outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace proxy_credential_readiness_test {

namespace X = Rpt::CheckReadinessXmlRespFields;
namespace S = Rpt::CheckReadinessSummaryFields;

class ProxyCredentialReadinessTest : public ReadinessFixture {
protected:
    static Rpt::VSAProxyReadiness proxy(const std::string& client, const std::string& group,
                                        std::optional<long long> code, const std::string& text = "") {
        Rpt::VSAProxyReadiness entry;
        KzEntities::ClientEntity named;
        named.setstring(KzEntities::ClientEntityFields::clientName, client);
        entry.setObjectAccessor(Rpt::VSAProxyReadinessFields::client, named);
        KzEntities::ClientGroupEntity grouped;
        grouped.setstring(KzEntities::ClientGroupEntityFields::clientGroupName, group);
        entry.setObjectAccessor(Rpt::VSAProxyReadinessFields::clientGroup, grouped);
        if (code) entry.setObjectAccessor(Rpt::VSAProxyReadinessFields::result, result(*code, text));
        return entry;
    }
    static std::string proxies(std::vector<Rpt::VSAProxyReadiness> entries) {
        Rpt::VSAProxiesReadiness record;
        record.setlistobject(Rpt::VSAProxiesReadinessFields::proxies, entries);
        return xmlOf(record);
    }
    static const std::string& headings() {
        static const std::string text = "<TR><TH border= \"2px\" >Proxy</TH><TH border= \"2px\" >Status</TH></TR>";
        return text;
    }
};

TEST_F(ProxyCredentialReadinessTest, VirtualServerProxies) {
    storeAgent(kDelta, 106, "Cred Check Readiness",
               proxies({proxy("p1", "", -1, "negative is fine"), proxy("p2", "g<2>", 5, "bad password"),
                        proxy("p3", "g3", 7, "locked"), proxy("p4", "g4", std::nullopt)}));
    std::string summary, detail;
    Rpt::CheckReadinessXmlResp response;
    manager.VSACredReadinessHTMLSummary(kDelta, summary, true, response);
    manager.VSACredReadinessHTMLDetail(kDelta, detail, true, response);
    EXPECT_EQ(summary,
              block("<TR><TD>Virtual Server</TD><TD>Not Ready</TD><TD><LI>bad password</TD></TR>") + "</HTML>");
    EXPECT_EQ(detail, block(headings() + "<TR><TD><B>p1</B></TD><TD>The credentials were verified.</TD></TR>"
                                         "<TR><TD><B>g&lt;2&gt; \\ </B><B>p2</B></TD><TD>bad password</TD></TR>"
                                         "<TR><TD><B>g3 \\ </B><B>p3</B></TD><TD>locked</TD></TR>") +
                          "</HTML>");
    auto* summaries = response.getlistobject<Rpt::CheckReadinessSummary>(X::summaries, false);
    ASSERT_EQ(summaries->size(), 1u);
    EXPECT_EQ((*summaries)[0].getstring(S::detail), "bad password");
    EXPECT_NE(response.getObjectAccessor<Rpt::VSAProxiesReadiness>(false, X::vsaResult), nullptr);
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="1" status="Not Ready" detail="bad password">
    <entity changedEntityType="4" changedEntityName="Virtual Server" />
  </summaries>
  <vsaResult>
    <proxies>
      <client clientName="p1" />
      <clientGroup clientGroupName="" />
      <result errorCode="-1" errorText="negative is fine" />
    </proxies>
    <proxies>
      <client clientName="p2" />
      <clientGroup clientGroupName="g&lt;2&gt;" />
      <result errorCode="5" errorText="bad password" />
    </proxies>
    <proxies>
      <client clientName="p3" />
      <clientGroup clientGroupName="g3" />
      <result errorCode="7" errorText="locked" />
    </proxies>
    <proxies>
      <client clientName="p4" />
      <clientGroup clientGroupName="g4" />
    </proxies>
  </vsaResult>
</Rpt_CheckReadinessXmlResp>
)");
}

TEST_F(ProxyCredentialReadinessTest, OpenVmsProxiesFailOnAnyCodeButZero) {
    sql("UPDATE APP_Client SET simOperatingSystemId = 49 WHERE id = 5");
    storeAgent(kDelta, 38, "Cred Check Readiness",
               proxies({proxy("v1", "", 111), proxy("v2", "", 5), proxy("v3", "", -3), proxy("v4", "", 0)}));
    std::string summary, detail;
    Rpt::CheckReadinessXmlResp response;
    manager.OpenVMSReadinessHTMLSummary(kDelta, summary, true, response);
    manager.OpenVMSReadinessHTMLDetail(kDelta, detail, true, response);
    EXPECT_EQ(summary, block("<TR><TD>OpenVMS</TD><TD>Not Ready</TD><TD><LI>The proxy [<B>v1</B>] refused the "
                             "connection.</TD></TR>") +
                           "</HTML>");
    EXPECT_EQ(detail,
              block(headings() + "<TR><TD><B>v1</B></TD><TD>The proxy [<B>v1</B>] refused the connection.</TD></TR>"
                                 "<TR><TD><B>v2</B></TD><TD>The credential check through [<B>v2</B>] failed.</TD></TR>"
                                 "<TR><TD><B>v3</B></TD><TD>The credential check through [<B>v3</B>] failed.</TD></TR>"
                                 "<TR><TD><B>v4</B></TD><TD>The check passed.</TD></TR>") +
                  "</HTML>");
    EXPECT_NE(response.getObjectAccessor<Rpt::VSAProxiesReadiness>(false, X::openVmsResult), nullptr);
    EXPECT_EQ(response.getObjectAccessor<Rpt::VSAProxiesReadiness>(false, X::vsaResult), nullptr);
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="1" status="Not Ready" detail="The proxy [&lt;B&gt;v1&lt;/B&gt;] refused the connection.">
    <entity changedEntityType="4" changedEntityName="OpenVMS" />
  </summaries>
  <openVmsResult>
    <proxies>
      <client clientName="v1" />
      <clientGroup clientGroupName="" />
      <result errorCode="111" errorText="" />
    </proxies>
    <proxies>
      <client clientName="v2" />
      <clientGroup clientGroupName="" />
      <result errorCode="5" errorText="" />
    </proxies>
    <proxies>
      <client clientName="v3" />
      <clientGroup clientGroupName="" />
      <result errorCode="-3" errorText="" />
    </proxies>
    <proxies>
      <client clientName="v4" />
      <clientGroup clientGroupName="" />
      <result errorCode="0" errorText="" />
    </proxies>
  </openVmsResult>
</Rpt_CheckReadinessXmlResp>
)");
}

TEST_F(ProxyCredentialReadinessTest, ARecordWithoutProxyList) {
    Rpt::VSAProxiesReadiness whole;
    whole.setObjectAccessor(Rpt::VSAProxiesReadinessFields::result, result(4, "no proxies configured"));
    storeAgent(kDelta, 106, "Cred Check Readiness", xmlOf(whole));
    storeAgent(kDelta, 38, "Cred Check Readiness", xmlOf(whole));
    std::string virtualServer, openVms, details;
    Rpt::CheckReadinessXmlResp response;
    manager.VSACredReadinessHTMLSummary(kDelta, virtualServer, false, response);
    manager.OpenVMSReadinessHTMLSummary(kDelta, openVms, false, response);
    manager.VSACredReadinessHTMLDetail(kDelta, details, false, response);
    manager.OpenVMSReadinessHTMLDetail(kDelta, details, false, response);
    // The virtual server's row has no proxy list to show; OpenVMS always shows its status.
    EXPECT_EQ(virtualServer, "");
    EXPECT_EQ(openVms, block("<TR><TD></TD><TD>Ready</TD></TR>") + "</HTML>");
    EXPECT_EQ(details, "");
    // Beside a proxy list, the whole record's failure is a row of its own.
    storeAgent(kDelta, 106, "Cred Check Readiness", proxies({proxy("p1", "", 0)}));
    manager.VSACredReadinessHTMLDetail(kDelta, details, false, response);
    EXPECT_EQ(details, block(headings() + "<TR><TD></TD><TD>no proxies configured</TD></TR>"
                                          "<TR><TD><B>p1</B></TD><TD>The credentials were verified.</TD></TR>") +
                           "</HTML>");
}

}  // namespace proxy_credential_readiness_test
