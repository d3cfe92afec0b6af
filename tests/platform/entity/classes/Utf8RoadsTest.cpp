// The malformed UTF-8 forms on the roads that turn stored or sent texts into
// wide text: a global filer's name from the database and a message's XML.

#include "msg/KZGui.h"
#include "platform/base/Utf8Wide.h"
#include "platform/entity/classes/Adapters.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace utf8_roads_test {

constexpr wchar_t kBad = L'\xFFFD';

struct Form {
    const char* label;
    std::string bytes;
    std::wstring wide;
};

const Form kForms[] = {
    {"well formed", "caf\xC3\xA9 \xF0\x9F\x98\x80", L"caf\u00E9 \U0001F600"},
    {"overlong slash",
     "a\xE0\x80\xAF"
     "b",
     {L'a', kBad, kBad, kBad, L'b'}},
    {"overlong of two", "\xC0\xAF", {kBad, kBad}},
    {"a surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
    {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
    {"cut at the end", "ab\xE2\x82", {L'a', L'b', kBad}},
};

class Utf8Roads : public ServerDbTest {};

TEST_F(Utf8Roads, AStoredNameComesOutWithEachBadSequenceReplaced) {
    long long id = 0;
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.label);
        sql("INSERT INTO APP_GlobalFiler (id, name) VALUES (?1, ?2)", {++id, form.bytes});
        std::wstring name;
        ASSERT_EQ(AdHocInfo().getGlobalFilerNameFromId(static_cast<unsigned long>(id), name, nullptr), 0);
        EXPECT_EQ(name, form.wide);
    }
}

TEST_F(Utf8Roads, AMessagesWideTextReplacesEachBadSequence) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.label);
        KZGui::GenericResp resp;
        resp.setstring(KZGui::GenericRespFields::errorMessage, form.bytes);
        const std::wstring wide = resp.getSerializedXMLStringUnicode();
        EXPECT_NE(wide.find(L"errorMessage=\"" + form.wide + L"\""), std::wstring::npos);
    }
}

}  // namespace utf8_roads_test
