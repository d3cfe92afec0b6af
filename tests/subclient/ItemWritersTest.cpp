#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Halvorn.h"
#include "platform/event/EvEvent.h"
#include "subclient/ItemWriters.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace item_writers_test {

constexpr uint32_t kOn = Msg::WebServerNameChanged, kOff = Msg::WebServerInstallLocationChanged,
                   kChanged = Msg::BooksOnlineAliasChanged;

using NumberSetting = CompareAndSet<SettingKind::Number, Subclient, int>;
using IntegerFlag = CompareAndSet<SettingKind::IntegerFlag, Subclient, int>;
using Flag = CompareAndSet<SettingKind::Flag, Subclient, bool>;
using NormalisedFlag = CompareAndSet<SettingKind::NormalisedFlag, Subclient, bool>;
using WideFlag = CompareAndSet<SettingKind::WideFlag, Subclient, std::size_t>;
using WideNumberFlag = CompareAndSet<SettingKind::WideNumberFlag, Subclient, std::size_t>;
using TextSetting = CompareAndSet<SettingKind::Text, Subclient, std::string>;

const NumberSetting kStreams{requestSubclient, &Subclient::getNumStreams, &Subclient::setNumStreams, {kChanged}};
const IntegerFlag kStreamsAsFlag{requestSubclient, &Subclient::getNumStreams, &Subclient::setNumStreams, {kOn, kOff}};
const Flag kCustom{
    requestSubclient, &Subclient::getiSeriesSCCustomFlag, &Subclient::setiSeriesSCCustomFlag, {kOn, kOff}};
const NormalisedFlag kCustomNormalised{
    requestSubclient, &Subclient::getiSeriesSCCustomFlag, &Subclient::setiSeriesSCCustomFlag, {kOn, kOff}};
const NormalisedFlag kCustomQuiet{
    requestSubclient, &Subclient::getiSeriesSCCustomFlag, &Subclient::setiSeriesSCCustomFlag, {kOn, kOff, false}};
const WideFlag kWaitAsFlag{
    requestSubclient, &Subclient::getiSeriesSaveActiveWaitTime, &Subclient::setiSeriesSaveActiveWaitTime, {kOn, kOff}};
const WideNumberFlag kWaitAsNumberFlag{
    requestSubclient, &Subclient::getiSeriesSaveActiveWaitTime, &Subclient::setiSeriesSaveActiveWaitTime, {kOn, kOff}};
const TextSetting kRelease{
    requestSubclient, &Subclient::getiSeriesBackupTargetRelease, &Subclient::setiSeriesBackupTargetRelease, {kChanged}};
const SetOnly<Subclient, std::string> kReleaseUnread{requestSubclient, &Subclient::setiSeriesBackupTargetRelease,
                                                     ITEM_RETURNED_FROM(setiSeriesBackupTargetRelease)};
const TextSetting kReleaseUntested{requestSubclient,
                                   &Subclient::getiSeriesBackupTargetRelease,
                                   &Subclient::setiSeriesBackupTargetRelease,
                                   {kChanged},
                                   {}};
const TextSetting kReleaseTested{requestSubclient,
                                 &Subclient::getiSeriesBackupTargetRelease,
                                 &Subclient::setiSeriesBackupTargetRelease,
                                 {kChanged},
                                 {nullptr, ITEM_RETURNED_FROM(setiSeriesBackupTargetRelease)}};

// The stream count through the file-system slot, for one agent type only.
using SlotNumber = CompareAndSet<SettingKind::Number, SubclientConf, int>;
const SlotNumber kSlotStreams{
    agentSlot<SubclientConf>, &SubclientConf::getNumStreams, &SubclientConf::setNumStreams, {kChanged}};
const SlotNumber kOracleOnlyStreams{agentSlot<SubclientConf>,
                                    &SubclientConf::getNumStreams,
                                    &SubclientConf::setNumStreams,
                                    {kChanged},
                                    {},
                                    [](const SubclientEdit& edit) { return edit.sc.m_appType == 22; }};

class ItemWritersTest : public SubclientEditFixture {
protected:
    struct Applied {
        ItemEnd end;
        std::vector<std::string> alert;  // the comment id, then its arguments
        size_t auditParams;
    };

    // Applies `writer` with an item holding `value` to "docs", or to a request
    // that names no subclient.
    Applied apply(const ItemWriter& writer, const std::string& value, bool resolved = true) {
        EvSubClient sc;
        if (resolved) {
            AppIdInfo info;
            info.halvornId = 2;
            info.subclientId = docs;
            sc.m_appId.setAppIdInfo(info);
            EXPECT_EQ(sc.m_appId.getApplicationId(), 0);
            sc.m_appType = kFileSystem;
            EXPECT_TRUE(sc.initSubclientConfByApptype(kFileSystem, kWeekly));
        }
        Envelope env;
        EvEvent event;
        SubclientEdit edit(sc, &env.info(), event);
        std::memcpy(sc.m_itemBuffer.data(), value.data(), value.size());
        edit.itemLength = static_cast<unsigned>(value.size());
        Applied applied{writer.apply(edit), {}, sc.m_audit.params().size()};
        for (const AlertEventMsg& entry : sc.m_alert.getEventMsgList())
            applied.alert.push_back(entry.m_argumentType == AlertEventMsg::kCommentStart
                                        ? std::to_string(entry.m_commentMessageId)
                                        : entry.m_text);
        return applied;
    }
    static std::string word(uint32_t number) { return std::string(reinterpret_cast<const char*>(&number), 4); }
};

TEST_F(ItemWritersTest, EachKindComparesPassesAndRecordsAsItSays) {
    struct Case {
        const char* what;
        const ItemWriter& writer;
        const char* property;
        const char* storedBefore;  // "" leaves it unset
        std::string item;
        const char* storedAfter;
        std::vector<std::string> alert;  // empty: nothing recorded
    };
    const std::string on = std::to_string(kOn), off = std::to_string(kOff), changed = std::to_string(kChanged);
    const Case cases[] = {
        {"N: a new number, old and new", kStreams, "Number Of Streams", "3", word(5), "5", {changed, "3", "5"}},
        {"N: the same number", kStreams, "Number Of Streams", "3", word(3), "3", {}},
        {"N: a short item is zero-padded",
         kStreams,
         "Number Of Streams",
         "3",
         std::string("\x01", 1),
         "1",
         {changed, "3", "1"}},
        {"FI: passed unchanged", kStreamsAsFlag, "Number Of Streams", "1", word(2), "2", {on, "0"}},
        {"FI: 0 is off", kStreamsAsFlag, "Number Of Streams", "2", word(0), "0", {off, "0"}},
        {"F: 2 over on is a change", kCustom, "iSeriesSCCustomFlag", "1", word(2), "1", {on, "0"}},
        {"F: 1 over on is none", kCustom, "iSeriesSCCustomFlag", "1", word(1), "1", {}},
        {"FN: 2 over on is none", kCustomNormalised, "iSeriesSCCustomFlag", "1", word(2), "1", {}},
        {"FN: 0 over on records off", kCustomNormalised, "iSeriesSCCustomFlag", "1", word(0), "0", {off, "0"}},
        {"FN without the alert's 0", kCustomQuiet, "iSeriesSCCustomFlag", "", word(7), "1", {on}},
        {"FL: the setter gets 1", kWaitAsFlag, "iSeriesSaveActiveWaitTime", "1", word(9), "1", {on, "0"}},
        {"L: the setter gets the number", kWaitAsNumberFlag, "iSeriesSaveActiveWaitTime", "1", word(9), "9", {on, "0"}},
        {"L: 0 records off", kWaitAsNumberFlag, "iSeriesSaveActiveWaitTime", "9", word(0), "0", {off, "0"}},
        {"T: texts byte-wise",
         kRelease,
         "iSeriesBackupTargetRelease",
         "V7R3M0",
         std::string("V7R4M0\0", 7),
         "V7R4M0",
         {changed, "V7R3M0", "V7R4M0"}},
        {"T: the same text",
         kRelease,
         "iSeriesBackupTargetRelease",
         "V7R3M0",
         std::string("V7R3M0\0", 7),
         "V7R3M0",
         {}},
        {"set-only: written unread, no record",
         kReleaseUnread,
         "iSeriesBackupTargetRelease",
         "V7R3M0",
         std::string("V7R3M0\0", 7),
         "V7R3M0",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM APP_SubClientProp");
        if (*c.storedBefore)
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, created, modified) VALUES (?1, "
                "?2, ?3, 1, 0)",
                {docs, c.property, c.storedBefore});
        const long long writesBefore = number("SELECT COUNT(*) FROM APP_SubClientProp");
        const Applied applied = apply(c.writer, c.item);
        EXPECT_EQ(applied.end, ItemEnd::Next);
        EXPECT_EQ(property(docs, c.property), c.storedAfter);
        EXPECT_EQ(applied.alert, c.alert);
        EXPECT_EQ(applied.auditParams, c.alert.empty() ? 0u : 1u);
        if (c.alert.empty() && &c.writer != &kReleaseUnread) {
            EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp"), writesBefore) << "no write without a change";
        }
    }
}

// A setter that fails takes the failure exit whether or not its row names a
// line for it, and nothing is recorded.
TEST_F(ItemWritersTest, AFailingSetterAlwaysFailsItsItem) {
    sql("CREATE TRIGGER refuse_release BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName = "
        "'iSeriesBackupTargetRelease' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::string item("V7R4M0\0", 7);
    for (const ItemWriter* writer :
         {static_cast<const ItemWriter*>(&kReleaseTested), static_cast<const ItemWriter*>(&kReleaseUnread),
          static_cast<const ItemWriter*>(&kReleaseUntested)}) {
        const Applied applied = apply(*writer, item);
        EXPECT_EQ(applied.end, ItemEnd::Fail);
        EXPECT_TRUE(applied.alert.empty());
        EXPECT_EQ(applied.auditParams, 0u);
    }
    EXPECT_EQ(property(docs, "iSeriesBackupTargetRelease"), "");
}

TEST_F(ItemWritersTest, AnISeriesGetterThatFailsEndsTheWalkBeforeAnyWrite) {
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, created, modified) VALUES (?1, "
        "'iSeriesSaveActiveWaitTime', 'soon', 1, 0)",
        {docs});
    const EditorItem* row = findEditorItem(itemId(Item::ISeriesSaveActiveWaitTime));
    ASSERT_NE(row, nullptr);
    const Applied applied = apply(*row->writer, word(120));
    EXPECT_EQ(applied.end, ItemEnd::Fail);
    EXPECT_EQ(property(docs, "iSeriesSaveActiveWaitTime"), "soon");
    EXPECT_TRUE(applied.alert.empty());
}

TEST_F(ItemWritersTest, ARowFindsItsEntityInTheAgentsSlotUnderItsCondition) {
    EXPECT_TRUE(apply(kOracleOnlyStreams, word(6)).alert.empty());
    EXPECT_EQ(property(docs, "Number Of Streams"), "") << "not an Oracle subclient";
    const std::vector<std::string> recorded = {std::to_string(kChanged), "1", "6"};
    EXPECT_EQ(apply(kSlotStreams, word(6)).alert, recorded);
    EXPECT_EQ(property(docs, "Number Of Streams"), "6");
}

TEST_F(ItemWritersTest, AnItemWithoutItsEntityIsSkipped) {
    const Applied applied = apply(kStreams, word(5), false);
    EXPECT_EQ(applied.end, ItemEnd::Next);
    EXPECT_TRUE(applied.alert.empty());
}

}  // namespace item_writers_test
