/*
 * Runs the Python generator codegen/hostgen/handlers.py on small declaration and source texts
 * written to a temporary directory, then checks the C++ it writes or the message it leaves when it
 * refuses its input. A test of the generator first asserts the exit status, since there is nothing
 * to read from a failed run, then reads the outputs back and searches them for expected fragments.
 * Tests share no state: each run that must not see another's files gets a TempDir of its own.
 * Three tests do without the script and call the compiled host directly: the parsing of direct
 * arguments, the lookup of handlers by name, and the check that each listed handler has a fuzz
 * seed.
 */
#include "catalogue/ReplyCode.h"
#include "framework/DirectEntries.h"
#include "framework/HandlerTable.h"
#include "framework/HostInterface.h"
#include "fuzz/HandlerInput.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

namespace handler_table_test {

// Runs the table generator over one *Methods.inc file and one handler
// source; its exit status.
int generate(const TempDir& dir, const std::string& declarations, const std::string& source = "",
             const std::string& exports = "", const std::string& header = "", const std::string& options = "") {
    // The four inputs are written even when their text is empty, because the command below names
    // all of them. Each stream is a temporary that closes at the end of its statement, so the text
    // is on disk before Python starts.
    std::ofstream(dir.path() / "TestMethods.inc") << declarations;
    std::ofstream(dir.path() / "Test.cpp") << source;
    std::ofstream(dir.path() / "TestExports.inc") << exports;
    std::ofstream(dir.path() / "Test.h") << header;
    // options follows the root with nothing between them, so a non-empty value has to begin with a
    // space, as the one in FrontClassMembersReachTheTable does. Handler sources and headers go
    // before the bare "--", the declaration files after it. Standard error goes to the file
    // errors, which the tests print when a run fails unexpectedly and search when it should fail.
    const std::string command =
        "python3 " APPMGR_SOURCE_DIR "/codegen/hostgen/handlers.py --root " + dir.path().string() + options +
        " --exports " + dir.file("out/exports.inc") + " --replies " + dir.file("out/replies.cpp") + " --table " +
        dir.file("out/table.cpp") + " --sources " + dir.file("Test.cpp") + " " + dir.file("Test.h") + " -- " +
        dir.file("TestMethods.inc") + " " + dir.file("TestExports.inc") + " 2>" + dir.file("errors");
    // This is the raw status of std::system, where on Linux an exit status of 1 arrives as 256, so
    // callers compare it with 0 and nothing else. A shell that cannot start Python gives non-zero
    // too, which is why the tests of refused input look at the message as well.
    return std::system(command.c_str());
}

// The rows checked here and below share one layout: the name, the XML function and how many
// numbers it takes, the legacy function and how many it takes, the role, the reply code and two
// flags. In these tests the first flag is true where the number passed is a message type, and the
// second where the class key is read from the request text. A form the handler does not have is
// nullptr with 0 numbers.
TEST(HandlerTable, EveryHandlerFamilyIsListed) {
    TempDir dir;
    // The parameters, not the prefix, decide the form: a member with a std::string& becomes an XML
    // handler and the others legacy ones, even onMsgReturnedAll, which takes nothing. lookupThings
    // is split over two lines to show that a declaration may span lines.
    ASSERT_EQ(generate(dir,
                       "long onMsgGetThing(MessageInfo* info, std::string& xml);\n"
                       "void OnMsgRetThing(MessageInfo* info);\n"
                       "int onControlThing(void* context, MessageInfo* info);\n"
                       "long lookupThings(MessageInfo* info, unsigned long halvornId,\n"
                       "                  unsigned long clientId);\n"
                       "void onMsgReturnedAll();\n"
                       "void onMsgSetThingEx(std::string& xml, int operation);\n"
                       "long handleThingXmlMsg(MessageInfo* info, unsigned long type, unsigned long halvornId,\n"
                       "                       unsigned long second, unsigned long third, long long, std::string& x);\n"
                       "void lookupIsMarked(unsigned long clientId, bool& marked);\n"
                       "long handle_Resp(const char* tag, std::string& xml, std::string& text);\n"
                       "bool isThing(unsigned long id);\n"),
              0)
        << readFile(dir.file("errors"));
    const std::string table = readFile(dir.file("out/table.cpp"));
    // The last three strings are pieces of the calling functions. handleThingXmlMsg takes seven
    // arguments but counts one number: type is n[0], halvornId is the fixed 2, second and third
    // are the envelope's locale and user, and the long long is 0. lookupThings counts two, since
    // both of its ids come from the caller as n[0] and n[1].
    for (const char* entry :
         {"{\"OnMsgRetThing\", nullptr, 0, &legacy_OnMsgRetThing, 0, HandlerRole::Legacy, 0, false, false}",
          "{\"lookupThings\", nullptr, 0, &legacy_lookupThings, 2, HandlerRole::Legacy, 0, false, false}",
          "{\"onControlThing\", nullptr, 0, &legacy_onControlThing, 0, HandlerRole::Legacy, 0, false, false}",
          "{\"onMsgGetThing\", &xml_onMsgGetThing, 0, nullptr, 0, HandlerRole::Xml, 0, false, false}",
          "{\"onMsgReturnedAll\", nullptr, 0, &legacy_onMsgReturnedAll, 0, HandlerRole::Legacy, 0, false, false}",
          "{\"onMsgSetThingEx\", &xml_onMsgSetThingEx, 1, nullptr, 0, HandlerRole::Xml, 0, false, false}",
          "{\"handleThingXmlMsg\", &xml_handleThingXmlMsg, 1, nullptr, 0, HandlerRole::Xml, 0, true, false}",
          "m.handleThingXmlMsg(i, n[0], 2, envelopeLocale(i), envelopeUser(i), 0, x)",
          "HostEnvelope caller(i); m.onMsgSetThingEx(x, static_cast<int>(n[0]))", "m.onControlThing(nullptr, i)",
          "m.lookupThings(i, n[0], n[1])"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;
    // The bare names are searched for, so neither a row nor a calling function may mention them. A
    // prefix alone does not admit a member: lookupIsMarked starts like lookupThings, but takes no
    // MessageInfo and answers through a bool&.
    for (const char* member : {"lookupIsMarked", "handle_Resp", "isThing"})
        EXPECT_EQ(table.find(member), std::string::npos) << member;
}

// Kinds and reply codes come from the descriptors; client replies from the
// declarations beside their handlers.
TEST(HandlerTable, DescriptorsGiveKindAndReplyCode) {
    TempDir dir;
    // The role follows the descriptor and not the name. lookupThings has role Lookup here because
    // its body names a LegacyLookup; in the test above, with no descriptor, the same name came out
    // as Legacy. A LegacyFrame leaves the role Legacy and adds just its reply code.
    ASSERT_EQ(generate(dir,
                       "long onMsgGetThings(MessageInfo* info);\n"
                       "long lookupThings(MessageInfo* info, unsigned long halvornId);\n"
                       "void onMsgRetThing(MessageInfo* info);  // host: reply Thing\n"
                       "void onMsgReturnedAllThings();  // host: last chunk 77\n"
                       "void ThingResponse(MessageInfo* info);  // host: chunk Thing\n",
                       "constexpr auto kGetThings = LegacyFrame<MsgGetThings>::tagged(\"onMsgGetThings\")\n"
                       "                                .replies(1007);\n"
                       "constexpr auto kLookupThings = LegacyLookup<>::tagged(\"lookupThings\")\n"
                       "                                   .replies(ReplyCode::ThingList);\n"
                       "long EvAppMgr::onMsgGetThings(MessageInfo* info) {\n"
                       "    return runLegacyFrame(*this, kGetThings, info, [&](LegacyCall&, const MsgGetThings&) {\n"
                       "        return 0;\n"
                       "    });\n"
                       "}\n"
                       "long EvAppMgr::lookupThings(MessageInfo* info, unsigned long) {\n"
                       "    return runLegacyLookup(*this, kLookupThings, info, worker);\n"
                       "}\n"),
              0)
        << readFile(dir.file("errors"));
    // Both outputs are joined into one string, so a fragment is accepted from whichever of the two
    // files holds it.
    const std::string table = readFile(dir.file("out/table.cpp")) + readFile(dir.file("out/replies.cpp"));
    // The words after "host:" choose the kind: reply gives Reply, chunk gives Chunk and last chunk
    // gives LastChunk. A type given by name gets ReplyCode:: in front, so "reply Thing" becomes
    // ReplyCode::Thing, while the number in "last chunk 77" stays 77. Three declarations carry
    // such a note, hence the count of 3.
    for (const char* entry :
         {"{\"onMsgGetThings\", nullptr, 0, &legacy_onMsgGetThings, 0, HandlerRole::Legacy, 1007, false, false}",
          "{\"lookupThings\", nullptr, 0, &legacy_lookupThings, 1, HandlerRole::Lookup, ReplyCode::ThingList, false, "
          "false}",
          "{\"onMsgRetThing\", nullptr, 0, &legacy_onMsgRetThing, 0, HandlerRole::ClientReply, "
          "ReplyCode::Thing, false, false}",
          "{\"ThingResponse\", nullptr, 0, &legacy_ThingResponse, 0, HandlerRole::ClientReply, ReplyCode::Thing, "
          "false, false}",
          "{{ClientReplyKind::Reply, ReplyCode::Thing}, &reply_onMsgRetThing},",
          "{{ClientReplyKind::LastChunk, 77}, &reply_onMsgReturnedAllThings},",
          "{{ClientReplyKind::Chunk, ReplyCode::Thing}, &reply_ThingResponse},", "const size_t kClientReplyCount = 3;"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;

    // Annotations that contradict their declaration or are incomplete: a client reply on a member
    // that returns long and fills an XML text, a reply that names no type, and a handler note
    // followed by a type it has no use for.
    const struct {
        const char* declaration;
        const char* error;
    } bad[] = {
        {"long onMsgGetX(MessageInfo* i, std::string& x);  // host: reply 5\n", "client reply onMsgGetX is not"},
        {"void onMsgRetX(MessageInfo* info);  // host: reply\n", "only a client reply names a type"},
        {"void onMsgRetX(MessageInfo* info);  // host: handler X\n", "only a client reply names a type"},
    };
    for (const auto& c : bad) {
        // This directory hides the outer one, so a case cannot pass on files left by the
        // successful run above or by the case before it.
        TempDir dir;
        EXPECT_NE(generate(dir, c.declaration), 0) << c.declaration;
        // A refusal starts with the tool and the file at fault, so that a failed build points to
        // the declaration to change.
        EXPECT_NE(readFile(dir.file("errors")).find(std::string("hostgen: TestMethods.inc: ")), std::string::npos);
        EXPECT_NE(readFile(dir.file("errors")).find(c.error), std::string::npos) << readFile(dir.file("errors"));
    }
}

// A descriptor binds to the handler whose definition names it, whatever its
// log tag: tags and reply codes given by constants of the file, one tag for
// two descriptors, a helper that runs the frame.
TEST(HandlerTable, DescriptorsNamedByConstantsReachTheTable) {
    TempDir dir;
    // The source is full of traps for a reader that matches plain text. Three descriptors share
    // the tag of OnMsgBrowseThings, so binding by tag would mix them up. The comment after kTag
    // looks like a table row, and the one before the lookup's return names kSet, which must not
    // count as a second descriptor. The "}" returned by the lambda is text and must not end the
    // body of run. kOtherThings reaches its value in two steps, through kOtherCode to
    // ReplyCode::OtherThings.
    ASSERT_EQ(
        generate(dir,
                 "bool OnMsgBrowseThings(MessageInfo* info);\n"
                 "bool OnMsgBrowseOtherThings(MessageInfo* info);\n"
                 "long lookupThingProperties(MessageInfo* info);\n"
                 "long onMsgSetThing(MessageInfo* info);\n",
                 "namespace {\n"
                 "constexpr const char* kTag = \"EvAppMgr::OnMsgBrowseThings\"; // not {\"onMsgSetThing\", 5}\n"
                 "constexpr unsigned long kOtherCode = ReplyCode::OtherThings;\n"
                 "constexpr unsigned long kOtherThings{kOtherCode};\n"
                 "constexpr auto kBrowse = LegacyFrame<NoRecord>::tagged(kTag).checksSession()\n"
                 "                             .replies(ReplyCode::Things).beginsReplyOnCall();\n"
                 "constexpr auto kBrowseOther = LegacyFrame<NoRecord>::tagged(kTag).replies(kOtherThings);\n"
                 "constexpr auto kLookup = LegacyLookup<>::tagged(AppTypeRequest::kTag).replies(0x3F2);\n"
                 "constexpr auto kSet = LegacyFrame<NoRecord>::tagged(kTag).checksSession();\n"
                 "bool run(EvAppMgr& m, const LegacyFrame<NoRecord>& frame, MessageInfo* info) {\n"
                 "    return runLegacyFrame(m, frame, info, [](LegacyCall&, const NoRecord&) { return \"}\"; });\n"
                 "}\n"
                 "}  // namespace\n"
                 "bool EvAppMgr::OnMsgBrowseThings(MessageInfo* info) { return run(*this, kBrowse, info); }\n"
                 "bool EvAppMgr::OnMsgBrowseOtherThings(MessageInfo* info) { return run(*this, kBrowseOther, info); }\n"
                 "long EvAppMgr::lookupThingProperties(MessageInfo* info) {\n"
                 "    /* kSet */ return runLegacyLookup(*this, kLookup, info, worker);\n"
                 "}\n"
                 "long EvAppMgr::onMsgSetThing(MessageInfo* info) { return run(*this, kSet, info); }\n"),
        0)
        << readFile(dir.file("errors"));
    const std::string table = readFile(dir.file("out/table.cpp"));
    // Codes are copied as they are spelled once constants are resolved, so 0x3F2 stays
    // hexadecimal. onMsgSetThing has a descriptor without replies(), so its code is 0 and not the
    // 5 of the comment in the source.
    for (const char* entry :
         {"{\"OnMsgBrowseThings\", nullptr, 0, &legacy_OnMsgBrowseThings, 0, HandlerRole::Legacy, ReplyCode::Things, "
          "false, false}",
          "{\"OnMsgBrowseOtherThings\", nullptr, 0, &legacy_OnMsgBrowseOtherThings, 0, HandlerRole::Legacy, "
          "ReplyCode::OtherThings, false, false}",
          "{\"lookupThingProperties\", nullptr, 0, &legacy_lookupThingProperties, 0, HandlerRole::Lookup, 0x3F2, "
          "false, false}",
          "{\"onMsgSetThing\", nullptr, 0, &legacy_onMsgSetThing, 0, HandlerRole::Legacy, 0, false, false}",
          // A bool handler whose frame has a reply code of its own gets no success status after it.
          "return answeredSuccess(m.OnMsgBrowseThings(i), nullptr);"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;
}

// A reply code the generator cannot resolve, and a handler that names two
// descriptors, fail the build.
TEST(HandlerTable, ADescriptorItCannotReadFailsTheBuild) {
    // In the first case the reply code is a function call, neither a literal nor a constant that
    // can be followed. In the second the body picks between two descriptors at run time, while a
    // row has room for one reply code. The message is expected to give kGet before kSet, although
    // the source declares and uses them the other way round.
    struct Case {
        const char* source;
        const char* error;
    } cases[] = {
        {"constexpr auto kSet = LegacyFrame<NoRecord>::tagged(kTag).replies(codeOf(7));\n"
         "long EvAppMgr::onMsgSetThing(MessageInfo* info) { return runLegacyFrame(*this, kSet, info, w); }\n",
         "hostgen: Test.cpp: descriptor kSet has the reply code codeOf(7), which is not"},
        {"constexpr auto kSet = LegacyFrame<NoRecord>::tagged(kTag).checksSession();\n"
         "constexpr auto kGet = LegacyFrame<NoRecord>::tagged(kTag).replies(7);\n"
         "long EvAppMgr::onMsgSetThing(MessageInfo* info) { return info ? run(kSet) : run(kGet); }\n",
         "hostgen: Test.cpp: handler onMsgSetThing names the descriptors kGet, kSet; it runs one"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        EXPECT_NE(generate(dir, "long onMsgSetThing(MessageInfo* info);\n", c.source), 0) << c.source;
        const std::string errors = readFile(dir.file("errors"));
        // rfind with position 0 can match at the very start and nowhere else, so this is a test
        // for a prefix. It also fails if something else, such as a Python traceback, comes before
        // the message.
        EXPECT_EQ(errors.rfind(c.error, 0), 0u) << errors;
    }
}

// Bool results, the Handle prefix, and an XML and a legacy handler of one name.
TEST(HandlerTable, FurtherFormsReachTheTable) {
    TempDir dir;
    // onMsgGetThings is declared twice on purpose. Its XML form and its legacy form fill different
    // columns, so they share one row with both functions set and the role Legacy, where two
    // declarations of the same form would be refused.
    ASSERT_EQ(generate(dir,
                       "bool onMsgGUIDataThing(void* context, MessageInfo* info);\n"
                       "bool onMsgCheckThing(MessageInfo* info, std::string& xml);\n"
                       "long HandleThingRequest(MessageInfo* info, std::string& xml);\n"
                       "long onMsgGetThings(MessageInfo* info, std::string& xml);\n"
                       "long onMsgGetThings(MessageInfo* info);\n"
                       "void onMsgRouteThing(MessageInfo* info, std::string& xml, unsigned long type);\n"),
              0)
        << readFile(dir.file("errors"));
    const std::string table = readFile(dir.file("out/table.cpp"));
    // The second argument of answeredSuccess is the message for a legacy bool handler without a
    // reply code, and nullptr for an XML one. A void handler has no result to hand back, so its
    // calling function returns 0. onMsgRouteThing counts one number, its type, which also sets the
    // first flag.
    for (const char* entry :
         {"return answeredSuccess(m.onMsgGUIDataThing(nullptr, i), i);",
          "return answeredSuccess(m.onMsgCheckThing(i, x), nullptr);",
          "{\"HandleThingRequest\", &xml_HandleThingRequest, 0, nullptr, 0, HandlerRole::Xml, 0, false, false}",
          "{\"onMsgGetThings\", &xml_onMsgGetThings, 0, &legacy_onMsgGetThings, 0, HandlerRole::Legacy, 0, false, "
          "false}",
          "m.onMsgRouteThing(i, x, n[0]); return 0;",
          "{\"onMsgRouteThing\", &xml_onMsgRouteThing, 1, nullptr, 0, HandlerRole::Xml, 0, true, false}"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;
}

// A handler that streams its answer gets the channel from the host; one
// without a prefix is named by its annotation, and a streamed one returns a
// number.
TEST(HandlerTable, StreamedHandlersGetTheirChannel) {
    TempDir dir;
    // The two literals of streamOthers join into one line, so the annotation stands beside its
    // declaration. streamNothing has the same parameters but neither a prefix nor an annotation,
    // and so must stay out of the table.
    ASSERT_EQ(generate(dir,
                       "long onMsgStreamThings(MessageInfo* info, std::string& xml, XmlMessageHandler& channel);\n"
                       "int streamOthers(MessageInfo* info, std::string& xml, XmlMessageHandler& channel);  "
                       "// host: handler\n"
                       "long streamNothing(MessageInfo* info, std::string& xml, XmlMessageHandler& channel);\n"),
              0)
        << readFile(dir.file("errors"));
    const std::string table = readFile(dir.file("out/table.cpp"));
    // The handler gets the channel c that streamedReply passes to the lambda, in the place of its
    // third parameter. These rows end with an extra true after the two usual flags; the rows of
    // handlers that do not stream stop at the flags.
    for (const char* entry :
         {"return streamedReply(i, [&](XmlMessageHandler& c) { return m.onMsgStreamThings(i, x, c); });",
          "{\"onMsgStreamThings\", &xml_onMsgStreamThings, 0, nullptr, 0, HandlerRole::Xml, 0, false, false, true}",
          "{\"streamOthers\", &xml_streamOthers, 0, nullptr, 0, HandlerRole::Xml, 0, false, false, true}"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;
    EXPECT_EQ(table.find("streamNothing"), std::string::npos);

    // The same declaration as the first one above, except that it returns bool, is refused. The
    // new directory keeps the earlier run's files out of the way.
    TempDir refused;
    EXPECT_NE(generate(refused, "bool onMsgStreamThings(MessageInfo* info, std::string& xml, XmlMessageHandler& c);\n"),
              0);
    EXPECT_NE(readFile(refused.file("errors")).find("returns long or int"), std::string::npos);
}

// An XML handler's writer, transaction and rights check come from the
// XmlFrame descriptor its definition names: a chain of the frame, a helper's
// call with its parameters replaced (defaults too), a record whose first
// field is a frame, a worker of the source that runs the frame.
TEST(HandlerTable, XmlDescriptorsReachTheTable) {
    TempDir dir;
    // Each descriptor needs a different way of reading. kGet passes two arguments to listFrame and
    // so takes the default emptyAnswerFailure for the third. kOther passes nullptr for the rights
    // and answerOther<A, B>, whose inner comma must not split the argument in two. kList is a
    // Lookup record, so its frame is the first value in the braces of lookupOf. kRun is named in
    // runThing and not in the member, so it is reached through the call in onMsgRunThing.
    ASSERT_EQ(
        generate(dir,
                 "long onMsgSetThing(MessageInfo* info, std::string& xml);\n"
                 "long onMsgGetThing(MessageInfo* info, std::string& xml);\n"
                 "long onMsgGetOther(MessageInfo* info, std::string& xml);\n"
                 "long onMsgListThings(MessageInfo* info, std::string& xml);\n"
                 "long onMsgRunThing(MessageInfo* info, std::string& xml);\n"
                 "long onMsgHandThing(MessageInfo* info, std::string& xml);\n",
                 "namespace {\n"
                 "constexpr auto kSet = XmlFrame::console(\"EvAppMgr::onMsgSetThing\").sets(A::RegisterSubsystem)\n"
                 "                          .owned().rights(mayManageThing);\n"
                 "constexpr XmlFrame listFrame(const char* tag, bool (*rights)(XmlCall&) = nullptr,\n"
                 "                             XmlFailureWriter failure = emptyAnswerFailure) {\n"
                 "    return XmlFrame::answeredBy(tag, failure).rights(rights);\n"
                 "}\n"
                 "constexpr XmlFrame kGet = listFrame(\"onMsgGetThing\", mayRead);\n"
                 "constexpr XmlFrame kOther = listFrame(\"onMsgGetOther\", nullptr, answerOther<A, B>);\n"
                 "struct Lookup { XmlFrame frame; int kind; };\n"
                 "constexpr Lookup lookupOf(const char* tag) { return {XmlFrame::generic(tag).owned(), 1}; }\n"
                 "constexpr Lookup kList = lookupOf(\"onMsgListThings\");\n"
                 "constexpr auto kRun = XmlFrame::ownCode(kTag, encodeCodeAnswer<A>).onDecodeFailure({1, \"\"});\n"
                 "long runThing(MessageInfo* info, std::string& xml) {\n"
                 "    return runXmlFrame(kRun, info, xml, nullptr, worker);\n"
                 "}\n"
                 "}  // namespace\n"
                 "long EvAppMgr::onMsgSetThing(MessageInfo* info, std::string& xml) { return run(kSet, xml); }\n"
                 "long EvAppMgr::onMsgGetThing(MessageInfo* info, std::string& xml) { return run(kGet, xml); }\n"
                 "long EvAppMgr::onMsgGetOther(MessageInfo* info, std::string& xml) { return run(kOther, xml); }\n"
                 "long EvAppMgr::onMsgListThings(MessageInfo* info, std::string& xml) { return run(kList, xml); }\n"
                 "long EvAppMgr::onMsgRunThing(MessageInfo* info, std::string& xml) { return runThing(info, xml); }\n"
                 "long EvAppMgr::onMsgHandThing(MessageInfo* info, std::string& xml) { return 0; }\n"),
        0)
        << readFile(dir.file("errors"));
    const std::string table = readFile(dir.file("out/table.cpp"));
    // A row holds the name, the failure writer, whether the frame is owned() and the rights check.
    // console, generic and ownCode each imply a writer, while answeredBy takes it as an argument;
    // template arguments are dropped, so answerOther<A, B> is listed as answerOther. No rights
    // check, or nullptr for one, gives an empty text. Six handlers are declared and onMsgHandThing
    // names no descriptor, which leaves 5.
    for (const char* entry :
         {"{\"onMsgSetThing\", \"consoleFailure\", true, \"mayManageThing\"}",
          "{\"onMsgGetThing\", \"emptyAnswerFailure\", false, \"mayRead\"}",
          "{\"onMsgGetOther\", \"answerOther\", false, \"\"}", "{\"onMsgListThings\", \"genericFailure\", true, \"\"}",
          "{\"onMsgRunThing\", \"ownCodeFailure\", false, \"\"}", "kXmlDescriptorCount = 5;"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;
    // The opening quote of the second field matters. The handler's ordinary row also begins with
    // its name but goes on with &xml_, so searching for the name alone would find that row and
    // fail.
    EXPECT_EQ(table.find("{\"onMsgHandThing\", \""), std::string::npos) << "a handler without a descriptor";

    // An unknown start of the chain is an error even though no handler in this source names kSet:
    // descriptors are checked when they are read, not when they are bound.
    TempDir bad;
    EXPECT_NE(generate(bad, "long onMsgSetThing(MessageInfo* info, std::string& xml);\n",
                       "constexpr auto kSet = XmlFrame::byHand(\"onMsgSetThing\");\n"),
              0);
    EXPECT_EQ(readFile(bad.file("errors")).rfind("hostgen: Test.cpp: descriptor kSet starts with XmlFrame::byHand", 0),
              0u)
        << readFile(bad.file("errors"));
}

// The annotations beside the declarations: a page, the entries without a
// prefix and a prefixed member that is not a request.
TEST(HandlerTable, AnnotationsSayWhatAMemberIs) {
    TempDir dir;
    ASSERT_EQ(generate(dir,
                       "long lookupThingPage(MessageInfo* info, unsigned long clientId);  // host: page\n"
                       "int refillThings(MessageInfo* info);  // host: legacy entry\n"
                       "bool ThingList(MessageInfo* info, std::string& xml);  // host: handler\n"
                       "long onMsgServiceThing(std::string& xml);  // host: not a request\n"),
              0)
        << readFile(dir.file("errors"));
    const std::string table = readFile(dir.file("out/table.cpp"));
    // A page counts its numbers as a lookup does, here the one clientId. refillThings returns an
    // int, and the result 1 alone counts as success, so it is compared with 1 before
    // answeredSuccess sees it. The last string stops after the role because the rest of that row
    // is not the point here.
    for (const char* entry :
         {"{\"lookupThingPage\", nullptr, 0, &legacy_lookupThingPage, 1, HandlerRole::Page, 0, false, false}",
          "answeredSuccess(m.refillThings(i) == 1, i)",
          "{\"ThingList\", &xml_ThingList, 0, nullptr, 0, HandlerRole::Xml"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;
    // The prefix and the std::string& would otherwise make this an XML handler, as they do for
    // onMsgSetThingEx in the first test. The annotation overrules them.
    EXPECT_EQ(table.find("onMsgServiceThing"), std::string::npos);

    // Three notes that do not fit: the word entry without legacy, a legacy entry that takes a
    // number besides the message, and a page that takes no MessageInfo. Only the start of the
    // message is checked, so its wording may change.
    for (const char* declarations : {"long onMsgThing(MessageInfo* info);  // host: entry\n",
                                     "long refillThings(MessageInfo* info, unsigned long id);  // host: legacy entry\n",
                                     "long lookupThingPage(unsigned long id);  // host: page\n"}) {
        TempDir bad;
        EXPECT_NE(generate(bad, declarations), 0) << declarations;
        EXPECT_EQ(readFile(bad.file("errors")).rfind("hostgen: TestMethods.inc: ", 0), 0u)
            << readFile(bad.file("errors"));
    }
}

// The exported plain functions get a table of direct entries.
TEST(HandlerTable, ExportedFunctionsBecomeDirectEntries) {
    TempDir dir;
    // No members and no source are given, so the rows can come from the exports alone. Between
    // them the six functions cover a thread entry, numbers, texts going in and out, a raw
    // character buffer, a binary message, a decoded message and a list.
    ASSERT_EQ(
        generate(dir, "", "",
                 "void* runThingThread(void* context);\n"
                 "int buildThingXml(const char* name, unsigned long id, std::string& xml);\n"
                 "void cleanUpThings();\n"
                 "void nameThing(char* out);\n"
                 "int readThing(std::string& xml, BinaryBuffer* buffer);\n"
                 "int nameThings(Api::ThingRequest request, std::vector<std::string>& names, std::wstring& text);\n"),
        0)
        << readFile(dir.file("errors"));
    // The generated file includes the exports by name instead of copying them, so the declarations
    // stay in one place.
    EXPECT_NE(readFile(dir.file("out/exports.inc")).find("#include \"TestExports.inc\""), std::string::npos);
    const std::string table = readFile(dir.file("out/table.cpp"));
    // Arguments arrive as texts in args, and the texts a function fills go to out, in parameter
    // order, after the call. A number that does not parse returns false before the function runs.
    // Of the results, a pointer becomes 1 or 0, void becomes 0 and the rest are cast to long. The
    // xml of buildThingXml is read from args as well as written to out, so the entry takes 3
    // arguments. The list and the wide text of nameThings start empty and are outputs alone.
    for (const char* entry :
         {"result = runThingThread(nullptr) ? 1 : 0;",
          "unsigned long a1; if (!directNumber(args, 1, a1)) return false; std::string a2 = directText(args, 2); "
          "result = static_cast<long>(buildThingXml(directText(args, 0).c_str(), a1, a2)); out.push_back(a2);",
          // A text in and out, and a message in binary form (null for an empty argument).
          "std::string a0 = directText(args, 0); BinaryBuffer a1; const bool binary1 = !directText(args, 1).empty(); "
          "if (binary1) setBinaryBufferXml(a1, directText(args, 1)); result = static_cast<long>(readThing(a0, binary1 "
          "? &a1 : nullptr)); out.push_back(a0); if (binary1) { std::string x1; binaryBufferXml(a1, x1); "
          "out.push_back(x1); }",
          "cleanUpThings(); result = 0;", "{\"buildThingXml\", &direct_buildThingXml, 3},",
          // A text output into a zeroed buffer, printed up to its NUL.
          "std::vector<char> a0(kDirectTextBuffer, 0); nameThing(a0.data()); result = 0; "
          "out.emplace_back(a0.data(), strnlen(a0.data(), a0.size()));",
          // A message decoded from its XML, a list of texts and a wide text printed.
          "Api::ThingRequest a0; if (!directText(args, 0).empty() && a0.unserialize(directText(args, 0)) != 0) return "
          "false; std::vector<std::string> a1; std::wstring a2; result = static_cast<long>(nameThings(a0, a1, a2)); "
          "out.insert(out.end(), a1.begin(), a1.end()); out.push_back(wideToUtf8(a2));",
          "#include \"msg/Api.h\"", "const size_t kDirectEntryCount = 6;"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;

    // A pointer to a type the host has no way to build from text stops the generator, and the
    // message names both the function and the type.
    TempDir bad;
    EXPECT_NE(generate(bad, "", "", "int runThing(Thing* thing);\n"), 0);
    EXPECT_NE(readFile(bad.file("errors")).find("export runThing(Thing*): the host cannot pass a Thing*"),
              std::string::npos)
        << readFile(bad.file("errors"));
}

// Members annotated "host: direct" are direct entries run on an EvAppMgr of their own.
TEST(HandlerTable, DirectMembersBecomeDirectEntries) {
    TempDir dir;
    // helpThing could be called with a plain number, but it has no annotation, so it is not
    // exported and the count below is 2.
    ASSERT_EQ(generate(dir,
                       "bool moveThing(int id, const std::string& name, DBtran* tran);  // host: direct\n"
                       "bool pauseThing(int id, KZActivityType kind, DBtran* tran);  // host: direct\n"
                       "bool helpThing(int id);\n"),
              0)
        << readFile(dir.file("errors"));
    const std::string table = readFile(dir.file("out/table.cpp"));
    // The DBtran* is always passed as nullptr, yet it still counts, so moveThing is listed with 3
    // arguments. The enum is read as an unsigned long and then cast, because directNumber parses
    // numbers and not names of enumerators.
    for (const char* entry :
         {"int a0; if (!directNumber(args, 0, a0)) return false; result = static_cast<long>(EvAppMgr().moveThing(a0, "
          "directText(args, 1), nullptr));",
          "unsigned long a1; if (!directNumber(args, 1, a1)) return false; result = "
          "static_cast<long>(EvAppMgr().pauseThing(a0, static_cast<KZActivityType>(a1), nullptr));",
          "{\"moveThing\", &direct_moveThing, 3},", "const size_t kDirectEntryCount = 2;"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;
    EXPECT_EQ(table.find("helpThing"), std::string::npos);

    TempDir bad;
    // Annotated members go through the same check of types as exports, and the message calls them
    // exports too.
    EXPECT_NE(generate(bad, "bool moveThing(Thing thing);  // host: direct\n"), 0);
    EXPECT_NE(readFile(bad.file("errors")).find("export moveThing(Thing): the host cannot pass a Thing"),
              std::string::npos)
        << readFile(bad.file("errors"));
}

// directNumber accepts a text when the whole of it is a decimal number that fits the target type.
// The border cases assume a 32-bit int: 2147483648 is 2^31, one too many for int but fine for
// unsigned, and 4294967296 is 2^32, too large for both. A minus sign is accepted for int and
// refused for unsigned, so -5 does not wrap round to a large value. Trailing letters, a lone minus
// and a leading plus are refused for both.
TEST(HandlerTable, DirectArgumentsAreNumbersOfTheirType) {
    struct Case {
        const char* text;
        bool asInt, asUnsigned;
        long long intValue;
    } cases[] = {
        {"7", true, true, 7},           {"-5", true, false, -5}, {"4294967296", false, false, 0},
        {"2147483648", false, true, 0}, {"7x", false, false, 0}, {"", false, false, 0},
        {"-", false, false, 0},         {"+7", false, false, 0},
    };
    for (const Case& c : cases) {
        int asInt = 0;
        unsigned int asUnsigned = 0;
        EXPECT_EQ(directNumber({c.text}, 0, asInt), c.asInt) << c.text;
        EXPECT_EQ(directNumber({c.text}, 0, asUnsigned), c.asUnsigned) << c.text;
        // intValue means something only where asInt is true; the zeros in the other rows are not
        // compared.
        if (c.asInt) {
            EXPECT_EQ(asInt, c.intValue) << c.text;
        }
    }
    // An argument that is not there differs from an empty one: the empty text in the cases above
    // is refused, while an index past the end succeeds and gives 0. Starting from 9 shows that the
    // value is really written.
    unsigned long missing = 9;
    EXPECT_TRUE(directNumber({}, 0, missing));
    EXPECT_EQ(missing, 0u);
}

// A handler whose parameters the host has no value for must stop the generator instead of dropping
// out of the table unnoticed. The first case has an int& to fill and the second a const char*
// name. The third declares two legacy forms under one name, which would compete for the single
// legacy column of a row.
TEST(HandlerTable, AHandlerItCannotCallFailsTheBuild) {
    const char* cases[] = {
        "long onMsgThing(MessageInfo* info, int& out);\n",
        "long lookupThing(MessageInfo* info, const char* name);\n",
        "long onMsgThing(MessageInfo* info);\nvoid onMsgThing(MessageInfo* info);\n",
    };
    for (const char* declarations : cases) {
        TempDir dir;
        EXPECT_NE(generate(dir, declarations), 0) << declarations;
        const std::string errors = readFile(dir.file("errors"));
        EXPECT_EQ(errors.rfind("hostgen: TestMethods.inc: handler ", 0), 0u) << errors;
    }
}

// A front class is a header's class that includes a *Methods.inc in its body or
// derives from EvReturnData: its handlers are built per call (the XML form with
// Halvorn 2 and the envelope's locale and user), as are its direct members, and
// the class body of EvAppMgr does not include its files.
TEST(HandlerTable, FrontClassMembersReachTheTable) {
    const std::string form =
        "(MessageInfo* info, unsigned long halvornId, unsigned long locale, unsigned long "
        "userId, unsigned long messageType, std::string& xml);\n";
    // The #include inside the class body is what makes EvThing the owner of the members in
    // TestMethods.inc, in place of EvAppMgr.
    const std::string including = "class EvThing {\npublic:\n#include \"TestMethods.inc\"\n};\n";
    TempDir dir;
    // Three classes stand side by side: EvThing qualifies by its #include, EvOther by deriving
    // from EvReturnData, and EvPlain by neither. The options string begins with a space because
    // generate() appends it straight after the root.
    ASSERT_EQ(
        generate(
            dir,
            "long HandleThingMsg" + form + "long ProcessThing(std::string& xml);\n" +
                "bool prepThing(int id, const std::string& name);  // host: direct\n",
            "", "",
            including + "class EvOther : public EvReturnData {\npublic:\n    long onMsgOther(MessageInfo* info);\n};\n"
                        "class EvPlain {\n    long onMsgPlain(MessageInfo* info);\n};\n",
            " --folders framework --gen " + dir.file("out") + " --aggregate " + dir.file("out/folders.h") +
                " --declarations " + dir.file("out/members.inc") + " --forwarders " + dir.file("out/forwarders.cpp")),
        0)
        << readFile(dir.file("errors"));
    const std::string table = readFile(dir.file("out/table.cpp"));
    // Of the numbers in the long form only messageType comes from the caller, as n[0]; it is
    // passed fifth, after the message, the fixed 2, the locale and the user. Each call builds a
    // new front object, so nothing such an object stores in its members lasts from one call to the
    // next. EvAppMgr's m is not needed there, hence the cast to void.
    for (const char* entry :
         {"#include \"Test.h\"", "return EvThing().HandleThingMsg(i, 2, envelopeLocale(i), envelopeUser(i), n[0], x);",
          "{\"HandleThingMsg\", &xml_HandleThingMsg, 1, nullptr, 0, HandlerRole::Xml, 0, true, false}",
          "(void)m; EvOther f; return f.onMsgOther(i);",
          "result = static_cast<long>(EvThing().prepThing(a0, directText(args, 1)));"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;
    // ProcessThing has no MessageInfo, no handler prefix and no annotation, so it remains an
    // ordinary member. onMsgPlain has a prefix, but its class is not a front class.
    EXPECT_EQ(table.find("ProcessThing"), std::string::npos) << table;
    EXPECT_EQ(table.find("onMsgPlain"), std::string::npos) << table;
    EXPECT_EQ(readFile(dir.file("out/members.inc")).find("HandleThingMsg"), std::string::npos);

    // The short XML form is fine on EvAppMgr but refused on a front class, unless it is annotated
    // as in the next test. The message spells out the parameter types found. This run passes no
    // folder options, so front classes are recognised without them.
    TempDir wrong;
    EXPECT_NE(generate(wrong, "long HandleThingMsg(MessageInfo* info, std::string& xml);\n", "", "", including), 0);
    EXPECT_EQ(readFile(wrong.file("errors"))
                  .rfind("hostgen: TestMethods.inc: handler HandleThingMsg of front class "
                         "EvThing takes (MessageInfo*, std::string&)",
                         0),
              0u)
        << readFile(wrong.file("errors"));
}

// A front class's handler may also hand on the envelope's request value, take
// the class key alone, or the plain XML form when annotated so.
TEST(HandlerTable, FrontClassRequestValueKeyedAndPlainForms) {
    const std::string including = "class EvThing {\npublic:\n#include \"TestMethods.inc\"\n};\n";
    TempDir dir;
    // handlePlainMsg has the same parameters as the member refused at the end of the previous
    // test; the handler note is what lets it through.
    ASSERT_EQ(generate(dir,
                       "long HandleValueMsg(MessageInfo* info, unsigned long halvornId, unsigned long locale, "
                       "unsigned long userId, unsigned long messageType, long long value, std::string& xml);\n"
                       "long handleKeyedMsg(MessageInfo* info, unsigned long messageType, std::string& xml);\n"
                       "int handlePlainMsg(MessageInfo* info, std::string& xml);  // host: handler\n",
                       "", "", including),
              0)
        << readFile(dir.file("errors"));
    const std::string table = readFile(dir.file("out/table.cpp"));
    // HandleValueMsg still counts one number, since the request value is taken from the envelope
    // and not from the caller. handleKeyedMsg counts none: its messageType is worked out from the
    // request text by requestClassKey, which sets the second flag instead of the first.
    for (const char* entry :
         {"return EvThing().HandleValueMsg(i, 2, envelopeLocale(i), envelopeUser(i), n[0], envelopeRequestValue(i), "
          "x);",
          "{\"HandleValueMsg\", &xml_HandleValueMsg, 1, nullptr, 0, HandlerRole::Xml, 0, true, false}",
          "return EvThing().handleKeyedMsg(i, requestClassKey(x), x);",
          "{\"handleKeyedMsg\", &xml_handleKeyedMsg, 0, nullptr, 0, HandlerRole::Xml, 0, false, true}",
          "return EvThing().handlePlainMsg(i, x);"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;
}

// A handler folder's members go on the folder's class, whose header takes
// the folder's declarations of the types they name; EvAppMgr forwards each,
// named, with its defaults only in the declaration, by-value arguments
// moved, and takes the headers that complete a by-value type. The framework
// declares no members: its own functions are free ones.
TEST(HandlerTable, AFolderOwnsItsMembersAndEvAppMgrForwardsThem) {
    TempDir dir;
    // The test lays out a small source tree, because the names of the generated class, its header
    // and its includes are derived from where the files lie below the root.
    std::filesystem::create_directories(dir.path() / "area" / "inner");
    std::filesystem::create_directories(dir.path() / "framework");
    std::filesystem::create_directories(dir.path() / "platform" / "msgdefs");
    // The definition file is empty on purpose: the generator needs no content from it here to
    // include msg/EVGui.h. Jov has no such file and is declared in the folder's HandlerTypes.h
    // instead, so no header of that name may be included.
    std::ofstream(dir.path() / "platform" / "msgdefs" / "EVGui.toml") << "";
    std::ofstream(dir.path() / "area" / "inner" / "HandlerTypes.h")
        << "namespace Jov {\nenum PluginOperation : int;\n}\n";
    // countThings mixes parameters without a name, a default and a static member, and keep takes
    // its three arguments by value. The variable and the template stand among the functions to
    // show that neither is forwarded.
    std::ofstream(dir.path() / "area" / "inner" / "ThingMethods.inc")
        << "long onMsgGetThing(MessageInfo* info, std::string& xml);\n"
           "// A worker.\n"
           "static int countThings(unsigned long, const std::string& = \"all\", unsigned long limit = 10);\n"
           "void keep(std::string text, EVGui::ThingReq request, Jov::PluginOperation operation);\n"
           "uint64_t lastThing = 0;\n"
           "template <class Query>\nlong query(Query& q);\n";
    const std::string out = dir.file("out");
    // generate() writes fixed names at the root, so this test has a command of its own that takes
    // the declaration file to read. Both runs share the directory, and the redirection starts the
    // errors file afresh each time.
    const auto generateFrom = [&](const std::string& methodFiles) {
        const std::string command = "python3 " APPMGR_SOURCE_DIR "/codegen/hostgen/handlers.py --root " +
                                    dir.path().string() + " --exports " + out + "/exports.inc --replies " + out +
                                    "/replies.cpp --table " + out + "/table.cpp --folders framework area/inner --gen " +
                                    out + " --aggregate " + out + "/folders.h --declarations " + out +
                                    "/members.inc --forwarders " + out + "/forwarders.cpp -- " + methodFiles + " 2>" +
                                    dir.file("errors");
        return std::system(command.c_str());
    };
    ASSERT_EQ(generateFrom(dir.file("area/inner/ThingMethods.inc")), 0) << readFile(dir.file("errors"));

    const std::string header = readFile(out + "/area/inner/AreaInnerHandlers.h");
    // The class is named after the path, so area/inner becomes AreaInnerHandlers. app() and of()
    // convert between the folder's class and EvAppMgr in either direction, which lets a member of
    // one folder reach the rest.
    for (const char* line :
         {"#include \"area/inner/HandlerTypes.h\"", "class AreaInnerHandlers : public virtual EvReturnData {",
          "EvAppMgr& app();", "static AreaInnerHandlers& of(EvAppMgr& handler);",
          "#include \"area/inner/ThingMethods.inc\""})
        EXPECT_NE(header.find(line), std::string::npos) << line << "\n" << header;
    // One class gathers the folder classes as its bases, so adding a folder changes this generated
    // list and not a header kept by hand.
    EXPECT_NE(readFile(out + "/folders.h").find("class EvAppMgrFolders\n    : public AreaInnerHandlers {};"),
              std::string::npos)
        << readFile(out + "/folders.h");

    const std::string members = readFile(out + "/members.inc");
    // The declaration keeps static, the default values and the unnamed parameters just as the
    // folder's file has them.
    EXPECT_NE(members.find("    static int countThings(unsigned long, const std::string& = \"all\", unsigned long "
                           "limit = 10);"),
              std::string::npos)
        << members;
    for (const char* absent : {"lastThing", "query"}) EXPECT_EQ(members.find(absent), std::string::npos) << absent;

    const std::string forwarders = readFile(out + "/forwarders.cpp");
    // C++ does not allow a default to be given again in the definition, so the defaults are left
    // out here, and so is static, which may not stand on a definition outside the class. Unnamed
    // parameters get names by position, a0 and a1, while limit keeps its own. The call is
    // qualified with AreaInnerHandlers:: because the plain name would find the forwarder itself
    // and recurse without end. All by-value arguments are moved, the enum too, where a move is
    // simply a copy.
    for (const char* line :
         {"#include \"msg/EVGui.h\"", "EvAppMgr& AreaInnerHandlers::app() { return static_cast<EvAppMgr&>(*this); }",
          "AreaInnerHandlers& AreaInnerHandlers::of(EvAppMgr& handler) { return handler; }",
          "long EvAppMgr::onMsgGetThing(MessageInfo* info, std::string& xml) { return "
          "AreaInnerHandlers::onMsgGetThing(info, xml); }",
          "int EvAppMgr::countThings(unsigned long a0, const std::string& a1, unsigned long limit) { return "
          "AreaInnerHandlers::countThings(a0, a1, limit); }",
          "void EvAppMgr::keep(std::string text, EVGui::ThingReq request, Jov::PluginOperation operation) { return "
          "AreaInnerHandlers::keep(std::move(text), std::move(request), std::move(operation)); }"})
        EXPECT_NE(forwarders.find(line), std::string::npos) << line << "\n" << forwarders;
    EXPECT_EQ(forwarders.find("msg/Jov.h"), std::string::npos) << forwarders;

    // framework is among the folders passed, but it may not have members at all, so even a simple
    // const function in a *Methods.inc there is refused.
    std::ofstream(dir.path() / "framework" / "SharedMethods.inc") << "bool isShared(unsigned long id) const;\n";
    EXPECT_NE(generateFrom(dir.file("framework/SharedMethods.inc")), 0);
    EXPECT_NE(readFile(dir.file("errors")).find("framework/SharedMethods.inc: the framework's own functions are free"),
              std::string::npos)
        << readFile(dir.file("errors"));
}

// This queries the table linked into the test program, so it shows that the real declarations and
// descriptors went through the generator as the small samples do. The two refusals differ:
// onMsgGetHalvorns exists but has no XML form, which is WrongKind, while lookupIsMarkedForDeletion
// is not listed under any form, which is UnknownHandler.
TEST(HandlerTable, TheHostFindsHandlersOfEveryKind) {
    EXPECT_EQ(checkHandler("onMsgGetWebServerList", HandlerKind::Xml), CallStatus::Done);
    EXPECT_EQ(checkHandler("OnMsgRetClientOSandSPinfoFromClient", HandlerKind::Legacy), CallStatus::Done);
    EXPECT_EQ(checkHandler("lookupAppTypes", HandlerKind::Legacy), CallStatus::Done);
    EXPECT_EQ(findHandler("lookupAppTypes")->numbers, 4u);
    EXPECT_EQ(findHandler("lookupAppTypes")->role, HandlerRole::Lookup);
    EXPECT_EQ(findHandler("onMsgGetHalvorns")->replyCode, 1012u);
    EXPECT_EQ(findHandler("onMsgRetVolumeGuidFromClient")->role, HandlerRole::ClientReply);
    EXPECT_EQ(findHandler("onMsgRetVolumeGuidFromClient")->replyCode, 15520u);
    EXPECT_EQ(checkHandler("onMsgGetHalvorns", HandlerKind::Xml), CallStatus::WrongKind);
    EXPECT_EQ(checkHandler("lookupIsMarkedForDeletion", HandlerKind::Legacy), CallStatus::UnknownHandler);
}

// Every handler form the host lists has a seed of the handlers fuzz target;
// scripts/handler_seeds.py writes them from the requests the tests send.
TEST(HandlerTable, EveryHandlerHasAFuzzSeed) {
    // The key is the name together with the form, because one name may have an XML and a legacy
    // handler, and a seed for one does not exercise the other.
    std::set<std::pair<std::string, bool>> seeded;
    for (const auto& file : std::filesystem::directory_iterator(APPMGR_SOURCE_DIR "/fuzz/corpus/handlers")) {
        const std::string data = readFile(file.path().string());
        HandlerInput input;
        // A corpus file that does not decode is passed over, so it neither fails the test nor
        // counts as a seed.
        if (HandlerInput::decode(reinterpret_cast<const uint8_t*>(data.data()), data.size(), input))
            seeded.insert({input.name, input.legacy()});
    }
    // The names are collected and compared with an empty list at the end, so a failure prints all
    // handlers without a seed at once. A name that lacks seeds for both of its forms appears
    // twice.
    std::vector<std::string> unseeded;
    for (const HandlerName& handler : listHandlers())
        if (!seeded.count({handler.name, handler.kind == HandlerKind::Legacy})) unseeded.push_back(handler.name);
    EXPECT_EQ(unseeded, std::vector<std::string>{}) << "scripts/handler_seeds.py writes the seeds of new handlers";
}

}  // namespace handler_table_test
