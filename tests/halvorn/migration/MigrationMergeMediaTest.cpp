// The media-type mapping of a migration merge: stored whole, listed in
// source order, and left as it was after a text the database refuses or a
// caller who may not manage the central server (the answer then the
// database's or the security manager's text, never empty and never the
// request).

#include "platform/crypto/Kzc.h"
#include "platform/log/EvDebug.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace migration_merge_media_test {

constexpr uint32_t kAdmin = 1, kAlice = 10;
constexpr const char* kDeclaration = "<?xml version='1.0' encoding='utf-8' ?>";
constexpr const char* kMapping =
    "<HJMMergeMedia><MediaType source=\"LTO4\" target=\"LTO6\"/><MediaType source=\"DLT\" target=\"\"/>"
    "</HJMMergeMedia>";
const std::string kMapped = std::string(kDeclaration) +
                            "<HJMMergeMediaList><MediaType source=\"DLT\" target=\"\"/><MediaType source=\"LTO4\" "
                            "target=\"LTO6\"/></HJMMergeMediaList>";

class MigrationMergeMedia : public RightsFixture {
protected:
    static XmlAnswer call(const std::string& handler, const std::string& text, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        return callXmlText(handler, text, env);
    }
    static std::string list(uint32_t user = kAdmin) { return call("onMsgGetHJMMergeMediaList", "", user).xml; }
};

TEST_F(MigrationMergeMedia, TheMappingIsStoredWholeOrNotAtAll) {
    EXPECT_EQ(list(), std::string(kDeclaration) + "<HJMMergeMediaList/>");
    EXPECT_EQ(call("onMsgSetHJMMergeMedia", kMapping).xml, "");
    const std::string mapped = list();
    EXPECT_EQ(mapped, kMapped);

    struct Case {
        const char* what;
        std::string text;
        uint32_t user;
        const char* answered;  // a part of the refusal's text
    };
    const Case refused[] = {
        {"a text that is no element", "no mapping", kAdmin, "the text is no media-type mapping"},
        {"a media type without a source", "<M><MediaType target=\"LTO6\"/></M>", kAdmin,
         "A media type of the mapping names no source media type."},
        {"a source named twice, in any case",
         "<M><MediaType source=\"AIT\" target=\"\"/><MediaType source=\"ait\" target=\"LTO6\"/></M>", kAdmin, "UNIQUE"},
        {"a caller who may not manage the central server", kMapping, kAlice, "does not have the right"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EvLogCapture log;
        const std::string answer = call("onMsgSetHJMMergeMedia", c.text, c.user).xml;
        EXPECT_NE(answer.find(c.answered), std::string::npos) << answer;
        EXPECT_TRUE(log.contains(c.answered));
        EXPECT_EQ(list(), mapped);
    }
    // Listing asks no right; an empty mapping empties it.
    EXPECT_EQ(list(kAlice), mapped);
    EXPECT_EQ(call("onMsgSetHJMMergeMedia", "<HJMMergeMedia/>").xml, "");
    EXPECT_EQ(list(), std::string(kDeclaration) + "<HJMMergeMediaList/>");
}

// A mapping that cannot be read, as the statement starts or as its rows are
// read (the second stored fails), answers the empty text, never a part of
// the list, and logs the database's text.
TEST_F(MigrationMergeMedia, AMappingThatCannotBeReadAnswersTheEmptyText) {
    ASSERT_EQ(call("onMsgSetHJMMergeMedia", kMapping).xml, "");
    const struct {
        const char* what;
        long long failingFrom;  // the rowid whose row fails
        const char* logged;
    } cases[] = {{"no table", FailingRead::kNoTable, "no such table"}, {"the second row", 2, "integer overflow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FailingRead broken("HJMMergeMediaType", c.failingFrom);
        EvLogCapture log;
        EXPECT_EQ(list(), "");
        EXPECT_TRUE(log.contains(c.logged));
    }
    EXPECT_EQ(list(), kMapped);
}

// A set whose text holds a character XML 1.0 does not allow, as bytes or by
// reference (however long its number), is refused as a text that is no
// mapping: the same answer, the same line, no row changed.
TEST_F(MigrationMergeMedia, ATextXmlCannotHoldIsRefusedAsNoMapping) {
    ASSERT_EQ(call("onMsgSetHJMMergeMedia", kMapping).xml, "");
    const std::string noMapping = call("onMsgSetHJMMergeMedia", "no mapping").xml;
    ASSERT_EQ(noMapping, "XML parsing: the text is no media-type mapping");
    const char* const sources[] = {"LTO\0014",         "LTO&#1;4",      "LTO&#0;4",  "LTO&#xD800;4",   "LTO&#xFFFE;4",
                                   "LTO&#4294967361;", "LTO&#x110000;", "LTO\xC3(4", "LTO\xEF\xBF\xBF"};
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        const std::string text =
            std::string("<HJMMergeMedia><MediaType source=\"") + source + "\" target=\"LTO6\"/></HJMMergeMedia>";
        EvLogCapture log;
        XmlAnswer answer;
        const RowChanges changes = changesBy([&] { answer = call("onMsgSetHJMMergeMedia", text); });
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, noMapping);
        EXPECT_TRUE(changes.empty()) << changes.describe();
        EXPECT_TRUE(log.contains(noMapping));
    }
    EXPECT_EQ(list(), kMapped);
}

// A mapping stored with characters XML cannot hold (written by another
// program: control characters, U+FFFF, bytes that are not UTF-8) is listed
// with U+FFFD in their place: a well-formed answer of every media type.
TEST_F(MigrationMergeMedia, TextsXmlCannotHoldAreListedWithTheReplacementCharacter) {
    const std::pair<std::string, std::string> stored[] = {
        {"LTO\0014", "LTO\0336"}, {"DLT", "\tx\xEF\xBF\xBF"}, {"AIT\xC3(", "\xE4\xB8\xAD\xFF"}};
    for (const auto& [source, target] : stored)
        sql("INSERT INTO HJMMergeMediaType (sourceMediaType, mediaType) VALUES (?1, ?2)", {source, target});
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    const std::string listed = list();
    EXPECT_EQ(listed, std::string(kDeclaration) + "<HJMMergeMediaList><MediaType source=\"AIT" + r +
                          "(\" target=\"\xE4\xB8\xAD" + r + "\"/><MediaType source=\"DLT\" target=\"&#09;x" + r +
                          "\"/><MediaType source=\"LTO" + r + "4\" target=\"LTO" + r + "6\"/></HJMMergeMediaList>");
    EXPECT_EQ(xmlFault(listed), "") << listed;
}

// Three hundred media types, in both cases, some with characters the
// document escapes and some unmapped: the list answers what it answered when
// it built a document from rows read whole (its digest).
TEST_F(MigrationMergeMedia, ASeededMappingAnswersAsBefore) {
    const char* const marks[] = {"", " & <co>", " \"q\"", "\t\u00e9", "'"};
    for (int n = 0; n < 300; ++n)
        sql("INSERT INTO HJMMergeMediaType (sourceMediaType, mediaType) VALUES (?1, ?2)",
            {(n % 2 ? "lto" : "LTO") + std::to_string(n) + marks[n % 5],
             n % 7 ? "DLT" + std::to_string(n % 11) + marks[(n + 2) % 5] : std::string()});
    const std::string listed = list();
    EXPECT_NE(listed.find("<MediaType source=\"lto299'\" target=\"DLT2 &amp; &lt;co>\"/>"), std::string::npos);
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(listed)), "3f74ebac0a90652e9338c635e8e99fa9577d5ff79d592eeb2eecd9636eec6abb");
}

}  // namespace migration_merge_media_test
