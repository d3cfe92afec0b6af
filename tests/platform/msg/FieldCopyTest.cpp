/*
 * Checks copyField, which makes one field of a target message match the same field of a source.
 * Each case holds a setter that puts a value of one kind into that field, and the tests run it on
 * source, target or expected messages and then compare whole messages. The field's descriptor says
 * Int64 throughout, so the copy has to go by the value stored and not by the declared kind.
 */
#include "msg/KZGui.h"
#include "platform/msg/FkFieldCopy.h"
#include "platform/msg/FkMessageBase.h"

#include "tests/platform/msg/MessagePrinting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace field_copy_test {

// Field 5 at position 3, of whatever kind a case gives it.
constexpr FkField kField{3, 5, 0, 0, FkFieldKind::Int64};

struct Case {
    const char* kind;
    std::function<void(FkMessageBase&)> set;
};

// Built once on first use and shared by the tests. The bytes case gives its length of 3
// explicitly, since a string made from the bare literal would stop at the leading NUL and be
// empty.
const std::vector<Case>& kinds() {
    static const std::vector<Case> cases = {
        {"integer", [](FkMessageBase& m) { m.setint64(-42, 3, 5); }},
        {"text", [](FkMessageBase& m) { m.setstring("a text long enough to need its own room", 3, 5); }},
        {"password",
         [](FkMessageBase& m) {
             m.setpstringobject(FkProtectedText{"stored", 5}, 3, 5);
         }},
        {"bytes", [](FkMessageBase& m) { m.setbstring(std::string("\0\1\2", 3), 3, 5); }},
        {"message",
         [](FkMessageBase& m) {
             KZGui::GenericResp inner;
             inner.setstring(KZGui::GenericRespFields::errorMessage, "nested");
             m.setObjectAccessor(inner, 3, 5);
         }},
        {"list of messages",
         [](FkMessageBase& m) {
             KZGui::GenericResp item;
             item.setint64(KZGui::GenericRespFields::errorCode, 7);
             m.setlistobject(std::vector<KZGui::GenericResp>{item, item}, 3, 5);
         }},
        {"list of integers",
         [](FkMessageBase& m) {
             m.setlistint64({1, 2, 3}, 3, 5);
         }},
        {"list of texts",
         [](FkMessageBase& m) {
             m.setliststring({"a", "b"}, 3, 5);
         }},
    };
    return cases;
}

KZGui::GenericResp withOthers() {
    KZGui::GenericResp message;
    message.setint64(KZGui::GenericRespFields::errorCode, 1);
    message.setstring(KZGui::GenericRespFields::errorMessage, "kept");
    return message;
}

TEST(FieldCopy, EveryKindGoesAcrossWhole) {
    for (const Case& c : kinds()) {
        // Only the source carries the other two fields, so equality with expected also shows that
        // errorCode and errorMessage were not copied along.
        KZGui::GenericResp from = withOthers(), to, expected;
        c.set(from);
        c.set(expected);
        // The target already holds a text, so the cases of other kinds also replace a value of a
        // different kind.
        to.setstring("replaced", 3, 5);
        copyField(from, to, kField);
        EXPECT_EQ(to, expected) << c.kind;
        // A deep copy: the source going leaves the copy.
        from = KZGui::GenericResp();
        EXPECT_EQ(to, expected) << c.kind;
        EXPECT_EQ(to.isSet(kField), true) << c.kind;
    }
}

TEST(FieldCopy, FieldTheSourceLacksIsRemoved) {
    for (const Case& c : kinds()) {
        KZGui::GenericResp to = withOthers();
        c.set(to);
        copyField(KZGui::GenericResp(), to, kField);
        EXPECT_EQ(to, withOthers()) << c.kind;
    }
    KZGui::GenericResp untouched = withOthers();
    copyField(KZGui::GenericResp(), untouched, kField);
    EXPECT_EQ(untouched, withOthers());
}

}  // namespace field_copy_test
