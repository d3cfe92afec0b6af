// The migration console's questions and answers on real files in a temporary
// folder: the question files a folder lists, one Halvorn's questions, the
// answers stored with the mapped media servers' libraries (or nothing), and
// the deduplication stores.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornMigration.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/crypto/Kzc.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/log/EvDebug.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/WellFormedXml.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace migration_questions_test {

namespace fs = std::filesystem;
namespace ListReq = EVGui::HJMProcessQuestionFileReqFields;
namespace ListResp = EVGui::HJMProcessQuestionFileRespFields;
namespace ReadReq = EVGui::HJMReadQuestionFileReqFields;
namespace Halvorn = EVGui::HJMHalvornFields;
namespace Account = Common::UserPasswordFields;

constexpr uint32_t kAdmin = 1, kAlice = 10;
constexpr const char* kDeclaration = "<?xml version='1.0' encoding='utf-8' ?>";

std::string text(unsigned long messageId) { return MessageCatalogue::render(messageId, ArgumentInfo()); }

class MigrationQuestions : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        folder = work.path() / "questions";
        fs::create_directories(folder);
    }
    void write(const std::string& name, const std::string& content) const { std::ofstream(folder / name) << content; }
    static XmlAnswer call(const std::string& handler, const FkMessageBase& request, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        return callXml(handler, request, env);
    }
    static XmlAnswer callText(const std::string& handler, const std::string& request, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        return callXmlText(handler, request, env);
    }
    TempDir work;  // apart from the database's folder, which is never read
    fs::path folder;
};

// {name, prefix} of each listed Halvorn, in name order.
std::vector<std::pair<std::string, std::string>> listed(EVGui::HJMProcessQuestionFileResp& response) {
    std::vector<std::pair<std::string, std::string>> halvorns;
    if (auto* list = response.getlistobject<EVGui::HJMHalvorn>(ListResp::halvorns, false))
        for (const EVGui::HJMHalvorn& halvorn : *list)
            halvorns.emplace_back(halvorn.getstring(Halvorn::name), halvorn.getstring(Halvorn::prefix));
    std::sort(halvorns.begin(), halvorns.end());
    return halvorns;
}

TEST_F(MigrationQuestions, AFolderListsItsQuestionFiles) {
    struct Case {
        const char* what;
        std::vector<std::string> files, folders;
        std::vector<std::pair<std::string, std::string>> halvorns;
        int64_t sysDiscovery;
    };
    const Case cases[] = {
        {"question files among others",
         {"a_b_c_Questions.xml", "abc_Questions.xml", "x_y_QUESTIONS.XML", "x_y_Answers.xml", "notes.txt"},
         {"p_q_Questions.xml"},
         {{"b_c", "a"}, {"y", "x"}},
         0},
        {"the system-discovery file, in lower case", {"kzsysdiscovery_questions.xml"}, {}, {}, 1},
        {"no entry at all", {}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const std::string& file : c.files) write(file, "<Questions/>");
        for (const std::string& sub : c.folders) fs::create_directory(folder / sub);
        EVGui::HJMProcessQuestionFileReq request;
        request.setstring(ListReq::folder, folder.string());
        auto response = call("onMsgHJMProcessQuestionFile", request).decode<EVGui::HJMProcessQuestionFileResp>();
        EXPECT_EQ(listed(response), c.halvorns) << c.what;
        EXPECT_EQ(response.getint64(ListResp::sysDiscoveryFile), c.sysDiscovery) << c.what;
    }
}

TEST_F(MigrationQuestions, AMissingFolderListsNothing) {
    EVGui::HJMProcessQuestionFileReq request;
    request.setstring(ListReq::folder, (folder / "gone").string());
    Common::UserPassword account;
    account.setstring(Account::userName, "migrator");
    request.setObjectAccessor(ListReq::credentials, account);
    auto response = call("onMsgHJMProcessQuestionFile", request).decode<EVGui::HJMProcessQuestionFileResp>();
    EXPECT_TRUE(listed(response).empty());
    EXPECT_FALSE(response.isSet(ListResp::sysDiscoveryFile));
}

TEST_F(MigrationQuestions, AHalvornsQuestionsAreReadFromItsFile) {
    write("a_b_c_Questions.xml", "<Questions><MediaType name=\"tape\"/><Brankel name=\"ms1\"/></Questions>");
    write("p_q_Questions.xml", "");
    write("n_x_Questions.xml", "not xml");
    fs::create_directory(folder / "u_v_Questions.xml");
    struct Case {
        const char* what;
        std::string folder, prefix, name;
        uint32_t user;
        std::string answer;  // empty: the failure flag
    };
    const std::string here = folder.string();
    const Case cases[] = {
        {"a file of questions", here, "a", "b_c", kAdmin,
         std::string(kDeclaration) +
             "<HJMQuestions halvorn=\"a\"><MediaType name=\"tape\"/><Brankel name=\"ms1\"/></HJMQuestions>"},
        {"an empty file", here, "p", "q", kAdmin, std::string(kDeclaration) + "<HJMQuestions halvorn=\"p\"/>"},
        {"a missing folder", here + "/gone", "a", "b_c", kAdmin, ""},
        {"a missing file", here, "a", "zz", kAdmin, ""},
        {"a file that cannot be read", here, "u", "v", kAdmin, ""},
        {"a file that is no XML", here, "n", "x", kAdmin, ""},
        {"a caller who may not manage the Halvorn", here, "a", "b_c", kAlice, ""},
    };
    for (const Case& c : cases) {
        EVGui::HJMReadQuestionFileReq request;
        request.setstring(ReadReq::folder, c.folder);
        EVGui::HJMHalvorn halvorn;
        halvorn.setstring(Halvorn::prefix, c.prefix);
        halvorn.setstring(Halvorn::name, c.name);
        request.setObjectAccessor(ReadReq::halvorn, halvorn);
        const XmlAnswer answer = call("onMsgGetHJMQuestions", request, c.user);
        if (!c.answer.empty()) {
            EXPECT_EQ(answer.xml, c.answer) << c.what;
            continue;
        }
        auto response = answer.decode<EVGui::HJMReadQuestionFileResp>();
        EXPECT_EQ(response.getint64(EVGui::HJMReadQuestionFileRespFields::failed), 1) << c.what;
    }
}

// A question file and store names holding what XML cannot hold (a control
// character by reference or as it is, bytes that are not UTF-8, U+FFFE) are
// answered with U+FFFD in their place, in well-formed answers.
TEST_F(MigrationQuestions, TextsXmlCannotHoldAreAnsweredWithTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    write("a_b_c_Questions.xml",
          "<Questions><MediaType name=\"ta&#1;pe\xC3(\"/><Brankel name=\"ms\0371\">\xE4\xB8\xAD&#xFFFE;</Brankel>"
          "</Questions>");
    EVGui::HJMReadQuestionFileReq request;
    request.setstring(ReadReq::folder, folder.string());
    EVGui::HJMHalvorn halvorn;
    halvorn.setstring(Halvorn::prefix, "a");
    halvorn.setstring(Halvorn::name, "b_c");
    request.setObjectAccessor(ReadReq::halvorn, halvorn);
    const XmlAnswer questions = call("onMsgGetHJMQuestions", request);
    EXPECT_EQ(questions.xml, std::string(kDeclaration) + "<HJMQuestions halvorn=\"a\"><MediaType name=\"ta" + r + "pe" +
                                 r + "(\"/><Brankel name=\"ms" + r + "1\">\xE4\xB8\xAD" + r +
                                 "</Brankel></HJMQuestions>");
    EXPECT_EQ(xmlFault(questions.xml), "") << questions.xml;

    sql("INSERT INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName, Flags) VALUES (1, ?1, 0), (2, ?2, 4)",
        {std::string("tape\x01\x02"), std::string("disk \xF0\x9F\x99 & \xF0\x9F\x99\x82")});
    sql("INSERT INTO IdxSIDBSubStore (SubStoreId, SIDBStoreId, DDBBackupSubclientId) VALUES (10, 1, 70)");
    const XmlAnswer stores = callText("onMsgGetAllSIDBQuestions", "<EVGui_GetAllSIDBQuestionsReq/>");
    EXPECT_EQ(stores.xml, std::string(kDeclaration) + "<HJMSIDBList><SIDBStore id=\"1\" name=\"tape" + r + r +
                              "\" flags=\"0\"><SubStore id=\"10\" backupSubclientId=\"70\"/></SIDBStore>"
                              "<SIDBStore id=\"2\" name=\"disk " +
                              r + " &amp; \xF0\x9F\x99\x82\" flags=\"4\"/></HJMSIDBList>");
    EXPECT_EQ(xmlFault(stores.xml), "") << stores.xml;
}

class MigrationAnswers : public MigrationQuestions {
protected:
    void SetUp() override {
        MigrationQuestions::SetUp();
        sql("INSERT INTO MMHost (ClientId) VALUES (5), (6), (7)");
        sql("INSERT INTO MMDrivePool (ClientId, LibraryId) VALUES (5, 3), (6, 4), (7, 8), (5, 0)");
    }
    static std::string answers(const std::string& halvorn, const std::vector<std::pair<std::string, int>>& servers) {
        std::string xml = "<EVGui_HJMSetAnswersReq halvorn=\"" + halvorn + "\">";
        for (const auto& [source, clientId] : servers)
            xml += "<mediaServer source=\"" + source + "\" clientId=\"" + std::to_string(clientId) + "\"/>";
        return xml + "</EVGui_HJMSetAnswersReq>";
    }
    static std::vector<std::string> controllers() {
        return column("SELECT LibraryId * 100 + ClientId FROM MMLibraryController ORDER BY 1");
    }
    static std::vector<std::string> mapped() {
        return column("SELECT clientId FROM HJMAnswerMediaServer ORDER BY halvorn, sourceMediaServer");
    }
};

TEST_F(MigrationAnswers, TheAnswersAreStoredWithTheMappedMediaServersLibraries) {
    const XmlAnswer first = callText("onMsgSetHJMAnswers", answers("a", {{"ms1", 5}, {"ms2", 6}}));
    EXPECT_EQ(first.result, 0);  // true: stored
    EXPECT_EQ(first.failureAs<KZGui::GenericResp>(), (GenericFailure{0, ""}));
    EXPECT_EQ(mapped(), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(controllers(), (std::vector<std::string>{"305", "406"}));

    // A Halvorn's later answers replace its earlier ones; another's stay.
    EXPECT_EQ(callText("onMsgSetHJMAnswers", answers("a", {{"ms1", 6}})).failureAs<KZGui::GenericResp>().first, 0);
    EXPECT_EQ(callText("onMsgSetHJMAnswers", answers("b", {{"ms9", 7}})).failureAs<KZGui::GenericResp>().first, 0);
    EXPECT_EQ(mapped(), (std::vector<std::string>{"6", "7"}));
    EXPECT_EQ(controllers(), (std::vector<std::string>{"305", "406", "807"}));
}

TEST_F(MigrationAnswers, AFailureStoresNothing) {
    sql("INSERT INTO HJMAnswerMediaServer (halvorn, sourceMediaServer, clientId) VALUES ('a', 'old', 7)");
    struct Case {
        const char* what;
        std::string request;
        const char* fault;
        uint32_t user;
        GenericFailure answer;
        const char* logged;  // the database's text in the failure's line
    };
    const std::string good = answers("a", {{"ms1", 5}});
    const Case cases[] = {
        {"answers that are no XML",
         "not xml",
         nullptr,
         kAdmin,
         {1, text(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE)},
         "ErrorCode[9400] ErrorMessage[XML parsing: the text is no answers request]"},
        {"answers without a Halvorn",
         answers("", {{"ms1", 5}}),
         nullptr,
         kAdmin,
         {1, text(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE)},
         "ErrorMessage[The answers name no Halvorn.]"},
        {"a client that is no media server",
         answers("a", {{"ms1", 5}, {"ms2", 9}}),
         nullptr,
         kAdmin,
         {1, text(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE)},
         "ErrorMessage[The answer for media server [ms2] names client [9], which is no media server here.]"},
        {"libraries that cannot be made accessible",
         good,
         "CREATE TRIGGER no_controller BEFORE INSERT ON MMLibraryController BEGIN SELECT RAISE(ABORT, 'busy'); END",
         kAdmin,
         {1, text(Msg::LibrariesNotAccessibleToBrankel)},
         "Failed to attach libraries to the mapped Brankels. Error [busy"},
    };
    for (const Case& c : cases) {
        if (c.fault) sql(c.fault);
        EvLogCapture log;
        const XmlAnswer answer = callText("onMsgSetHJMAnswers", c.request, c.user);
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
        EXPECT_NE(answer.result, 0) << c.what;  // false: nothing stored
        EXPECT_EQ(answer.failureAs<KZGui::GenericResp>(), c.answer) << c.what;
        EXPECT_EQ(mapped(), (std::vector<std::string>{"7"})) << c.what;
        EXPECT_TRUE(controllers().empty()) << c.what;
        if (c.fault) sql("DROP TRIGGER no_controller");
    }
}

TEST_F(MigrationAnswers, ACallerWhoMayNotManageTheHalvornStoresNothing) {
    const XmlAnswer answer = callText("onMsgSetHJMAnswers", answers("a", {{"ms1", 5}}), kAlice);
    EXPECT_NE(answer.failureAs<KZGui::GenericResp>().first, 0);
    EXPECT_TRUE(mapped().empty());
    EXPECT_TRUE(controllers().empty());
}

TEST_F(MigrationQuestions, TheDeduplicationStoresAreListedWithTheirSubStores) {
    EXPECT_EQ(callText("onMsgGetAllSIDBQuestions", "<EVGui_GetAllSIDBQuestionsReq/>").xml,
              std::string(kDeclaration) + "<HJMSIDBList/>");
    sql("INSERT INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName, Flags) VALUES (2, 'disk & cloud', 4), (1, 'tape', 0)");
    sql("INSERT INTO IdxSIDBSubStore (SubStoreId, SIDBStoreId, DDBBackupSubclientId) VALUES (11, 1, 0), (10, 1, 70), "
        "(12, 2, 71), (13, 9, 0)");
    EXPECT_EQ(callText("onMsgGetAllSIDBQuestions", "<EVGui_GetAllSIDBQuestionsReq/>", kAlice).xml,
              std::string(kDeclaration) +
                  "<HJMSIDBList><SIDBStore id=\"1\" name=\"tape\" flags=\"0\"><SubStore id=\"10\" "
                  "backupSubclientId=\"70\"/><SubStore id=\"11\" backupSubclientId=\"0\"/></SIDBStore>"
                  "<SIDBStore id=\"2\" name=\"disk &amp; cloud\" flags=\"4\"><SubStore id=\"12\" "
                  "backupSubclientId=\"71\"/></SIDBStore></HJMSIDBList>");
}

// Either table unreadable, or failing as its rows are read: the list
// answers nothing, never stores without their sub-stores.
TEST_F(MigrationQuestions, AStoreListThatCannotBeReadAnswersNothing) {
    sql("INSERT INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName, Flags) VALUES (1, 'tape', 0), (2, 'disk', 0)");
    sql("INSERT INTO IdxSIDBSubStore (SubStoreId, SIDBStoreId, DDBBackupSubclientId) VALUES (10, 1, 70), (20, 2, 71)");
    const struct {
        const char* table;
        long long fromRowid;
    } cases[] = {{"IdxSIDBStore", FailingRead::kNoTable},
                 {"IdxSIDBSubStore", FailingRead::kNoTable},
                 {"IdxSIDBStore", 2},
                 {"IdxSIDBSubStore", 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " from " + std::to_string(c.fromRowid));
        XmlAnswer answer;
        {
            FailingRead broken(c.table, c.fromRowid);
            answer = callText("onMsgGetAllSIDBQuestions", "<EVGui_GetAllSIDBQuestionsReq/>");
        }
        EXPECT_EQ(answer.xml, "");
    }
}

// Three hundred stores of none to three sub-stores, numbered across the
// stores, sub-stores of stores that are gone among them and names that need
// escaping: the list is the one the body answered when it built a document
// and saved it (its digest), with U+FFFD for the control character XML
// cannot hold, well-formed.
TEST_F(MigrationQuestions, ASeededStoreListIsAnsweredAsBefore) {
    for (long long store = 3; store < 900; store += 3) {
        std::string name = "store " + std::to_string(store);
        if (store % 11 == 0) name += " <a & \"b\"> 'c'";
        if (store % 17 == 0) name += "\t\r\n\x01 \xc3\xa9";
        sql("INSERT INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName, Flags) VALUES (?1, ?2, ?3)",
            {store, name, store % 8 == 0 ? -(store << 20) : store % 8});
        for (long long sub = 0; sub < store % 4; ++sub)
            sql("INSERT INTO IdxSIDBSubStore (SubStoreId, SIDBStoreId, DDBBackupSubclientId) VALUES (?1, ?2, ?3)",
                {(5 - sub) * 1000 + store, store, sub == 1 ? 0 : store * 10 + sub});
    }
    for (long long gone : {1, 2, 451, 901})
        sql("INSERT INTO IdxSIDBSubStore (SubStoreId, SIDBStoreId, DDBBackupSubclientId) VALUES (?1, ?2, 7)",
            {9000 + gone, gone});
    const XmlAnswer answer = callText("onMsgGetAllSIDBQuestions", "<EVGui_GetAllSIDBQuestionsReq/>");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), "b7a5d4f0d541d1e4e29ddb7e19b9730a39777a1737c18569775d5a61c502e2c4")
        << answer.xml;
    EXPECT_EQ(xmlFault(answer.xml), "");
}

}  // namespace migration_questions_test
