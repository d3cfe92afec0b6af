// The migration console's default export and import folders: a set answers
// what was stored before and keeps a password sealed, a read answers the
// stored form only, an unknown type answers type 0, and only a user who may
// manage the central server sets (refused on the request's socket).

#include "msg/Common.h"
#include "msg/TMMsg.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace migration_folders_test {

namespace Req = TMMsg::HJMDefaultImportExportPathReqFields;
namespace Resp = TMMsg::HJMDefaultImportExportPathRespFields;
namespace Location = TMMsg::Record61Fields;
namespace Account = Common::UserPasswordFields;

constexpr uint32_t kAdmin = 1, kAlice = 10;
// The clear text is searched for in the whole answer, so it must be a string that cannot turn up
// there by chance.
constexpr const char* kSecret = "Export-Share-Secret";

// Serves as the values of a request and as those expected in an answer; reads send it blank.
struct Folder {
    std::string folder, user, password;
};

// The two -1 values mark what the response did not carry. removeSplitScreen keeps its -1 when
// there is no location, which is how a failed request is told from one that answers 0.
struct Answer {
    int64_t type = -1;
    std::string folder, user, password;
    int64_t passwordType = 0, removeSplitScreen = -1;
};

class MigrationFolders : public PasswordKeyFixture {
protected:
    // A request can be answered in two ways: in the XML text or as a status on the request's
    // socket. Both are kept, since a refusal for lack of rights shows in the second alone.
    struct Outcome {
        XmlAnswer answer;
        Reply reply;
    };
    // Type 1 sets and 2 reads the export folder, 3 sets and 4 reads the import folder. The values
    // are sent for reads as well, where they must have no effect.
    static Outcome ask(int64_t type, const Folder& values, uint32_t user = kAdmin) {
        TMMsg::HJMDefaultImportExportPathReq request;
        request.setint64(Req::requestType, type);
        auto* location = request.getObjectAccessor<TMMsg::Record61>(true, Req::location);
        location->setstring(Location::folder, values.folder);
        auto* account = location->getObjectAccessor<Common::UserPassword>(true, Location::credentials);
        account->setstring(Account::userName, values.user);
        account->setpstringobject(Account::password, FkProtectedText{values.password, 1});
        Envelope env;
        env->userId = user;
        Outcome outcome;
        // The handler has to be called inside run, which collects what it sends on the socket,
        // while the lambda keeps the XML answer.
        outcome.reply =
            env.run([&](MessageInfo*) { outcome.answer = callXml("onMsgDefaultImportExportPath", request, env); });
        return outcome;
    }
    static Answer answered(const XmlAnswer& answer) {
        auto response = answer.decode<TMMsg::HJMDefaultImportExportPathResp>();
        Answer out;
        out.type = response.getint64(Resp::requestType);
        auto* location = response.getObjectAccessor<TMMsg::Record61>(false, Resp::location);
        // A response without a location leaves the blanks and the -1 in place, so callers can
        // recognise it.
        if (!location) return out;
        out.folder = location->getstring(Location::folder);
        out.removeSplitScreen = location->getint64(Location::removeSplitDbConfigScreen);
        if (auto* account = location->getObjectAccessor<Common::UserPassword>(false, Location::credentials)) {
            out.user = account->getstring(Account::userName);
            const FkProtectedText& password = account->getpstringobjectByRef(Account::password);
            out.password = password.value;
            out.passwordType = password.encryptionType;
        }
        return out;
    }
    // Gives path, user and password in that order. The first test relies on the password being at
    // index 2.
    static std::vector<std::string> stored(bool exportSide) {
        std::vector<std::string> values;
        for (const char* name : exportSide
                                    ? std::vector<const char*>{HJM_EXPORT_DEFAULT_PATH, HJM_EXPORT_DEFAULT_PATH_USER,
                                                               HJM_EXPORT_DEFAULT_PATH_PASSWORD}
                                    : std::vector<const char*>{HJM_IMPORT_DEFAULT_PATH, HJM_IMPORT_DEFAULT_PATH_USER,
                                                               HJM_IMPORT_DEFAULT_PATH_PASSWORD}) {
            // Stays when the parameter does not exist, so it differs from one stored as blank.
            std::string value = "<none>";
            KZGlobalParam().get(name, value);
            values.push_back(value);
        }
        return values;
    }
};

TEST_F(MigrationFolders, SetsAnswerWhatWasStoredBeforeAndReadsAnswerIt) {
    struct Step {
        const char* what;
        int64_t type;
        Folder request;
        Folder answer;  // password "<sealed>": the stored form of kSecret
        std::vector<std::string> exportStored, importStored;
    };
    const std::vector<std::string> none(3, "<none>");
    const Step steps[] = {
        {"a user without a password sets the folder alone",
         1,
         {"/exports", "backup", ""},
         {"", "backup", ""},
         {"/exports", "<none>", "<none>"},
         none},
        {"a read answers all three as stored", 2, {}, {"/exports", "", ""}, {"/exports", "<none>", "<none>"}, none},
        {"user and password are set with the folder, the password sealed",
         1,
         {"/exports2", "backup", kSecret},
         {"/exports", "", ""},
         {"/exports2", "backup", "<sealed>"},
         none},
        {"a read answers the stored form",
         2,
         {},
         {"/exports2", "backup", "<sealed>"},
         {"/exports2", "backup", "<sealed>"},
         none},
        {"the import side is its own",
         3,
         {"/imports", "restore", kSecret},
         {"", "", ""},
         {"/exports2", "backup", "<sealed>"},
         {"/imports", "restore", "<sealed>"}},
        {"and reads as stored",
         4,
         {},
         {"/imports", "restore", "<sealed>"},
         {"/exports2", "backup", "<sealed>"},
         {"/imports", "restore", "<sealed>"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Outcome outcome = ask(step.type, step.request);
        // Neither a set that succeeds nor a read may send a status on the socket.
        EXPECT_TRUE(outcome.reply.empty());
        const Answer answer = answered(outcome.answer);
        EXPECT_EQ(answer.type, step.type) << outcome.answer.xml;
        EXPECT_EQ(answer.folder, step.answer.folder);
        EXPECT_EQ(answer.user, step.answer.user);
        EXPECT_EQ(answer.removeSplitScreen, 0);
        // The sealed text is not compared literally; it is enough that it has the stored form and
        // carries type 1.
        if (step.answer.password == "<sealed>") {
            EXPECT_TRUE(KZPassword::isStoredForm(answer.password.c_str())) << answer.password;
            EXPECT_EQ(answer.passwordType, 1);
        } else {
            EXPECT_EQ(answer.password, step.answer.password);
        }
        // Checked in each step, so the clear password may not come back even from the set that
        // sent it.
        EXPECT_EQ(outcome.answer.xml.find(kSecret), std::string::npos) << outcome.answer.xml;
        std::vector<std::string> exportStored = stored(true), importStored = stored(false);
        // Pointers, so that the replacement changes the two vectors themselves. A password in the
        // stored form becomes the marker the table uses; one stored in the clear would stay as it
        // is and fail the comparison.
        for (std::vector<std::string>* values : {&exportStored, &importStored})
            if (KZPassword::isStoredForm((*values)[2].c_str())) (*values)[2] = "<sealed>";
        EXPECT_EQ(exportStored, step.exportStored);
        EXPECT_EQ(importStored, step.importStored);
    }
}

TEST_F(MigrationFolders, UnknownTypesAndRefusedSetsChangeNothing) {
    // Set to 1 so that the read at the end can show the value comes from this row; the steps of
    // the first test, without the row, answer 0.
    sql("INSERT INTO MMConfigs (name, value) VALUES ('HJM_REMOVE_SPLIT_OQDB_CONFIG_SCREEN', '1')");
    ASSERT_EQ(answered(ask(1, {"/exports", "", ""}).answer).type, 1);

    // 5 lies just past the four known types. The answer must not repeat the folder that was sent
    // either.
    const Outcome unknown = ask(5, {"/elsewhere", "u", kSecret});
    EXPECT_EQ(answered(unknown.answer).type, 0) << unknown.answer.xml;
    EXPECT_EQ(unknown.answer.xml.find("/elsewhere"), std::string::npos) << unknown.answer.xml;

    // Alice may not manage the central server: the refusal goes to the
    // socket and the text stays the request.
    const Outcome refused = ask(1, {"/alice", "", ""}, kAlice);
    // Fatal, because the status read next exists only if one was sent.
    ASSERT_TRUE(refused.reply.hasStatus());
    // The status is 0 although the request was refused, so the text is what shows the refusal.
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_FALSE(refused.reply.statusText().empty());
    // The XML still holds the request with "/alice", so it must not be taken for an answer to the
    // set.
    EXPECT_NE(refused.answer.xml.find("/alice"), std::string::npos) << refused.answer.xml;
    // One check for both requests above: "/exports" from the admin's set is still there, without
    // user or password.
    EXPECT_EQ(stored(true), (std::vector<std::string>{"/exports", "<none>", "<none>"}));

    // Reading needs no right, and carries the media-management parameter.
    const Answer read = answered(ask(2, {}, kAlice).answer);
    EXPECT_EQ(read.type, 2);
    EXPECT_EQ(read.folder, "/exports");
    EXPECT_EQ(read.removeSplitScreen, 1);
}

// A set whose password cannot be sealed (no key can be made) answers as an
// unknown type does, on no socket, and stores nothing.
TEST_F(MigrationFolders, ASetWhosePasswordCannotBeSealedStoresNothing) {
    // A plain file in the place of a parent folder: no key folder can be created below it,
    // whatever rights the process has.
    const auto notAFolder = std::filesystem::path(dbPath()).parent_path() / "not-a-folder";
    std::ofstream(notAFolder) << "a file";
    // Copied into a string, as the pointer from getenv may no longer be valid after the setenv
    // below. The variable must be set at this point, since a string cannot be built from null.
    const std::string keys = std::getenv("KZ_KEY_DIR");
    setenv("KZ_KEY_DIR", (notAFolder / "keys").c_str(), 1);
    const Outcome unsealed = ask(1, {"/exports", "backup", kSecret});
    // Put back straight after the request and before the checks, so that nothing later runs with
    // the unusable key folder.
    setenv("KZ_KEY_DIR", keys.c_str(), 1);
    EXPECT_EQ(answered(unsealed.answer).type, 0) << unsealed.answer.xml;
    EXPECT_EQ(unsealed.answer.xml.find("/exports"), std::string::npos) << unsealed.answer.xml;
    // This tells the failure from a refusal for lack of rights, which does set a status.
    EXPECT_FALSE(unsealed.reply.hasStatus());
    // The folder is the first value a set stores, so its absence shows that the password is sealed
    // before anything is written.
    EXPECT_EQ(stored(true), (std::vector<std::string>{"<none>", "<none>", "<none>"}));
}

// The media-management parameter the answer carries is read before anything
// is set: when it cannot be read the request fails, for a read as for a set,
// and nothing is stored.
TEST_F(MigrationFolders, AMediaParameterThatCannotBeReadFailsWithNothingStored) {
    // Both sets and both reads must fail alike, so a read may not fall back to 0 for the parameter
    // it cannot get.
    for (int64_t type : {1, 3, 2, 4}) {
        SCOPED_TRACE(type);
        // Declared outside the lambda, which changesBy runs, so that the answer can be checked
        // afterwards.
        Outcome outcome;
        const RowChanges changes = changesBy([&] {
            // Lasts until the lambda ends, so just the request meets the unreadable table and the
            // checks below do not.
            FailingRead fault("MMConfigs", FailingRead::kNoTable);
            outcome = ask(type, {"/unread", "backup", kSecret});
        });
        EXPECT_TRUE(outcome.reply.empty());
        const Answer answer = answered(outcome.answer);
        EXPECT_EQ(answer.type, 0) << outcome.answer.xml;
        EXPECT_EQ(answer.removeSplitScreen, -1) << "no location: " << outcome.answer.xml;
        // Compared as text, so a failure lists the rows that changed.
        EXPECT_EQ(changes.describe(), RowChanges({}).describe());
    }
    // Checked once after all four types, since a value stored by any of them would still be there.
    EXPECT_EQ(stored(true), std::vector<std::string>(3, "<none>"));
    EXPECT_EQ(stored(false), std::vector<std::string>(3, "<none>"));
    // A failed set must not leave an audit entry behind either.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// A set of each folder with its user and password, run whole and then with
// each of its stores refused in turn: the steps stop at the refused store,
// which answers type 0 alone; the stores before it stay, as no transaction
// holds them.
TEST_F(MigrationFolders, EachStoreOfASetRefusedInTurn) {
    // whole is the complete outcome of an undisturbed set. refused has one entry per store in the
    // order they happen, so its size is also the expected number of writes.
    struct Case {
        const char* name;
        int64_t type;
        const char* whole;
        std::vector<std::string> refused;
    };
    // The refused entries list only the lines that differ from whole. With the first store
    // refused, nine lines go: five of the answer, the "rows:" heading and three rows, shown as one
    // line and "(8 more)". With the second refused the folder's row stays, so two rows go; with
    // the third refused just the password's row goes.
    const Case cases[] = {
        {"the export folder",
         1,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_HJMDefaultImportExportPathResp requestType="1">
  <location folder="" removeSplitDbConfigScreen="0">
    <credentials userName="" password="" password_enc="1" />
  </location>
</TMMsg_HJMDefaultImportExportPathResp>
rows:
+ QZGlobalParam id=3 name=HJM_EXPORT_DEFAULT_PATH value=/shares created=<time> modified=<time>
+ QZGlobalParam id=4 name=HJM_EXPORT_DEFAULT_PATH_USER value=backup created=<time> modified=<time>
+ QZGlobalParam id=5 name=HJM_EXPORT_DEFAULT_PATH_PASSWORD value=<sealed#1> created=<time> modified=<time>
records: none
)",
         {R"(- <TMMsg_HJMDefaultImportExportPathResp requestType="1">
- (8 more)
+ <TMMsg_HJMDefaultImportExportPathResp />
+ rows: none
+ log:
+ error KZGlobalParam: Failed to store parameter [HJM_EXPORT_DEFAULT_PATH]: write refused
)",
          R"(- <TMMsg_HJMDefaultImportExportPathResp requestType="1">
- (4 more)
+ <TMMsg_HJMDefaultImportExportPathResp />
- + QZGlobalParam id=4 name=HJM_EXPORT_DEFAULT_PATH_USER value=backup created=<time> modified=<time>
- (1 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [HJM_EXPORT_DEFAULT_PATH_USER]: write refused
)",
          R"(- <TMMsg_HJMDefaultImportExportPathResp requestType="1">
- (4 more)
+ <TMMsg_HJMDefaultImportExportPathResp />
- + QZGlobalParam id=5 name=HJM_EXPORT_DEFAULT_PATH_PASSWORD value=<sealed#1> created=<time> modified=<time>
+ log:
+ error KZGlobalParam: Failed to store parameter [HJM_EXPORT_DEFAULT_PATH_PASSWORD]: write refused
)"}},
        {"the import folder",
         3,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_HJMDefaultImportExportPathResp requestType="3">
  <location folder="" removeSplitDbConfigScreen="0">
    <credentials userName="" password="" password_enc="1" />
  </location>
</TMMsg_HJMDefaultImportExportPathResp>
rows:
+ QZGlobalParam id=3 name=HJM_IMPORT_DEFAULT_PATH value=/shares created=<time> modified=<time>
+ QZGlobalParam id=4 name=HJM_IMPORT_DEFAULT_PATH_USER value=backup created=<time> modified=<time>
+ QZGlobalParam id=5 name=HJM_IMPORT_DEFAULT_PATH_PASSWORD value=<sealed#1> created=<time> modified=<time>
records: none
)",
         {R"(- <TMMsg_HJMDefaultImportExportPathResp requestType="3">
- (8 more)
+ <TMMsg_HJMDefaultImportExportPathResp />
+ rows: none
+ log:
+ error KZGlobalParam: Failed to store parameter [HJM_IMPORT_DEFAULT_PATH]: write refused
)",
          R"(- <TMMsg_HJMDefaultImportExportPathResp requestType="3">
- (4 more)
+ <TMMsg_HJMDefaultImportExportPathResp />
- + QZGlobalParam id=4 name=HJM_IMPORT_DEFAULT_PATH_USER value=backup created=<time> modified=<time>
- (1 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [HJM_IMPORT_DEFAULT_PATH_USER]: write refused
)",
          R"(- <TMMsg_HJMDefaultImportExportPathResp requestType="3">
- (4 more)
+ <TMMsg_HJMDefaultImportExportPathResp />
- + QZGlobalParam id=5 name=HJM_IMPORT_DEFAULT_PATH_PASSWORD value=<sealed#1> created=<time> modified=<time>
+ log:
+ error KZGlobalParam: Failed to store parameter [HJM_IMPORT_DEFAULT_PATH_PASSWORD]: write refused
)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run once undisturbed, once to count and once for each refused store. It keeps the XML
        // answer alone, so a status on the socket would not show in these texts.
        const AnswerText request = [&] {
            const Outcome outcome = ask(c.type, {"/shares", "backup", kSecret});
            return xmlAnswerText(outcome.answer.result, outcome.answer.xml);
        };
        WorldCopies world;
        const std::string whole = world.run(0, request, outcomeText).outcome;
        EXPECT_EQ(whole, c.whole);
        // The run above stored all three values. Counting has to start from a state without them,
        // as a repeated set could write differently.
        world.fresh();
        {
            // The limit is far above what a set writes, so no write is refused and the object just
            // counts.
            const FailingWrite counted("", 1000000);
            request();
            // Fails when a set gains or loses a store, so the table cannot silently miss one.
            EXPECT_EQ(counted.writes(), static_cast<int>(c.refused.size()));
        }
        // Counts from 1, as the fault does, so the matching entry is at nth - 1.
        for (size_t nth = 1; nth <= c.refused.size(); ++nth) {
            SCOPED_TRACE("write " + std::to_string(nth) + " refused");
            // Without a new copy, the stores that went through before the last refusal would still
            // be there and would not show as changes.
            world.fresh();
            const auto [answer, changes] =
                changesUnderFault(WriteFault{"", "", static_cast<int>(nth)}, dbPath(), request);
            // Compared with the whole run rather than in full, so an entry shows just what the
            // refused store takes away and the error line it adds.
            EXPECT_EQ(linesChanged(whole, outcomeText(answer, changes)), c.refused[nth - 1]);
        }
    }
}

}  // namespace migration_folders_test
