// The frame every readiness table shares: the block, its splice into the
// page and the escaping of what builders insert.

#include "platform/base/HtmlText.h"
#include "reports/ReadinessBlock.h"
#include "tests/reports/ReadinessFixture.h"

#include <gtest/gtest.h>

namespace readiness_block_test {

class ReadinessBlockTest : public ReadinessFixture {};

TEST_F(ReadinessBlockTest, ABlockGoesBeforeTheFirstPageEnd) {
    const std::pair<std::string, std::string> cases[] = {
        {"", block("x") + "</HTML>"},
        {"<HTML>open", "<HTML>open" + block("x") + "</HTML>"},
        {"<HTML>a</HTML>tail</HTML>", "<HTML>a" + block("x") + "</HTML>"},
    };
    for (const auto& [page, spliced] : cases) {
        std::string text = page;
        readiness::Block block;
        block += "x";
        block.spliceInto(text);
        EXPECT_EQ(text, spliced) << page;
    }
}

TEST_F(ReadinessBlockTest, TwoBuildersInARowLeaveOnePageEnd) {
    storeClient(kDelta, "WorkFlow Check Readiness", xmlOf(result(0, "")));
    storeClient(kDelta, "Index Server Check Readiness Status", "200");
    std::string page = "<HTML><BODY>head</BODY>";
    Rpt::CheckReadinessXmlResp response;
    manager.WorkFlowSVCReadinessHTMLSummary(kDelta, page, false, response);
    manager.IndexServerConnectivitySummary(kDelta, page, false, response);
    EXPECT_EQ(page.find("</HTML>"), page.size() - 7);
    EXPECT_LT(page.find("Work Flow"), page.find("Index Server Connectivity"));
}

TEST_F(ReadinessBlockTest, StoredTextsShowAsText) {
    const std::pair<std::string, std::string> cases[] = {
        {"<script>", "&lt;script&gt;"},
        {"a & b", "a &amp; b"},
        {"say \"hi\" 'there'", "say &quot;hi&quot; &#39;there&#39;"},
        {"plain", "plain"},
    };
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(htmlText(stored), shown);
        sql("DELETE FROM APP_ClientProp");
        storeClient(kDelta, "WorkFlow Check Readiness", xmlOf(result(1, stored)));
        std::string page;
        Rpt::CheckReadinessXmlResp response;
        manager.WorkFlowSVCReadinessHTMLDetail(kDelta, page, false, response);
        EXPECT_EQ(page, block("<TR><TD>Work Flow</TD><TD>Not Ready</TD><TD><LI>" + shown + "</TD></TR>") + "</HTML>");
    }
}

}  // namespace readiness_block_test
