// The host table states each legacy handler's kind and reply code as the
// descriptor its frame runs with, and each XML handler's writer, transaction
// and rights check as its XmlFrame descriptor: every handler is run on an
// empty request under a frame trace and compared with its entry.

#include "framework/EvAppMgr.h"
#include "framework/FrameTrace.h"
#include "framework/HandlerTable.h"
#include "framework/XmlFrame.h"
#include "tests/support/Envelope.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace handler_descriptors_test {

const char* roleName(HandlerRole role) { return role == HandlerRole::Lookup ? "lookup" : "legacy"; }

struct Check {
    std::vector<std::string> disagreements;  // one line per entry that differs from its frame
    size_t ran = 0;                          // entries whose handler ran a frame
    std::vector<std::string> describedWithoutFrame;
};

// Runs the legacy handler of each entry (client replies aside: their code is
// the reply they answer) on an empty request.
Check check(const std::vector<HandlerEntry>& entries) {
    Check result;
    for (const HandlerEntry& entry : entries) {
        if (!entry.legacy || entry.role == HandlerRole::ClientReply) continue;
        FrameTrace trace;
        Envelope envelope;
        envelope->userId = 1;
        envelope.run([&](MessageInfo* info) {
            EvAppMgr manager;
            const std::vector<unsigned long> numbers(entry.numbers + 1, 0);
            entry.legacy(manager, info, numbers.data());
        });
        if (!trace.ran()) {
            if (entry.replyCode != 0) result.describedWithoutFrame.push_back(entry.name);
            continue;
        }
        ++result.ran;
        if (trace.role() != entry.role || trace.replyCode() != entry.replyCode)
            result.disagreements.push_back(std::string(entry.name) + ": the table states " + roleName(entry.role) +
                                           " " + std::to_string(entry.replyCode) + ", its frame runs " +
                                           roleName(trace.role()) + " " + std::to_string(trace.replyCode()));
    }
    return result;
}

// The XML handlers run in an open browser session, so that those that check
// it reach their frame.
constexpr uint32_t kOpenSession = 7;

class HandlerDescriptorsTest : public ServerDbTest {
protected:
    void openSession() { sql("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)"); }
};

TEST_F(HandlerDescriptorsTest, EveryLegacyHandlerRunsTheDescriptorTheTableStates) {
    const Check result = check(std::vector<HandlerEntry>(kHandlerTable, kHandlerTable + kHandlerCount));
    EXPECT_EQ(result.disagreements, std::vector<std::string>{});
    EXPECT_EQ(result.describedWithoutFrame, std::vector<std::string>{});
    EXPECT_GT(result.ran, 0u);
}

// A table entry planted with another reply code or kind than its descriptor
// is named.
TEST_F(HandlerDescriptorsTest, APlantedEntryThatDiffersFromItsDescriptorIsNamed) {
    HandlerEntry statusReply = *findHandler("OnMsgSybaseBrowse");
    statusReply.replyCode = 0;
    HandlerEntry lookup = *findHandler("onMsgGetHalvorns");
    lookup.role = HandlerRole::Lookup;
    const Check result = check({statusReply, lookup});
    EXPECT_EQ(result.disagreements,
              (std::vector<std::string>{"OnMsgSybaseBrowse: the table states legacy 0, its frame runs legacy 180",
                                        "onMsgGetHalvorns: the table states lookup 1012, its frame runs legacy 1012"}));
}

// The framework's failure writers by name; any other is a handler's own.
const std::pair<XmlFailureWriter, const char*> kFrameworkWriters[] = {
    {genericFailure, "genericFailure"},       {directoryFailure, "directoryFailure"},
    {consoleFailure, "consoleFailure"},       {evGuiConsoleFailure, "evGuiConsoleFailure"},
    {ownAnswerFailure, "ownAnswerFailure"},   {headerCallerFailure, "headerCallerFailure"},
    {ownCodeFailure, "ownCodeFailure"},       {emptyAnswerFailure, "emptyAnswerFailure"},
    {appGenericFailure, "appGenericFailure"}, {genericWithTextFailure, "genericWithTextFailure"},
};

// The framework writer's name, or "its own writer".
std::string writerName(XmlFailureWriter writer) {
    for (const auto& [known, name] : kFrameworkWriters)
        if (known == writer) return name;
    return "its own writer";
}

bool isFrameworkWriter(const std::string& name) {
    for (const auto& known : kFrameworkWriters)
        if (name == known.second) return true;
    return false;
}

std::string stated(const XmlDescriptorEntry& entry) {
    return std::string(isFrameworkWriter(entry.writer) ? entry.writer : "its own writer") +
           (entry.ownsTransaction ? " owned " : " none ") + (*entry.rights ? "with rights" : "no rights");
}

std::string running(const XmlFrame& frame) {
    return writerName(frame.failure) + (frame.transaction == XmlTransaction::Owned ? " owned " : " none ") +
           (frame.rightsCheck ? "with rights" : "no rights");
}

struct XmlCheck {
    std::vector<std::string> disagreements;  // one line per entry that differs from its frame
    size_t ran = 0;                          // entries whose handler ran a frame
    std::vector<std::string> describedWithoutFrame;
    std::vector<std::string> frameWithoutDescriptor;
};

using DescriptorOf = std::function<const XmlDescriptorEntry*(const std::string& name)>;

// Runs the XML handler of each entry on an empty request and compares the
// frame that ran with the descriptor `descriptorOf` states for it.
XmlCheck checkXml(const std::vector<HandlerEntry>& entries, const DescriptorOf& descriptorOf) {
    XmlCheck result;
    for (const HandlerEntry& entry : entries) {
        if (!entry.xml) continue;
        FrameTrace trace;
        Envelope envelope;
        envelope->userId = 1;
        envelope->browserSessionId = kOpenSession;
        envelope.run([&](MessageInfo* info) {
            EvAppMgr manager;
            std::string xml;
            const std::vector<unsigned long> numbers(entry.xmlNumbers + 1, 0);
            entry.xml(manager, info, xml, numbers.data());
        });
        const XmlDescriptorEntry* descriptor = descriptorOf(entry.name);
        if (!trace.xmlFrame()) {
            // A keyed handler serves no request of key 0.
            if (descriptor && !entry.xmlKeyed) result.describedWithoutFrame.push_back(entry.name);
            continue;
        }
        ++result.ran;
        if (!descriptor) {
            result.frameWithoutDescriptor.push_back(entry.name);
            continue;
        }
        if (stated(*descriptor) != running(*trace.xmlFrame()))
            result.disagreements.push_back(std::string(entry.name) + ": the table states " + stated(*descriptor) +
                                           ", its frame runs " + running(*trace.xmlFrame()));
    }
    return result;
}

TEST_F(HandlerDescriptorsTest, EveryXmlHandlerRunsTheDescriptorTheTableStates) {
    openSession();
    const XmlCheck result = checkXml(std::vector<HandlerEntry>(kHandlerTable, kHandlerTable + kHandlerCount),
                                     [](const std::string& name) { return findXmlDescriptor(name); });
    EXPECT_EQ(result.disagreements, std::vector<std::string>{});
    EXPECT_EQ(result.describedWithoutFrame, std::vector<std::string>{});
    EXPECT_EQ(result.frameWithoutDescriptor, std::vector<std::string>{});
    EXPECT_GT(result.ran, 0u);
}

// A descriptor planted with another writer, transaction or rights check
// than the frame runs is named, and so is a frame the table does not state.
TEST_F(HandlerDescriptorsTest, APlantedXmlDescriptorThatDiffersFromItsFrameIsNamed) {
    openSession();
    const XmlDescriptorEntry generic{"onMsgSetJobErrorDecision", "genericFailure", true, "mayManageEntity"};
    const XmlDescriptorEntry unowned{"onMsgGetSpareGroupList", "consoleFailure", true, ""};
    const XmlDescriptorEntry ownWriter{"onMsgGetReviewSetList", "answerReviewSets", false, "mayList"};
    const std::vector<HandlerEntry> entries{
        *findHandler("onMsgSetJobErrorDecision"), *findHandler("onMsgGetSpareGroupList"),
        *findHandler("onMsgGetReviewSetList"), *findHandler("onMsgGetWebServerList")};
    const XmlCheck result = checkXml(entries, [&](const std::string& name) -> const XmlDescriptorEntry* {
        for (const XmlDescriptorEntry* planted : {&generic, &unowned, &ownWriter})
            if (name == planted->name) return planted;
        return nullptr;
    });
    EXPECT_EQ(result.disagreements,
              (std::vector<std::string>{
                  "onMsgSetJobErrorDecision: the table states genericFailure owned with rights, its frame runs "
                  "consoleFailure owned with rights",
                  "onMsgGetSpareGroupList: the table states consoleFailure owned no rights, its frame runs "
                  "consoleFailure none no rights",
                  "onMsgGetReviewSetList: the table states its own writer none with rights, its frame runs "
                  "consoleFailure none no rights"}));
    EXPECT_EQ(result.frameWithoutDescriptor, std::vector<std::string>{"onMsgGetWebServerList"});
}

}  // namespace handler_descriptors_test
