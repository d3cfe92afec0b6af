// The saved filters read for the console: the job controller's stream and
// the XML of one table's filters.

#include "catalogue/messages/Common.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <string>
#include <vector>

namespace filter_lists_test {

constexpr uint32_t kFilter = 15201, kNumber = 15204, kText = 15205, kFlag = 15206, kEnd = 2052;
constexpr uint32_t kFiltersReply = 15211;
constexpr uint32_t kOwner = 7, kSeesAll = 8, kWithoutRow = 9;

class FilterLists : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(7, "owner", "owner").flags(1);
        seedUser(8, "all", "all").flags(65);
        // 20,000 bytes: three chunks, the last beginning "WXYZ".
        m_long = std::string(2 * 8208, 'a') + "WXYZ" + std::string(3580, 'b');
        sql("INSERT INTO APP_JobCtrlFilter (id, name, flag, userId, number, definition) VALUES "
            "(3, 'long', 1, 7, 11, ?1), (4, 'empty', 2, 7, 0, ''), (5, 'other', 1, 8, 0, 'x'), "
            "(6, 'second', 1, 7, 0, 'y')",
            {m_long});
    }

    static LegacyAnswer jobControllerFilters(uint32_t user) {
        Envelope envelope;
        envelope.console(user);
        envelope->messageType = MessageInfo::kNoBrowserSessionType;
        return callLegacy("onMsgGetJobControllerFilters", envelope);
    }
    // The ids of the items with the length of each chunk.
    static std::vector<std::string> shape(const LegacyAnswer& answer) {
        std::vector<std::string> items;
        for (const ReplyItem& item : answer.reply.items())
            items.push_back(std::to_string(item.id) +
                            (item.id == kText ? ":" + std::to_string(item.data.size()) : std::string()));
        return items;
    }

    static XmlAnswer tableFilters(uint32_t user, int64_t flag, int64_t filterId = -1) {
        Api::GetTableFiltersRequest request;
        KzEntities::UserEntity caller;
        caller.setint64(KzEntities::UserEntityFields::id, user);
        request.getProcessinginstructioninfo(true)->setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user,
                                                                      caller);
        request.setint64(Api::GetTableFiltersRequestFields::flag, flag);
        if (filterId >= 0) {
            KzEntities::TableFilterEntity filter;
            filter.setint64(KzEntities::TableFilterEntityFields::filterId, filterId);
            request.setObjectAccessor(Api::GetTableFiltersRequestFields::filter, filter);
        }
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgGetTableFilters", request, envelope);
    }
    // Each listed filter as "id name definition-length owner".
    static std::vector<std::string> listed(const XmlAnswer& answer) {
        Api::GetTableFiltersResponse response = answer.decode<Api::GetTableFiltersResponse>();
        std::vector<std::string> filters;
        if (auto* list =
                response.getlistobject<Api::TableFilter>(Api::GetTableFiltersResponseFields::tableFilters, false))
            for (Api::TableFilter& filter : *list) {
                FkMessageBase& entity = *filter.getObjectAccessor(true, Api::TableFilterFields::filterEntity);
                filters.push_back(std::to_string(entity.getint64(KzEntities::TableFilterEntityFields::filterId)) + " " +
                                  entity.getstring(KzEntities::TableFilterEntityFields::filterName) + " " +
                                  std::to_string(filter.getstring(Api::TableFilterFields::definition).size()) + " " +
                                  std::to_string(filter.getObjectAccessor(true, Api::TableFilterFields::owner)
                                                     ->getint64(KzEntities::UserEntityFields::id)));
            }
        return filters;
    }

    std::string m_long;
};

TEST_F(FilterLists, TheJobControllerListsTheUsersFiltersOrEveryonesForASeeAllUser) {
    using Shape = std::vector<std::string>;
    const Shape longFilter = {"15201", "15204", "15206", "15205:8208", "15205:8208", "15205:3584", "2052"};
    const Shape emptyFilter = {"15201", "15204", "15206", "2052"};
    const Shape shortFilter = {"15201", "15204", "15206", "15205:1", "2052"};
    auto join = [](std::vector<Shape> parts) {
        Shape all;
        for (const Shape& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const struct {
        uint32_t user;
        Shape items;
    } cases[] = {
        {kOwner, join({longFilter, emptyFilter, shortFilter})},
        {kSeesAll, join({longFilter, emptyFilter, shortFilter, shortFilter})},
        {kWithoutRow, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        const LegacyAnswer answer = jobControllerFilters(c.user);
        ASSERT_FALSE(answer.reply.frames.empty());
        EXPECT_EQ(answer.reply.frames.front().messageType, kFiltersReply);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(shape(answer), c.items);
    }
}

// Sent with a browser session, the list needs it open: a closed one is answered nothing.
TEST_F(FilterLists, TheJobControllersListNeedsAnOpenBrowserSession) {
    seedSession(21, kOwner);
    const struct {
        uint32_t session;
        std::string answer;
    } cases[] = {
        {21, R"(answer: legacy, result 0
items type 15211 request 0x29
  15201 JobControllerFilter: \x06\x00\x00\x00second
  15204 JobControllerFilterNumber: \x00\x00\x00\x00 (0)
  15206 JobControllerFilterFlag: \x01\x00\x00\x00 (1)
  15205 JobControllerFilterText: y
  2052 End: y\x00\x00\x00 (121)
end type 15211 request 0x29
)"},
        {22, "answer: legacy, result 0\nno reply\n"},
    };
    sql("DELETE FROM APP_JobCtrlFilter WHERE id <> 6");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        Envelope envelope;
        envelope.console(kOwner, c.session);
        EXPECT_EQ(legacyAnswerText(0, callLegacy("onMsgGetJobControllerFilters", envelope).reply), c.answer);
    }
}

TEST_F(FilterLists, AFiltersItemsCarryItsIdNumbersTextAndEnd) {
    const std::vector<ReplyItem> items = jobControllerFilters(kOwner).reply.items();
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[0].data, std::string("\3\0\0\0long", 8));
    EXPECT_EQ(items[1].u32(), 11u);
    EXPECT_EQ(items[2].u32(), 1u);
    EXPECT_EQ(items[3].data + items[4].data + items[5].data, m_long);
    // The end repeats the last chunk's first four bytes, or the id without a text.
    EXPECT_EQ(items[6].id, kEnd);
    EXPECT_EQ(items[6].data, "WXYZ");
    EXPECT_EQ(items[10].id, kEnd);
    EXPECT_EQ(items[10].u32(), 4u);
    EXPECT_EQ(items[15].data, std::string("y\0\0\0", 4));
}

TEST_F(FilterLists, AnUnreadableUserRowSendsBeginAndEndOnly) {
    sql("DROP TABLE UMUsers");
    const LegacyAnswer answer = jobControllerFilters(kOwner);
    EXPECT_TRUE(answer.reply.ended());
    EXPECT_TRUE(answer.reply.items().empty());
}

TEST_F(FilterLists, TableFiltersAreTheCallersOfOneKind) {
    const struct {
        uint32_t user;
        int64_t flag, filterId;
        std::vector<std::string> filters;
    } cases[] = {
        {kOwner, 1, -1, {"3 long 20000 7", "6 second 1 7"}},
        {kOwner, 1, 0, {"3 long 20000 7", "6 second 1 7"}},
        {kOwner, 1, 6, {"6 second 1 7"}},
        {kOwner, 1, 5, {}},
        {kOwner, 2, -1, {"4 empty 0 7"}},
        {kSeesAll, 1, -1, {"5 other 1 8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.user) + " " + std::to_string(c.flag) + " " + std::to_string(c.filterId));
        EXPECT_EQ(listed(tableFilters(c.user, c.flag, c.filterId)), c.filters);
    }
}

TEST_F(FilterLists, AFailedReadAnswersTheGenericResponse) {
    sql("DROP TABLE APP_JobCtrlFilter");
    const XmlAnswer answer = tableFilters(kOwner, 1);
    const GenericFailure failure = answer.failureAs<App::GenericResp>();
    EXPECT_NE(failure.first, 0);
    EXPECT_NE(failure.second.find("APP_JobCtrlFilter"), std::string::npos) << failure.second;

    Envelope envelope;
    const XmlAnswer undecodable = callXmlText("onMsgGetTableFilters", "<Api_GetTableFiltersRequest", envelope);
    EXPECT_EQ(undecodable.failureAs<App::GenericResp>().first, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
}

TEST_F(FilterLists, AMessageLayerThatCannotStartIsLoggedAsTheDecoders) {
    Envelope envelope;
    const MessageLayerFailure failure = callWithMessageLayerFailure("onMsgGetTableFilters", envelope, true);
    EXPECT_TRUE(failure.logged("Error while Initializing XMLDecoder Object.", ""));
    EXPECT_NE(failure.answer.failureAs<App::GenericResp>().first, 0);
}

}  // namespace filter_lists_test
