// Texts longer than a fixed-width record field, a reply's scratch buffer or
// the last-error text keep their whole characters: a cut never leaves part of
// a UTF-8 sequence behind.

#include "Db/Tbl/App_Sites.h"
#include "catalogue/items/Browse.h"
#include "db/wrappers/TableWrapper.h"
#include "framework/LegacyFrame.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbSql.h"
#include "platform/event/KZLastError.h"
#include "platform/net/EvReturnData.h"
#include "tests/support/Envelope.h"
#include "tests/support/ServerDb.h"

#include <functional>
#include <string>

namespace text_cut_test {

// `lead` followed by `count` three-byte characters.
std::string cjk(const std::string& lead, size_t count) {
    std::string text = lead;
    for (size_t i = 0; i < count; ++i) text += "\xE8\xAA\x9E";  // U+8A9E
    return text;
}

constexpr auto kOneRecord = LegacyFrame<NoRecord>::tagged("onMsgOneRecord").replies(1007);

class TextCutTest : public ServerDbTest {
protected:
    // The name of the only App_Sites row, read through the record layer.
    static std::string storedSiteName() {
        TableWrapper<App_Sites, App_Sites_t> sites("TextCutTest", nullptr);
        sites.setWhere("");
        EXPECT_EQ(sites.openCursor(), 0);
        EXPECT_EQ(sites.fetchCursor(true), 0);
        return sites.getDataPtr()->name;
    }

    // The site name as a SELECT reads it into the record's field.
    static std::string readIntoField(const std::string& name) {
        std::string error;
        EXPECT_EQ(dbExecute(nullptr, "INSERT INTO App_Sites (name, url) VALUES (?1, '')", {name}, &error), 0) << error;
        return storedSiteName();
    }

    // The site name as the record's writer copies it into the field.
    static std::string writtenFromField(const std::string& name) {
        App_Sites site(nullptr);
        kzstrcpy(site.getDataPtr()->name, name.c_str(), sizeof site.getDataPtr()->name);
        site.getDataPtr()->url = new char[1]{};
        EXPECT_EQ(site.rowInsert(), 0) << site.getErrorStr(-1);
        return storedSiteName();
    }

    // The text of a {number, text} item of a reply.
    static std::string itemRecordText(const std::string& text) {
        Envelope env;
        Reply reply = env.run([&](MessageInfo* info) {
            EvReturnData data;
            runLegacyFrame(data, kOneRecord, info, [&](LegacyCall& call, const NoRecord&) {
                return static_cast<long>(call.items().addRecord(Item::ClientEntry, 7, text));
            });
        });
        const std::vector<ReplyItem> sent = reply.items();
        return sent.empty() || sent[0].data.size() < 4 ? std::string() : sent[0].data.substr(4);
    }

    // The text of a page's text item.
    static std::string pageText(const std::string& text) {
        Envelope env;
        Reply reply = env.run([&](MessageInfo* info) {
            EvReturnData data;
            runLegacyFrame(data, kOneRecord, info, [&](LegacyCall& call, const NoRecord&) {
                return static_cast<long>(call.items().addPageText(Item::ClientDescription, text));
            });
        });
        const std::vector<ReplyItem> sent = reply.items();
        return sent.empty() ? std::string() : sent[0].data;
    }

    static std::string lastErrorText(const std::string& text) {
        KZLastError error;
        error.setText(text.c_str());
        return error.text();
    }
};

TEST_F(TextCutTest, CutsKeepWholeCharacters) {
    using Road = std::function<std::string(const std::string&)>;
    const Road read = readIntoField, written = writtenFromField, item = itemRecordText, page = pageText,
               lastError = lastErrorText;
    // The name field holds 510 bytes, an item record's text 2043, a page's
    // text 2047, the last error 3073.
    struct Case {
        const char* what;
        const Road& road;
        std::string text;
        std::string kept;
    } cases[] = {
        {"field read, at the limit", read, cjk("", 170), cjk("", 170)},
        {"field read, one byte over", read, cjk("a", 170), cjk("a", 169)},
        {"field written, at the limit", written, cjk("", 170), cjk("", 170)},
        {"field written, two bytes over", written, cjk("ab", 170), cjk("ab", 169)},
        {"item record, at the limit", item, cjk("abc", 680), cjk("abc", 680)},
        {"item record, one byte over", item, cjk("a", 681), cjk("a", 680)},
        {"page text, at the limit", page, cjk("a", 682), cjk("a", 682)},
        {"page text, two bytes over", page, cjk("ab", 682), cjk("ab", 681)},
        {"last error, at the limit", lastError, cjk("", 1024) + "a", cjk("", 1024) + "a"},
        {"last error, two bytes over", lastError, cjk("", 1025), cjk("", 1024)},
    };
    for (const Case& c : cases) {
        std::string error;
        ASSERT_EQ(dbExecute(nullptr, "DELETE FROM App_Sites", {}, &error), 0) << error;
        const std::string got = c.road(c.text);
        EXPECT_TRUE(got == c.kept) << c.what << ": " << got.size() << " bytes, not " << c.kept.size();
    }
}

}  // namespace text_cut_test
