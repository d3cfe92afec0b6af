// Class definitions for generic walks, and messages made by class key.

#include "msg/Common.h"
#include "msg/TMMsg.h"
#include "msg/VirtualServer.h"
#include "platform/msg/ClassDefinitions.h"
#include "platform/msg/XMLDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace class_definitions_test {

TEST(ClassDefinitions, FieldsComeInPositionOrderWithTheirDataTypesAndIdentifiers) {
    const VirtualServer::VMSubClientEntity entity;
    const _ClassDef* definition = XMLDecoder::GetClassDef(entity);
    // An ASSERT ends the test at once, which keeps the checks below from dereferencing a null
    // definition.
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->getClassKey(), entity.getTagID());
    struct Case {
        int position;
        const char* name;
        FieldDataType type;
        unsigned long number;
    };
    // Positions count from zero and index getField, while the number is the field's own
    // identifier: allOrAnyChildren sits at position 1 but has number 2.
    const Case cases[] = {
        {0, "children", FieldDataType::MessageList, 1},
        {1, "allOrAnyChildren", FieldDataType::Integer, 2},
        {2, "vmGuid", FieldDataType::Text, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldDef& field = definition->getField(c.position);
        EXPECT_STREQ(field.getName(), c.name);
        EXPECT_EQ(field.getDataType(), c.type);
        // The identifier holds the class key in its upper 32 bits and the field number in the
        // lower ones. The cast has to come before the shift, because shifting a 32-bit key by 32
        // is undefined, and it relies on unsigned long having 64 bits.
        EXPECT_EQ(field.getFieldId(), (static_cast<unsigned long>(entity.getTagID()) << 32) | c.number);
    }
    // The last field is reached through the count, so fields added in the middle do not upset this
    // check.
    const FieldDef& last = definition->getField(definition->getFieldCount() - 1);
    EXPECT_STREQ(last.getName(), "credentials");
    EXPECT_EQ(last.getDataType(), FieldDataType::Message);

    const _ClassDef* credentials = XMLDecoder::GetClassDef(Common::UserPassword());
    ASSERT_NE(credentials, nullptr);
    EXPECT_EQ(credentials->getField(1).getDataType(), FieldDataType::Password);
    // A set and class pair without a definition yields null, not an empty definition, so callers
    // have to test the result.
    EXPECT_EQ(XMLDecoder::GetClassDef(FkMessageBase(250, 7)), nullptr);
}

TEST(ClassDefinitions, PrimitivesAndListsByDataType) {
    struct Case {
        FieldDataType type;
        bool primitive, list;
    };
    // Message is neither primitive nor a list, so neither predicate can be replaced by the
    // negation of the other.
    const Case cases[] = {
        {FieldDataType::Integer, true, false},    {FieldDataType::Text, true, false},
        {FieldDataType::Bytes, true, false},      {FieldDataType::Password, true, false},
        {FieldDataType::Message, false, false},   {FieldDataType::MessageList, false, true},
        {FieldDataType::ScalarList, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(XMLDecoder::isPrimitive(c.type), c.primitive);
        EXPECT_EQ(XMLDecoder::isListType(c.type), c.list);
    }
}

TEST(ClassDefinitions, NestedMessagesAndListsAreReadThroughTheirFields) {
    VirtualServer::VMSubClientEntity entity;
    const _ClassDef* definition = XMLDecoder::GetClassDef(entity);
    const FieldDef& children = definition->getField(0);
    const FieldDef& credentials = definition->getField(definition->getFieldCount() - 1);
    // An unset list or nested message reads as null; the same calls return something once the
    // setters below have run.
    EXPECT_EQ(XMLDecoder::ReadFromList(entity, children), nullptr);
    EXPECT_EQ(credentials.getFieldAddrResolved(entity), nullptr);

    entity.setlistobject(VirtualServer::VMSubClientEntityFields::children,
                         std::vector<VirtualServer::VMSubClientEntity>(2));
    Common::UserPassword account;
    account.setstring(Common::UserPasswordFields::userName, "svc");
    entity.setObjectAccessor(VirtualServer::VMSubClientEntityFields::credentials, account);
    ASSERT_NE(XMLDecoder::ReadFromList(entity, children), nullptr);
    EXPECT_EQ(XMLDecoder::ReadFromList(entity, children)->size(), 2u);
    FkMessageBase* nested = credentials.getFieldAddrResolved(entity);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->getstring(Common::UserPasswordFields::userName), "svc");
    // A field of another kind resolves to nothing.
    EXPECT_EQ(definition->getField(1).getFieldAddrResolved(entity), nullptr);
}

TEST(ClassDefinitions, ConstructObjectMakesTheMessageOfTheKeyOrLeavesTheObject) {
    TMMsg::JobOption options;
    options.setObjectAccessor(TMMsg::JobOptionFields::restoreOptions, TMMsg::RestoreOption());
    const std::string text = options.getSerializedXMLString();
    struct Case {
        const char* what;
        uint32_t key;
        std::string text;
        bool made;
    };
    // Key and text have to agree: the second case pairs a known key with the text of a different
    // class and must fail just as an unknown key or unparsable text does.
    const Case cases[] = {
        {"the class's text", options.getTagID(), text, true},
        {"another class's text", Common::UserPassword().getTagID(), text, false},
        {"a key of no class", 0x7F000001, text, false},
        {"no XML", options.getTagID(), "not xml", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The object starts as a class other than the one to be made, so its tag afterwards tells
        // whether it was replaced or left alone.
        FkMessageBase object = Common::UserPassword();
        std::string error;
        const int rc = ConstructObject(c.key, c.text, object, error);
        EXPECT_EQ(rc == 0, c.made);
        EXPECT_EQ(error.empty(), c.made);
        EXPECT_EQ(object.getTagID(), c.made ? options.getTagID() : Common::UserPassword().getTagID());
        if (c.made) {
            EXPECT_EQ(object.getSerializedXMLString(), text);
        }
    }
}

}  // namespace class_definitions_test
