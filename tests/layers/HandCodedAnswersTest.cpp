#include "framework/XmlCall.h"
#include "tests/layers/HandCodedAnswers.h"
#include "tests/layers/LibrarySources.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace hand_coded_answers_test {

TEST(HandCodedAnswers, HandlerFilesLeaveTheEnvelopeToTheirFrame) {
    const auto folders = handlerFolders(APPMGR_SOURCE_DIR);
    ASSERT_NE(std::find(folders.begin(), folders.end(), "entity/browse"), folders.end());
    const auto found = handCodedAnswers(APPMGR_SOURCE_DIR, folders);
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(HandCodedAnswers, APlantedAnswerFails) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "entity");
    std::filesystem::create_directories(root / "framework");
    std::ofstream(root / "entity/Lists.cpp") << "for (auto it = ids.begin(); it != ids.end(); ++it) {}\n"
                                                "// reply.begin(1007, 0, socket, true) in a comment\n"
                                                "reply.begin(1007, value, &info->socket, true);\n"
                                                "call.items().reply().send();\n"
                                                "m_reply->end(0);\n";
    std::ofstream(root / "entity/Answer.cpp")
        << "response.setint64(KZGui::GenericRespFields::errorCode, 1);\n"
           "sendResponse(requestValue, &info->socket, 0, text, nullptr);\n"
           "if (EvBrowserSession::isBrowserSessionValid(id) != 1) return -1;\n"
           "if (int rc = FkMessageBase::Initialize()) return rc;\n"
           "xml = \"<KZGui::GenericResp errorCode=\\\"0\\\" />\";\n"
           ".lines(kDefaultLines.withInitialize(\"Error [%d] returned from FkMessageBase::Initialize.\"))\n"
           "answer = encodeCodeAnswer<App::GenericResp>(code, text, xml);\n";
    std::ofstream(root / "framework/LegacyFrame.cpp") << "m_reply.begin(replyCode, value, socket, true);\n";
    EXPECT_EQ(joined(handCodedAnswers(root.string(), {"framework", "entity"})),
              "entity/Answer.cpp:1: builds a generic response by hand (answerFailure, respondGeneric or "
              "returnGenericResp answer one)\n"
              "entity/Answer.cpp:2: sends a status reply by hand (the legacy frame sends it)\n"
              "entity/Answer.cpp:3: checks the browser session by hand (the frame checks it)\n"
              "entity/Answer.cpp:4: starts the message layer by hand (the frame starts it)\n"
              "entity/Answer.cpp:5: writes a generic response as literal text\n"
              "entity/Lists.cpp:3: begins a reply (the frame begins it)\n"
              "entity/Lists.cpp:4: reaches the reply past its item writer\n"
              "entity/Lists.cpp:5: ends a reply (the frame ends it)\n");
}

// The entry's own decode and session check fail, a front's routing entries' too; the frame's
// forms (its decode on the worker's call too), an answer's decode, an inner document's and a
// helper's (no envelope, or a text it only reads) pass.
TEST(HandCodedAnswers, AnEntryLeavesTheDecodeAndTheSessionToItsFrame) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "entity");
    std::filesystem::create_directories(root / "tools");
    std::ofstream(root / "entity/Roads.cpp")
        << "long EntityHandlers::onMsgByHand(MessageInfo* info, std::string& xml) {\n"
           "    App::GetThingReq request;\n"
           "    if (request.unserialize(xml) != 0) return 1;\n"
           "    if (!browserSessionOpen(info, tag)) return -1;\n"
           "    return 0;\n"
           "}\n"
           "long EntityHandlers::onMsgInWorker(MessageInfo* info, std::string& text) {\n"
           "    return runXmlFrame(kThing, info, text, nullptr, [&](XmlCall& call) -> long {\n"
           "        App::GetThingReq request;\n"
           "        if (XMLDecoder().unSerialize(request, call.xml, nullptr) != 0) return 1;\n"
           "        if (request.message().unserialize(text)) return 1;\n"
           "        if (call.request->unserialize(call.xml.c_str())) return 1;\n"
           "        if (!sessionOpen(info, tag)) return call.fail(std::string());\n"
           "        App::GetThingResp answer;\n"
           "        return answer.unserialize(call.xml);\n"
           "    });\n"
           "}\n"
           "long EntityHandlers::onMsgFramed(MessageInfo* info, std::string& xml) {\n"
           "    App::GetThingReq request;\n"
           "    // request.unserialize(xml) in a comment, \"sessionOpen(\" in a text\n"
           "    return runXmlFrame(kThing.checksSession(), info, xml, &request, [&](XmlCall& call) -> long {\n"
           "        if (long failed = call.decode()) return call.answerFailure(failed, call.text);\n"
           "        App::Inner inner;\n"
           "        return inner.unserialize(request.getstring(F::document));\n"
           "    });\n"
           "}\n"
           "int decodeThing(MessageInfo* info, const std::string& xml);\n"
           "int Helpers::decodeThing(const std::string& xml) { App::GetThingReq r; return r.unserialize(xml); }\n"
           "int EntityHandlers::readTask(MessageInfo* info, const std::string& task) {\n"
           "    App::TaskInfo decoded;\n"
           "    return decoded.unserialize(task);\n"
           "}\n";
    std::ofstream(root / "tools/TaskManagerFront.cpp")
        << "long EvAppTaskMgr::HandleTaskMgrMsg(MessageInfo* info, unsigned long halvornId, std::string& xml) {\n"
           "    if (!sessionOpen(info, tag)) return -1;\n"
           "}\n"
           "long EvAppTaskMgr::HandleLMMsg(MessageInfo* info, unsigned long halvornId, std::string& xml) {\n"
           "    if (!sessionOpen(info, tag)) return -1;\n"
           "}\n";
    const std::string decodes =
        " decodes the request's envelope by hand (the frame decodes it into the request object)\n";
    const std::string checks = " checks the browser session at entry level (the frame's descriptor checks it)\n";
    EXPECT_EQ(joined(handCodedAnswers(root.string(), {"entity", "tools"})),
              "entity/Roads.cpp:10: onMsgInWorker" + decodes +  //
                  "entity/Roads.cpp:11: onMsgInWorker" + decodes + "entity/Roads.cpp:12: onMsgInWorker" + decodes +
                  "entity/Roads.cpp:13: onMsgInWorker" + checks + "entity/Roads.cpp:3: onMsgByHand" + decodes +
                  "entity/Roads.cpp:4: onMsgByHand" + checks + "tools/TaskManagerFront.cpp:2: HandleTaskMgrMsg" +
                  checks + "tools/TaskManagerFront.cpp:5: HandleLMMsg" + checks);
}

}  // namespace hand_coded_answers_test
