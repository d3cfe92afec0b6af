// A list written item by item gives the text of the whole message.

#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/FkXmlListWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xml_list_writer_test {

namespace R = Api::GetOperationWindowRespFields;
namespace W = Api::OperationWindowFields;

Api::OperationWindow window(int64_t id, const std::string& name) {
    Api::OperationWindow w;
    w.setint64(W::ruleId, id);
    w.setstring(W::name, name);
    Api::DayAndTime interval;
    interval.setint64(Api::DayAndTimeFields::startTime, id * 60);
    w.getlistobject<Api::DayAndTime>(W::intervals, true)->push_back(interval);
    return w;
}

// The response around the list: its header before it, its generic response
// after, an undefined number that is an attribute.
Api::GetOperationWindowResp around(bool header, bool generic, bool number) {
    Api::GetOperationWindowResp resp;
    if (generic) {
        resp.getObjectAccessor<Api::GenericResp>(true, R::response)->setint64(Api::GenericRespFields::errorCode, 3);
        resp.getObjectAccessor<Api::GenericResp>(true, R::response)
            ->setstring(Api::GenericRespFields::errorString, "a <b> & \"c\"");
    }
    if (number) resp.setint64(77, 9, 9);
    if (header)
        resp.getProcessinginstructioninfo(true)
            ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, 5);
    return resp;
}

TEST(XmlListWriter, WritesTheTextOfTheWholeMessage) {
    KzEntities::GenericEntity stranger;
    stranger.setint64(KzEntities::GenericEntityFields::clientId, 4);
    const std::vector<FkMessageBase> some = {window(1, "one"), window(2, "two & <three>")};
    const std::vector<FkMessageBase> mixed = {window(1, "one"), stranger, window(3, "")};
    const struct {
        const char* what;
        std::vector<FkMessageBase> items;
        bool listSet, header, generic, number;
    } cases[] = {
        {"no item, the list unset", {}, false, false, true, false},
        {"no item, the list set", {}, true, true, true, true},
        {"items alone", some, false, false, false, false},
        {"items between the header and the response", some, false, true, true, false},
        {"items with an attribute after them", some, true, false, true, true},
        {"an item of another class", mixed, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Api::GetOperationWindowResp resp = around(c.header, c.generic, c.number);
        if (c.listSet) resp.getlistobject<Api::OperationWindow>(R::windows, true);
        Api::GetOperationWindowResp whole = resp;
        if (!c.items.empty()) whole.setlistobject(c.items, R::windows.pos, R::windows.num);
        std::string expected;
        ASSERT_EQ(whole.serialize(expected), 0);

        FkXmlListWriter list(R::windows);
        for (const FkMessageBase& item : c.items) ASSERT_EQ(list.add(item), 0);
        EXPECT_EQ(list.count(), c.items.size());
        std::string out = "earlier";
        ASSERT_EQ(list.finish(resp, out), 0);
        EXPECT_EQ(out, expected);
    }
}

TEST(XmlListWriter, ClearedItemsAreNotWritten) {
    FkXmlListWriter list(R::windows);
    ASSERT_EQ(list.add(window(1, "dropped")), 0);
    list.clear();
    ASSERT_EQ(list.add(window(2, "kept")), 0);
    std::string out;
    ASSERT_EQ(list.finish(Api::GetOperationWindowResp(), out), 0);
    Api::GetOperationWindowResp whole;
    whole.setlistobject(std::vector<Api::OperationWindow>{window(2, "kept")}, R::windows.pos, R::windows.num);
    EXPECT_EQ(out, whole.getSerializedXMLString());
}

TEST(XmlListWriter, AFailedEncodingLeavesTheAnswerAsItWas) {
    const FkMessageBase unknown(9999, 9999);
    const Api::OperationWindow one = window(1, "one");
    const Api::GetOperationWindowResp response;
    const Api::GenericResp other;
    const struct {
        const char* what;
        bool failAdd, failFinish;
        FkField field;
        const FkMessageBase& item;
        const FkMessageBase& message;
        int rc;
    } cases[] = {
        {"encoding fails while adding", true, false, R::windows, one, response, FkError::SerializeFailed},
        {"encoding fails at the end", false, true, R::windows, one, response, FkError::SerializeFailed},
        {"a field that is not a list of messages", false, false, R::response, one, response, FkError::UnknownClass},
        {"an item of a class no set defines", false, false, R::windows, unknown, response, FkError::UnknownClass},
        {"a message of a class no set defines", false, false, R::windows, one, unknown, FkError::UnknownClass},
        {"a message of another class than the list's", false, false, R::windows, one, other, FkError::UnknownClass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FkXmlListWriter list(c.field);
        FkMessageTestHooks::failSerialize(c.failAdd);
        list.add(c.item);
        FkMessageTestHooks::failSerialize(c.failFinish);
        std::string out = "kept";
        EXPECT_EQ(list.finish(c.message, out), c.rc);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(out, "kept");
    }
}

}  // namespace xml_list_writer_test
