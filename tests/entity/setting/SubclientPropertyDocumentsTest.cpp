#include "msg/EVGui.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace subclient_property_documents_test {

constexpr const char* kFailedText =
    "Error returned while setting the Subclient Properties. Please check VoVizu Log for more details";

class SubclientPropertyDocumentsTest : public SubclientEditFixture {
protected:
    static XmlAnswer send(const std::string& handler, const std::string& text, uint32_t user = kAdmin) {
        Envelope envelope;
        envelope.console(user);
        return callXmlText(handler, text, envelope);
    }
    // The answer as the console's generic response.
    static GenericFailure failure(const XmlAnswer& answer) {
        const auto response = answer.decode<EVGui::GenericResp>();
        return {response.getint64(EVGui::GenericRespFields::errorCode),
                response.getstring(EVGui::GenericRespFields::errorMessage)};
    }
    std::string document(const std::string& properties) const {
        return "<SubclientProperties subclientId=\"" + std::to_string(docs) + "\">" + properties +
               "</SubclientProperties>";
    }
};

// A document's properties become the subclient's, all or nothing; the
// request stays the answer on success. A password property, an unknown
// subclient and a caller who does not manage the Halvorn change nothing.
TEST_F(SubclientPropertyDocumentsTest, AppliesTheDocumentsProperties) {
    struct Case {
        const char* name;
        std::string text;
        uint32_t user;
        bool applied;
        bool procedureFailed;
    };
    const Case cases[] = {
        {"a password among them",
         document("<Property name=\"Retention\" type=\"1\" value=\"30\"/>"
                  "<Property name=\"Share Password\" type=\"2\" value=\"x\"/>"),
         kAdmin, false, true},
        {"unknown subclient",
         "<SubclientProperties subclientId=\"999\"><Property name=\"Retention\" type=\"1\" "
         "value=\"30\"/></SubclientProperties>",
         kAdmin, false, true},
        {"not a document", "<SubclientProperties", kAdmin, false, true},
        {"a caller without the Halvorn", document("<Property name=\"Retention\" type=\"1\" value=\"30\"/>"), kAlice,
         false, false},
        {"applied", document("<Property name=\"Retention\" type=\"1\" value=\"30\"/>"), kAdmin, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = send("onSetSubclientProperties", c.text, c.user);
        EXPECT_EQ(answer.result, 0);
        if (c.applied)
            EXPECT_EQ(answer.xml, c.text);
        else if (c.procedureFailed)
            EXPECT_EQ(failure(answer), (GenericFailure{1, kFailedText}));
        else
            EXPECT_EQ(failure(answer).first, 1);
        EXPECT_EQ(property(docs, "Retention"), c.applied ? "30" : "");
    }
    // A second value replaces the first.
    EXPECT_EQ(
        send("onSetSubclientProperties", document("<Property name=\"Retention\" type=\"1\" value=\"x\"/>")).result, 0);
    EXPECT_EQ(property(docs, "Retention"), "x");
}

// The agent request accepts anything and answers nothing; the filer list
// always answers that it is retired.
TEST_F(SubclientPropertyDocumentsTest, AgentPropertiesAndTheRetiredFilerList) {
    for (const std::string text : {"", "<anything/>"}) {
        const XmlAnswer agent = send("onSetAgentProperties", text);
        EXPECT_EQ(agent.result, 0);
        EXPECT_EQ(agent.xml, text);
        EXPECT_EQ(failure(send("onSetGlobalFilerList", text)),
                  (GenericFailure{1, "Use of set globalfilerList has been deprecated"}));
    }
}

}  // namespace subclient_property_documents_test
