// The Exchange and SharePoint tables, on stored results.

#include "msg/ExchangeVirtualAgent.h"
#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "msg/databrowse.h"
#include "tests/reports/ReadinessFixture.h"
#include "tests/support/Outcome.h"

#include <gtest/gtest.h>

#include <vector>

namespace exchange_share_point_readiness_test {

namespace X = Rpt::CheckReadinessXmlRespFields;
namespace S = Rpt::CheckReadinessSummaryFields;
namespace EV = ExchangeVirtualAgent;

class ExchangeSharePointReadinessTest : public ReadinessFixture {
protected:
    static EV::CheckProcess process(long long kind, bool failed, const std::string& text) {
        EV::CheckProcess check;
        check.setint64(EV::CheckProcessFields::kind, kind);
        check.setint64(EV::CheckProcessFields::failed, failed ? 1 : 0);
        check.setstring(EV::CheckProcessFields::failureText, text);
        return check;
    }
    static EV::ExchangeProxyReadiness proxy(const std::string& client, const std::string& group,
                                            const std::vector<EV::CheckProcess>* checks, const std::string& text) {
        EV::ExchangeProxyReadiness entry;
        KzEntities::ClientEntity named;
        named.setstring(KzEntities::ClientEntityFields::clientName, client);
        entry.setObjectAccessor(EV::ExchangeProxyReadinessFields::client, named);
        KzEntities::ClientGroupEntity grouped;
        grouped.setstring(KzEntities::ClientGroupEntityFields::clientGroupName, group);
        entry.setObjectAccessor(EV::ExchangeProxyReadinessFields::clientGroup, grouped);
        EV::Record47 record;
        record.setstring(EV::Record47Fields::text, text);
        if (checks) record.setlistobject(EV::Record47Fields::checks, *checks);
        entry.setObjectAccessor(EV::ExchangeProxyReadinessFields::check, record);
        return entry;
    }
    static std::string exchange(long long notFound, std::vector<EV::ExchangeProxyReadiness> proxies) {
        EV::ExchangeProxiesReadiness record;
        record.setint64(EV::ExchangeProxiesReadinessFields::notFound, notFound);
        record.setstring(EV::ExchangeProxiesReadinessFields::notFoundText, "no response");
        record.setlistobject(EV::ExchangeProxiesReadinessFields::proxies, proxies);
        return xmlOf(record);
    }
};

TEST_F(ExchangeSharePointReadinessTest, ThreeProxiesTheSecondWithoutCheckList) {
    const std::vector<EV::CheckProcess> first = {process(0, true, "no route"), process(5, true, "old"),
                                                 process(2, false, "")};
    const std::vector<EV::CheckProcess> third = {process(9, false, "")};
    storeAgent(kDelta, 137, "Cred Check Readiness",
               exchange(0, {proxy("px1", "grp", &first, ""), proxy("px2", "", nullptr, "not checked <yet>"),
                            proxy("px3", "", &third, "")}));
    std::string summary, detail;
    Rpt::CheckReadinessXmlResp response;
    manager.ExchangeConnectivityReadinessHTMLSummary(kDelta, summary, true, response);
    manager.ExchangeConnectivityReadinessHTMLDetail(kDelta, detail, true, response);
    EXPECT_EQ(summary, block("<TR><TD>Exchange</TD><TD>Not Ready</TD><TD><LI>Connectivity:no route\n"
                             "<LI>Version:old\n<LI>not checked &lt;yet&gt;</TD></TR>") +
                           "</HTML>");
    EXPECT_EQ(
        detail,
        block("<TR><TH border= \"2px\" >Proxy</TH><TH border= \"2px\" >Status</TH></TR>"
              "<TR><TD><B>grp \\ </B><B>px1</B></TD><TD>"
              "<B> check: </B>Connectivity    <B>    Result: </B>Failed    <B>       Failure: </B>no route<br><br>"
              "<B> check: </B>Version    <B>    Result: </B>Failed    <B>       Failure: </B>old<br><br>"
              "<B> check: </B>Permissions    <B>    Result: </B>Success<br><br></TD></TR>"
              "<TR><TD></TD><TD>not checked &lt;yet&gt;</TD></TR>"
              "<TR><TD><B>px3</B></TD><TD><B> check: </B>    <B>    Result: </B>Success<br><br></TD></TR>") +
            "</HTML>");
    auto* summaries = response.getlistobject<Rpt::CheckReadinessSummary>(X::summaries, false);
    ASSERT_EQ(summaries->size(), 1u);
    EXPECT_EQ((*summaries)[0].getstring(S::detail), "Connectivity:no routeVersion:oldnot checked <yet>");
    EXPECT_NE(response.getObjectAccessor<EV::ExchangeProxiesReadiness>(false, X::exchangeResult), nullptr);
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="1" status="Not Ready" detail="Connectivity:no routeVersion:oldnot checked &lt;yet&gt;">
    <entity changedEntityType="4" changedEntityName="Exchange" />
  </summaries>
  <exchangeResult notFound="0" notFoundText="no response">
    <proxies>
      <client clientName="px1" />
      <clientGroup clientGroupName="grp" />
      <check text="">
        <checks kind="0" failed="1" failureText="no route" />
        <checks kind="5" failed="1" failureText="old" />
        <checks kind="2" failed="0" failureText="" />
      </check>
    </proxies>
    <proxies>
      <client clientName="px2" />
      <clientGroup clientGroupName="" />
      <check text="not checked &lt;yet&gt;" />
    </proxies>
    <proxies>
      <client clientName="px3" />
      <clientGroup clientGroupName="" />
      <check text="">
        <checks kind="9" failed="0" failureText="" />
      </check>
    </proxies>
  </exchangeResult>
</Rpt_CheckReadinessXmlResp>
)");
}

TEST_F(ExchangeSharePointReadinessTest, NotFoundCountsAboveZeroForExchangeAndAnyNonZeroForSharePoint) {
    storeAgent(kDelta, 137, "Cred Check Readiness", exchange(-1, {}));
    Rpt::SharePointCredChkReadiness sharePoint;
    sharePoint.setint64(Rpt::SharePointCredChkReadinessFields::notFound, -1);
    sharePoint.setstring(Rpt::SharePointCredChkReadinessFields::notFoundText, "farm silent");
    storeAgent(kDelta, 78, "Cred Check Readiness", xmlOf(sharePoint));
    std::string summary;
    Rpt::CheckReadinessXmlResp response;
    manager.SharepointConnectivityReadinessHTMLSummary(kDelta, summary, true, response);
    manager.ExchangeConnectivityReadinessHTMLSummary(kDelta, summary, true, response);
    EXPECT_EQ(summary, block("<TR><TD>SharePoint</TD><TD>Not Ready</TD><TD><LI>farm silent</TD></TR>") +
                           block("<TR><TD>Exchange</TD><TD>Ready</TD></TR>") + "</HTML>");
    EXPECT_EQ(response.getlistobject<Rpt::SharePointCredChkReadiness>(X::sharePointResults, false)->size(), 1u);
    EXPECT_EQ(response.getlistobject<Rpt::CheckReadinessSummary>(X::summaries, false)->size(), 2u);
    EXPECT_EQ(response.getlistobject<Rpt::CheckReadinessSummary>(X::summaries, false)->front().getstring(S::detail),
              "farm silent")
        << "the SharePoint row carries its not-found text";
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="1" status="Not Ready" detail="farm silent">
    <entity changedEntityType="4" changedEntityName="SharePoint" />
  </summaries>
  <summaries failed="0" status="Ready">
    <entity changedEntityType="4" changedEntityName="Exchange" />
  </summaries>
  <sharePointResults notFound="-1" notFoundText="farm silent" />
  <exchangeResult notFound="-1" notFoundText="no response" proxies="" />
</Rpt_CheckReadinessXmlResp>
)");
}

// A record without proxies shows its not-found text in the detail only for a
// count above zero.
TEST_F(ExchangeSharePointReadinessTest, TheDetailShowsTheNotFoundTextForACountAboveZero) {
    for (const auto& [notFound, shown] : {std::pair{1LL, true}, std::pair{0LL, false}, std::pair{-1LL, false}}) {
        SCOPED_TRACE(notFound);
        sql("DELETE FROM APP_JOVProp WHERE attrName = 'Cred Check Readiness'");
        EV::ExchangeProxiesReadiness record;
        record.setint64(EV::ExchangeProxiesReadinessFields::notFound, notFound);
        record.setstring(EV::ExchangeProxiesReadinessFields::notFoundText, "no response");
        storeAgent(kDelta, 137, "Cred Check Readiness", xmlOf(record));
        std::string detail;
        Rpt::CheckReadinessXmlResp response;
        manager.ExchangeConnectivityReadinessHTMLDetail(kDelta, detail, true, response);
        EXPECT_EQ(detail, shown ? block("<TR><TH border= \"2px\" >Proxy</TH><TH border= \"2px\" >Status</TH></TR>"
                                        "<TR><TD></TD><TD>no response</TD></TR>") +
                                      "</HTML>"
                                : "");
    }
}

TEST_F(ExchangeSharePointReadinessTest, SharePointAccounts) {
    Rpt::SharePointCredChkReadiness record;
    databrowse::Record193 compatibility;
    std::vector<databrowse::KZSPCompatibilityItemResult> accounts(2);
    accounts[0].setstring(databrowse::KZSPCompatibilityItemResultFields::accountName, "farm\\admin");
    accounts[0].setstring(databrowse::KZSPCompatibilityItemResultFields::actionRequired, "none");
    accounts[1].setstring(databrowse::KZSPCompatibilityItemResultFields::accountName, "svc");
    accounts[1].setstring(databrowse::KZSPCompatibilityItemResultFields::actionRequired, "grant <db_owner>");
    accounts[1].setint64(databrowse::KZSPCompatibilityItemResultFields::failed, 1);
    compatibility.setlistobject(databrowse::Record193Fields::accounts, accounts);
    record.setObjectAccessor(Rpt::SharePointCredChkReadinessFields::compatibility, compatibility);
    storeAgent(kDelta, 78, "Cred Check Readiness", xmlOf(record));
    std::string summary, detail;
    Rpt::CheckReadinessXmlResp response;
    manager.SharepointConnectivityReadinessHTMLSummary(kDelta, summary, true, response);
    manager.SharepointConnectivityReadinessHTMLDetail(kDelta, detail, true, response);
    EXPECT_EQ(summary, block("<TR><TD>SharePoint</TD><TD>Not Ready</TD><TD><LI>svc:  Not Ready</TD></TR>") + "</HTML>");
    EXPECT_EQ(detail, block("<TR><TH border= \"2px\" >Account</TH><TH border= \"2px\" > Action Required</TH>"
                            "<TH border= \"2px\" >Status</TH></TR>"
                            "<TR><TD>farm\\admin</TD><TD>none</TD><TD>Success</TD></TR>"
                            "<TR><TD>svc</TD><TD>grant &lt;db_owner&gt;</TD><TD>Failed</TD></TR>") +
                          "</HTML>");
    EXPECT_EQ(response.getlistobject<Rpt::CheckReadinessSummary>(X::summaries, false)->front().getstring(S::detail),
              "svc:Not Ready\n");
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="1" status="Not Ready" detail="svc:Not Ready&#10;">
    <entity changedEntityType="4" changedEntityName="SharePoint" />
  </summaries>
  <sharePointResults>
    <compatibility>
      <accounts accountName="farm\\admin" actionRequired="none" />
      <accounts accountName="svc" failed="1" actionRequired="grant &lt;db_owner&gt;" />
    </compatibility>
  </sharePointResults>
</Rpt_CheckReadinessXmlResp>
)");
}

TEST_F(ExchangeSharePointReadinessTest, CheckKindNames) {
    const std::pair<int, std::string> cases[] = {
        {0, "Connectivity"}, {1, "Mailbox access"}, {5, "Version"}, {6, "as it was"}, {-1, "as it was"}};
    for (const auto& [kind, name] : cases) {
        char buffer[64] = "as it was";
        manager.ExchangeConnectivityGetCheckName(kind, buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), name) << kind;
    }
}

}  // namespace exchange_share_point_readiness_test
