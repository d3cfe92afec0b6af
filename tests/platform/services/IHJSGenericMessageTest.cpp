#include <gtest/gtest.h>

#include "platform/msg/FkMessageTestHooks.h"
#include "platform/services/IHJSGenericMessage.h"

namespace ihjs_generic_message_test {

TEST(IHJSGenericMessage, PairAndArgumentLookups) {
    IHJSGenericMessage message;
    EXPECT_EQ(message.getSetNumber(), 103);
    EXPECT_EQ(message.getClassNumber(), 30);
    EXPECT_EQ(message.getStringArg("name"), "");

    message.addStringArg("name", "first");
    message.addStringArg("name", "second");
    message.addStringArg("other", "");
    message.addIntegerArg("count", 7);
    message.addIntegerArg("minus", -1);
    message.addIntegerArg("count", 9);

    struct TextCase {
        const char* key;
        const char* value;
    } texts[] = {{"name", "first"}, {"Name", ""}, {"other", ""}, {"missing", ""}, {"count", ""}};
    for (const TextCase& c : texts) EXPECT_EQ(message.getStringArg(c.key), c.value) << c.key;

    struct IntCase {
        const char* key;
        int64_t value;
        bool found;
    } ints[] = {{"count", 7, true}, {"minus", -1, true}, {"COUNT", -1, false}, {"name", -1, false}};
    for (const IntCase& c : ints) {
        bool found = !c.found;
        EXPECT_EQ(message.getIntegerArg(c.key, &found), c.value) << c.key;
        EXPECT_EQ(found, c.found) << c.key;
        EXPECT_EQ(message.getIntegerArg(c.key), c.value) << c.key;
    }
}

TEST(IHJSGenericPreInstallMessage, WrapsAndUnwrapsInOrder) {
    IHJSGenericMessage message;
    message.addStringArg("b", "2");
    message.addStringArg("a", "1 & <one>");
    message.addIntegerArg("n", 1LL << 40);

    IHJSGenericPreInstallMessage wrapper;
    EXPECT_EQ(wrapper.getSetNumber(), 103);
    EXPECT_EQ(wrapper.getClassNumber(), 27);
    ASSERT_TRUE(wrapper.SetMessage(message));

    IHJSGenericMessage unwrapped;
    ASSERT_TRUE(wrapper.GetMessage(unwrapped));
    EXPECT_TRUE(unwrapped == message);
    EXPECT_EQ(unwrapped.getStringArg("a"), "1 & <one>");
    EXPECT_EQ(unwrapped.getIntegerArg("n"), 1LL << 40);

    IHJSGenericPreInstallMessage copy = wrapper;
    IHJSGenericMessage fromCopy;
    ASSERT_TRUE(copy.GetMessage(fromCopy));
    EXPECT_TRUE(fromCopy == message);
}

TEST(IHJSGenericPreInstallMessage, FailedSerialisationKeepsTheText) {
    IHJSGenericMessage first;
    first.addStringArg("k", "v");
    IHJSGenericPreInstallMessage wrapper;
    ASSERT_TRUE(wrapper.SetMessage(first));

    IHJSGenericMessage second;
    second.addStringArg("k", "other");
    FkMessageTestHooks::failSerialize(true);
    bool wrapped = wrapper.SetMessage(second);
    FkMessageTestHooks::failSerialize(false);
    EXPECT_FALSE(wrapped);

    IHJSGenericMessage unwrapped;
    ASSERT_TRUE(wrapper.GetMessage(unwrapped));
    EXPECT_EQ(unwrapped.getStringArg("k"), "v");
}

TEST(IHJSGenericPreInstallMessage, TextOfAnotherClassDoesNotUnwrap) {
    IHJSGenericPreInstallMessage empty;
    IHJSGenericMessage message;
    EXPECT_FALSE(empty.GetMessage(message));

    std::string text;
    ASSERT_EQ(Farvik2::IHJFKeyValuePair().serialize(text), 0);
    IHJSGenericPreInstallMessage wrongClass;
    wrongClass.setstring(Farvik2::IHJFGenericPreInstallMessageFields::message, text);
    EXPECT_FALSE(wrongClass.GetMessage(message));
}

}  // namespace ihjs_generic_message_test
