// The smart-group rule editor's lists: the comparison table, the properties
// and the values of a property with a fixed set.

#include "msg/App.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/WellFormedXml.h"
#include "topology/SmartGroupFilters.h"

#include <set>
#include <string>
#include <vector>

namespace smart_group_rule_editor_test {

class SmartGroupRuleEditor : public ClientGroupFixture {
protected:
    static XmlAnswer ask(const std::string& handler, const std::string& text) {
        Envelope env;
        env->userId = 1;
        return callXmlText(handler, text, env);
    }
};

TEST_F(SmartGroupRuleEditor, TheFilterTableIsTheSameForEveryone) {
    XmlAnswer answer = ask("onMsgSCGFiltersReq", "not even XML");
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<App::SCGFiltersResp>();
    const auto& filters = *response.getlistobject<App::SCGFilter>(App::SCGFiltersRespFields::filters, true);
    ASSERT_EQ(filters.size(), 32u);
    std::set<int64_t> types, labels;
    for (const App::SCGFilter& filter : filters) {
        EXPECT_EQ(filter.getint64(App::SCGFilterFields::value), filter.getint64(App::SCGFilterFields::label));
        types.insert(filter.getint64(App::SCGFilterFields::propType));
        labels.insert(filter.getint64(App::SCGFilterFields::label));
    }
    EXPECT_EQ(types.count(5), 0u);
    EXPECT_EQ(labels.count(107), 0u);
    EXPECT_EQ(filters[17].getint64(App::SCGFilterFields::label), 111);
    EXPECT_EQ(filters[17].getint64(App::SCGFilterFields::propType), 3);
    EXPECT_EQ(filters[31].getint64(App::SCGFilterFields::label), 13);
    EXPECT_EQ(filters[31].getint64(App::SCGFilterFields::propType), 10);
    std::vector<App::SCGFilter> own;
    AppendFilter(own, 7, static_cast<App::SCGFilterLabel>(100), static_cast<App::SCGPropType>(4));
    EXPECT_EQ(own[0].getint64(App::SCGFilterFields::value), 7);
}

TEST_F(SmartGroupRuleEditor, PropertiesAndTheirValuesComeFromTheCatalogue) {
    XmlAnswer properties = ask("onMsgSCGPropListReq", "<App_SCGPropListReq anything=\"1\"/>");
    EXPECT_EQ(properties.result, 0);
    auto list = properties.decode<App::SCGPropListResp>();
    EXPECT_EQ(list.getlistobject<App::SCGProperty>(App::SCGPropListRespFields::properties, true)->size(), 8u);
    struct Case {
        const char* property;
        std::string answer;
    };
    const Case cases[] = {
        {"3",
         "<?xml version='1.0' encoding='utf-8' ?><App_SCGEnumValues propId=\"3\" kind=\"OS_NAME\"><value id=\"1\" "
         "name=\"Linux\"/><value id=\"2\" name=\"Windows\"/></App_SCGEnumValues>"},
        {"Client Group",
         "<?xml version='1.0' encoding='utf-8' ?><App_SCGEnumValues propId=\"5\" kind=\"CLIENT_GROUP\"><value "
         "id=\"23\" name=\"Empty\"/><value id=\"22\" name=\"Plan group\"/><value id=\"20\" name=\"Web servers\"/>"
         "<value id=\"21\" name=\"Windows\"/></App_SCGEnumValues>"},
        {"Client Name", ""},
        {"no such property", ""},
    };
    for (const Case& c : cases) {
        App::SCGGetEnumValuesReq request;
        request.setstring(App::SCGGetEnumValuesReqFields::property, c.property);
        std::string text;
        ASSERT_EQ(request.serialize(text), 0);
        XmlAnswer answer = ask("onMsgSCGGetEnumValuesReq", text);
        EXPECT_EQ(answer.result, 0) << c.property;
        EXPECT_EQ(answer.xml, c.answer) << c.property;
    }
    XmlAnswer broken = ask("onMsgSCGGetEnumValuesReq", "<App_SCGPropListReq />");
    EXPECT_NE(broken.result, 0);
    EXPECT_EQ(broken.failureAs<App::GenericResp>(),
              (GenericFailure{broken.result, "XML Message unserilization failed"}));
}

// Group names stored with what XML cannot hold (a control character, bytes
// that are not UTF-8) are listed with U+FFFD in their place, well-formed.
TEST_F(SmartGroupRuleEditor, ValuesXmlCannotHoldAreListedWithTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    sql("UPDATE APP_ClientGroup SET name = ?1 WHERE id = 20", {std::string("Web\x01 servers\xC3(")});
    sql("UPDATE APP_ClientGroup SET name = ?1 WHERE id = 23", {std::string("Empty\x1B\xF0\x9F\x99\x82")});
    App::SCGGetEnumValuesReq request;
    request.setstring(App::SCGGetEnumValuesReqFields::property, "Client Group");
    std::string text;
    ASSERT_EQ(request.serialize(text), 0);
    XmlAnswer answer = ask("onMsgSCGGetEnumValuesReq", text);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml,
              "<?xml version='1.0' encoding='utf-8' ?><App_SCGEnumValues propId=\"5\" "
              "kind=\"CLIENT_GROUP\"><value id=\"23\" name=\"Empty" +
                  r + "\xF0\x9F\x99\x82\"/><value id=\"22\" name=\"Plan group\"/><value id=\"20\" name=\"Web" + r +
                  " servers" + r + "(\"/><value id=\"21\" name=\"Windows\"/></App_SCGEnumValues>");
    EXPECT_EQ(xmlFault(answer.xml), "") << answer.xml;
}

}  // namespace smart_group_rule_editor_test
