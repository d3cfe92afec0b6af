#include "framework/HandlerTable.h"
#include "framework/HostInterface.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace handler_table_test {

// Runs the table generator over one *Methods.inc file; its exit status.
int generate(const TempDir& dir, const std::string& declarations) {
    std::ofstream(dir.path() / "TestMethods.inc") << declarations;
    const std::string command = "python3 " APPMGR_SOURCE_DIR "/codegen/hostgen/handlers.py --root " +
                                dir.path().string() + " --includes " + dir.file("out/includes.inc") + " --table " +
                                dir.file("out/table.cpp") + " " + dir.file("TestMethods.inc") + " 2>" +
                                dir.file("errors");
    return std::system(command.c_str());
}

TEST(HandlerTable, EveryHandlerFamilyIsListed) {
    TempDir dir;
    ASSERT_EQ(generate(dir,
                       "long onMsgGetThing(MessageInfo* info, std::string& xml);\n"
                       "void OnMsgRetThing(MessageInfo* info);\n"
                       "int onControlThing(void* context, MessageInfo* info);\n"
                       "long lookupThings(MessageInfo* info, unsigned long halvornId,\n"
                       "                  unsigned long clientId);\n"
                       "void onMsgReturnedAll();\n"
                       "void lookupIsMarked(unsigned long clientId, bool& marked);\n"
                       "long handle_Resp(const char* tag, std::string& xml, std::string& text);\n"
                       "bool isThing(unsigned long id);\n"),
              0)
        << readFile(dir.file("errors"));
    const std::string table = readFile(dir.file("out/table.cpp"));
    for (const char* entry : {"{\"OnMsgRetThing\", nullptr, &legacy_OnMsgRetThing, 0}",
                              "{\"lookupThings\", nullptr, &legacy_lookupThings, 2}",
                              "{\"onControlThing\", nullptr, &legacy_onControlThing, 0}",
                              "{\"onMsgGetThing\", &xml_onMsgGetThing, nullptr, 0}",
                              "{\"onMsgReturnedAll\", nullptr, &legacy_onMsgReturnedAll, 0}",
                              "m.onControlThing(nullptr, i)", "m.lookupThings(i, n[0], n[1])"})
        EXPECT_NE(table.find(entry), std::string::npos) << entry << "\n" << table;
    for (const char* member : {"lookupIsMarked", "handle_Resp", "isThing"})
        EXPECT_EQ(table.find(member), std::string::npos) << member;
}

TEST(HandlerTable, AHandlerItCannotCallFailsTheBuild) {
    const char* cases[] = {
        "long onMsgThing(MessageInfo* info, int& out);\n",
        "long lookupThing(MessageInfo* info, const char* name);\n",
        "bool onMsgThing(MessageInfo* info);\n",
        "long onMsgThing(MessageInfo* info);\nvoid onMsgThing(MessageInfo* info);\n",
    };
    for (const char* declarations : cases) {
        TempDir dir;
        EXPECT_NE(generate(dir, declarations), 0) << declarations;
        const std::string errors = readFile(dir.file("errors"));
        EXPECT_EQ(errors.rfind("hostgen: TestMethods.inc: handler ", 0), 0u) << errors;
    }
}

TEST(HandlerTable, TheHostFindsHandlersOfEveryKind) {
    EXPECT_EQ(checkHandler("onMsgGetWebServerList", HandlerKind::Xml), CallStatus::Done);
    EXPECT_EQ(checkHandler("OnMsgRetClientOSandSPinfoFromClient", HandlerKind::Legacy), CallStatus::Done);
    EXPECT_EQ(checkHandler("lookupAppTypes", HandlerKind::Legacy), CallStatus::Done);
    EXPECT_EQ(findHandler("lookupAppTypes")->numbers, 4u);
    EXPECT_EQ(checkHandler("onMsgGetHalvorns", HandlerKind::Xml), CallStatus::WrongKind);
    EXPECT_EQ(checkHandler("lookupIsMarkedForDeletion", HandlerKind::Legacy), CallStatus::UnknownHandler);
}

}  // namespace handler_table_test
