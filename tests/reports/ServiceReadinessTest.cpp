// The workflow and MongoDB service tables, on stored results.

#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/reports/ReadinessFixture.h"
#include "tests/support/Outcome.h"

#include <gtest/gtest.h>

namespace service_readiness_test {

namespace X = Rpt::CheckReadinessXmlRespFields;
namespace S = Rpt::CheckReadinessSummaryFields;

// Stores check results for one client, lets the manager build the workflow and MongoDB tables from
// them, and compares both outputs: the HTML page, which is edited in place, and the response
// object. Results must be stored before the manager is called, because the tables are built from
// what the database holds. The page and the response are passed on from call to call, so a test
// can also show that a later call adds nothing twice. The remaining cases cover input that yields
// no table and a call that fills only the page.
class ServiceReadinessTest : public ReadinessFixture {
protected:
    // The ASSERT leaves only this helper when storing fails; the calling test carries on.
    void storeMongoDb(const std::string& text) {
        ClientProperties properties(kDelta);
        ASSERT_EQ(properties.setProperty(ApplProperty("MongoDB Check Readiness Status", ApplProperty::kText, text, 0)),
                  0);
    }
};

TEST_F(ServiceReadinessTest, WorkflowRowsGiveOneRowEachAndTheLastResultStays) {
    storeClient(kDelta, "WorkFlow Check Readiness", xmlOf(result(0, "all fine")));
    // A second store under the same name adds a row and does not replace the first, so both
    // results reach the tables. The markup characters in the text show where escaping happens.
    storeClient(kDelta, "WorkFlow Check Readiness", xmlOf(result(3, "queue <stuck> & full")));
    // These rows sit under other component numbers and hold text that is not XML. Neither may show
    // up in the tables or spoil them.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES "
        "(0, 'WorkFlow Check Readiness', 'x', 0), (5, 'WorkFlow Check Readiness', 'not xml', 0)");
    std::string summary = "<HTML><BODY>head</BODY></HTML>", detail = "<HTML>d</HTML>";
    Rpt::CheckReadinessXmlResp response;
    manager.WorkFlowSVCReadinessHTMLSummary(kDelta, summary, true, response);
    manager.WorkFlowSVCReadinessHTMLDetail(kDelta, detail, true, response);
    // The block goes in just before the closing HTML tag, after the body. A ready row has two
    // cells here and its stored text, "all fine", is not shown.
    EXPECT_EQ(summary,
              "<HTML><BODY>head</BODY>" +
                  block("<TR><TD>Work Flow</TD><TD>Ready</TD></TR>"
                        "<TR><TD>Work Flow</TD><TD>Not Ready</TD><TD><LI>queue &lt;stuck&gt; &amp; full</TD></TR>") +
                  "</HTML>");
    // On the detail page the ready row gets a third cell with a fixed sentence, again in place of
    // the stored text.
    EXPECT_EQ(detail,
              "<HTML>d" +
                  block("<TR><TD>Work Flow</TD><TD>Ready</TD><TD><LI>The check passed.</TD></TR>"
                        "<TR><TD>Work Flow</TD><TD>Not Ready</TD><TD><LI>queue &lt;stuck&gt; &amp; full</TD></TR>") +
                  "</HTML>");
    auto* summaries = response.getlistobject<Rpt::CheckReadinessSummary>(X::summaries, false);
    ASSERT_NE(summaries, nullptr);
    // Both calls were asked to fill the response, yet there are two entries for two stored
    // results, not four.
    ASSERT_EQ(summaries->size(), 2u);
    EXPECT_EQ((*summaries)[0].getint64(S::failed), 0);
    EXPECT_FALSE((*summaries)[0].isSet(S::detail));
    // The response keeps the raw text; escaping is done separately for the page and on
    // serialization.
    EXPECT_EQ((*summaries)[1].getstring(S::detail), "queue <stuck> & full");
    auto* entity = (*summaries)[1].getObjectAccessor<KzEntities::GenericEntity>(false, S::entity);
    EXPECT_EQ(entity->getint64(KzEntities::GenericEntityFields::changedEntityType), 83);
    EXPECT_EQ(entity->getstring(KzEntities::GenericEntityFields::changedEntityName), "Work Flow");
    // There is a single workflow result, and it comes from the row stored last: code 3, not 0.
    EXPECT_EQ(response.getObjectAccessor<Rpt::GenericResp>(false, X::workflowResult)
                  ->getint64(Rpt::GenericRespFields::errorCode),
              3);
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="0" status="Ready">
    <entity changedEntityType="83" changedEntityName="Work Flow" />
  </summaries>
  <summaries failed="1" status="Not Ready" detail="queue &lt;stuck&gt; &amp; full">
    <entity changedEntityType="83" changedEntityName="Work Flow" />
  </summaries>
  <workflowResult errorCode="3" errorText="queue &lt;stuck&gt; &amp; full" />
</Rpt_CheckReadinessXmlResp>
)");
}

TEST_F(ServiceReadinessTest, AMongoDbFailurePointsToTheKnowledgeBase) {
    // The link in the message is built from this setting, so it has to be in place before the
    // summary is made.
    ASSERT_EQ(KZGlobalParam().set(KNOWLEDGE_BASE_SERVER, "https://kb.test"), 0);
    storeMongoDb(xmlOf(result(7, "replica set down")));
    std::string summary = "<HTML></HTML>";
    Rpt::CheckReadinessXmlResp response;
    manager.MongoDBSVCReadinessHTMLSummary(kDelta, summary, true, response);
    const std::string sentence =
        "replica set down. For more information, see <a href = 'https://kb.test/article/63440'>KB article</a>.";
    // The sentence enters the page unescaped, since its anchor has to work as a link.
    EXPECT_EQ(summary,
              "<HTML>" + block("<TR><TD>MongoDB</TD><TD>Not Ready</TD><TD><LI>" + sentence + "</TD></TR>") + "</HTML>");
    // The record keeps the result as it was stored, with the plain text "replica set down"; only
    // the summary entry carries the sentence with the link.
    auto* records = response.getlistobject<Rpt::CheckReadinessGenericResp>(X::mongoDbResults, false);
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ((*records)[0].getint64(Rpt::CheckReadinessGenericRespFields::kind), 1);
    auto* summaries = response.getlistobject<Rpt::CheckReadinessSummary>(X::summaries, false);
    EXPECT_EQ((*summaries)[0].getstring(S::detail), sentence);
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="1" status="Not Ready" detail="replica set down. For more information, see &lt;a href = &apos;https://kb.test/article/63440&apos;&gt;KB article&lt;/a&gt;.">
    <entity changedEntityType="151" changedEntityName="MongoDB" />
  </summaries>
  <mongoDbResults kind="1">
    <result errorCode="7" errorText="replica set down" />
  </mongoDbResults>
</Rpt_CheckReadinessXmlResp>
)");
}

TEST_F(ServiceReadinessTest, NothingToShowLeavesThePageAndTheResponseAlone) {
    const struct {
        const char* what;
        std::string mongoDb;
    } cases[] = {{"no stored text", ""}, {"a text that does not decode", "<Rpt_GenericResp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case stores nothing and has to run first, because the text stored by the
        // second stays in the database.
        if (!c.mongoDb.empty()) storeMongoDb(c.mongoDb);
        // The page has no closing tag, so even a call that merely appended one would be noticed.
        // All three calls get the same page and response.
        std::string page = "<HTML>unchanged";
        Rpt::CheckReadinessXmlResp response;
        manager.MongoDBSVCReadinessHTMLSummary(kDelta, page, true, response);
        manager.MongoDBSVCReadinessHTMLDetail(kDelta, page, true, response);
        manager.WorkFlowSVCReadinessHTMLSummary(kDelta, page, true, response);
        EXPECT_EQ(page, "<HTML>unchanged");
        EXPECT_EQ(response, Rpt::CheckReadinessXmlResp());
    }
}

TEST_F(ServiceReadinessTest, WithoutFillXmlTheResponseIsUntouched) {
    storeClient(kDelta, "WorkFlow Check Readiness", xmlOf(result(1, "down")));
    std::string page;
    Rpt::CheckReadinessXmlResp response;
    manager.WorkFlowSVCReadinessHTMLSummary(kDelta, page, false, response);
    // An empty page still receives the block, followed by a closing HTML tag that was not there
    // before.
    EXPECT_EQ(page, block("<TR><TD>Work Flow</TD><TD>Not Ready</TD><TD><LI>down</TD></TR>") + "</HTML>");
    EXPECT_EQ(response, Rpt::CheckReadinessXmlResp());
}

}  // namespace service_readiness_test
