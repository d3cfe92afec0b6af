// The DR backups' settings: the get with its flags, the set of each part in
// order (cloud user through a scripted cloud service, cloud library, local
// and share destinations, full backups), its rights and its failures.

#include "msg/Api.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KZCloudService.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/HalvornCaller.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace dr_backup_properties_test {

namespace Properties = Api::DRBackupPropertiesFields;
namespace Account = Common::UserPasswordFields;
namespace Library = KzEntities::LibraryEntityFields;

using halvorn_caller::kAdmin;
using halvorn_caller::kAlice;
// This is the answer's wording, compared whole, so it has to match the handler character for
// character. The handler's log line for the same refusal is spelled a little differently, with no
// space before the bracket, so the two texts cannot share one constant.
constexpr const char* kNoCapability =
    "User does not have required capability [Administrative Management] for this Halvorn and this operation";

// What a get answers, field by field; -2 for a flag that is not set.
struct Read {
    // The fields are filled by position, both in read() and in the expected values of the tests,
    // so their order is part of the contract. fullBackups and path are read without asking whether
    // they are set; a get with nothing stored answers -1 and an empty path for them.
    int64_t fullBackups;
    std::string path;
    // An unset flag and a flag of 0 are different answers and both occur. With nothing stored the
    // get says local 1, share 0, credentials 0, while a stored path of /srv/dr leaves all three
    // unset, which shows here as -2, -2, -2.
    int64_t isLocal, isShare, useCredentials, hasCloudUser;
    std::string cloudUser;
    // libraryId is -2 when the answer holds no cloudLibrary object at all, and 0 when the object
    // is there with an id of zero, as it is when nothing is stored.
    int64_t upload, libraryId;
    std::string libraryName;

    // Every one of the ten fields takes part. A field added to the struct has to be added here and
    // to the stream operator as well, or a difference in it would let a comparison pass unnoticed.
    bool operator==(const Read& o) const {
        return fullBackups == o.fullBackups && path == o.path && isLocal == o.isLocal && isShare == o.isShare &&
               useCredentials == o.useCredentials && hasCloudUser == o.hasCloudUser && cloudUser == o.cloudUser &&
               upload == o.upload && libraryId == o.libraryId && libraryName == o.libraryName;
    }
};

// GoogleTest finds this operator by argument lookup in the namespace of Read and uses it to print
// both sides of a failed comparison; without it a failure would show the raw bytes of the struct.
// The answer with nothing stored prints as "-1 [] local 1 share 0 creds 0 cloud 0 [] upload 0
// library 0 []".
std::ostream& operator<<(std::ostream& out, const Read& r) {
    return out << r.fullBackups << " [" << r.path << "] local " << r.isLocal << " share " << r.isShare << " creds "
               << r.useCredentials << " cloud " << r.hasCloudUser << " [" << r.cloudUser << "] upload " << r.upload
               << " library " << r.libraryId << " [" << r.libraryName << "]";
}

// Each test gets its own instance, and so a new DR folder and new settings. The static helpers
// build requests, send them and take answers apart, while the non-static ones need the temp
// folders. The usual path through a test is request(), then cloudUser() or cloudLibrary() to fill
// it, then outcomeOf() around set(), and last answer() and stored() to look at single results.
class DrBackupProperties : public PasswordKeyFixture {
protected:
    // The base class is set up first because the seeding after it writes to the database.
    // settings("") comes last and leaves a configuration with the share mount but no cloud
    // service, so a test that needs the service has to ask for it through cloudService().
    void SetUp() override {
        PasswordKeyFixture::SetUp();
        // The GUID is checked later: the message to the cloud service must contain guid-2. Halvorn
        // 2 is also the one named in the alerts and in the setting rows that the tests expect.
        seedHalvorn(2, "Halvorn").guid("guid-2");
        // Two libraries with different roles: 9 also gets a row in MMCloudLibrary and is accepted
        // as a cloud library, 4 has none and is refused. Id 5 is left out on purpose of the
        // seeding, since a test uses it as a library that does not exist.
        sql("INSERT INTO MMLibrary (LibraryId, AliasName) VALUES (4, 'tapes'), (9, 'cloud')");
        sql("INSERT INTO MMCloudLibrary (LibraryId) VALUES (9)");
        // The folder that the share is mapped to has to be there before a share destination is
        // made below it. A set of the weekly folder on the share ends up as mount/weekly in here.
        std::filesystem::create_directories(m_dr.path() / "mount");
        settings("");
    }
    // The settings file name is held by KZPlatformInfo for the whole process, not by the fixture.
    // It is reset before the base cleans up, so that the next test does not start with the name of
    // a file from this test's temp folder.
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        PasswordKeyFixture::TearDown();
    }
    // The local settings: the cloud service at `peer`, a share mounted in the DR folder.
    void settings(const std::string& machines) {
        // Each call writes the same file name and replaces the former content, so the last call
        // decides everything: settings("") after a cloudService() takes the service's entry out
        // again. The lines passed in land in the ClientMachines section, because the ShareMounts
        // header follows them; each must end with its own newline.
        const std::string file = tempDir().file("platform.ini");
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before its name is handed to KZPlatformInfo. With a named stream the
        // content could still sit in the buffer at that point.
        std::ofstream(file) << "[ClientMachines]\n"
                            << machines << "[ShareMounts]\n\\\\nas\\dr = " << (m_dr.path() / "mount").string() << "\n";
        KZPlatformInfo::setSettingsFile(file);
    }
    // Scripts one reply of the cloud service. The type chooses which of the two services is
    // played, KZCloudAzureService or KZCloudService, by the number of its initialize message. A
    // result of 0 accepts the user, another number refuses, and a text may go with it.
    void cloudService(ClientPeer& peer, unsigned long type, uint32_t result, const std::string& text = {}) {
        // The peer's port is part of the entry, so the peer has to exist before the settings are
        // written, and it has to stay alive until the set has run.
        settings(std::string(KZCloudService::kServiceHost) + " = 127.0.0.1:" + std::to_string(peer.port()) + "\n");
        // The body is the result, followed by a length and the text only if there is a text. For
        // result 7 and "Account locked" that is 4 bytes of result, 4 bytes holding the length 14,
        // and the 14 characters, 22 bytes together; for result 0 without a text it is the 4 bytes
        // of the result alone.
        const std::string body = ClientPeer::be32(result) + (text.empty() ? "" : ClientPeer::be32(text.size()) + text);
        // A reply carries the number of its request plus one, so the same value that the peer
        // listens for also gives the type of what it sends back.
        peer.on(static_cast<uint32_t>(type), {ClientPeer::single(static_cast<uint32_t>(type) + 1, body)});
    }
    // Stores the registration account, which the Azure service uses in place of the user in the
    // request. The ASSERT needs a void function and leaves just this helper when it fails, so the
    // calling test goes on after it.
    static void registration(const std::string& user, const std::string& plain) {
        KZGlobalParam().setRegistrationSiteUser(user);
        // The stored password is the sealed form of an encoded text with a line break inside, and
        // the Azure test expects hunter2 to come out of it, so the handler has to cope with the
        // break. Other passwords are sealed exactly as they are passed.
        const std::string encoded = plain == "hunter2" ? "aHVudGVy\nMg==" : plain;
        ASSERT_EQ(KZGlobalParam().setRegistrationSitePassword(sealPassword(encoded)), 0);
    }
    // The get and the set go to the same handler, which tells them apart by the root element of
    // the XML. The caller is put into the envelope, and the rights check works on that user; the
    // default is the administrator.
    static XmlAnswer get(uint32_t user = kAdmin) {
        Envelope env;
        halvorn_caller::asCaller(env, user);
        return callXmlText("handleHalvornDRBackupProperties", "<Api_GetDRBackupPropertiesReq />", env);
    }
    // Asks as the administrator and flattens the answer. The check of the result does not stop the
    // function, and an answer without properties comes back as an empty Read of zeros. That
    // differs from the real answer for nothing stored, which has -1 full backups and local 1, so
    // the two cannot be mistaken for each other.
    static Read read() {
        const XmlAnswer answer = get();
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<Api::GetDRBackupPropertiesResp>();
        // With false as the first argument the accessor does not create the object, and a null
        // pointer means that the answer does not have it. The pointer reaches into response, so
        // both have to stay in the same scope.
        FkMessageBase* p = response.getObjectAccessor(false, Api::GetDRBackupPropertiesRespFields::properties);
        if (!p) return {};
        // isSet is asked first because reading an unset flag as a number would hide whether the
        // handler sent it. The value -2 is not one that a flag takes in these tests, so it can
        // stand for "not sent".
        const auto flag = [&](const FkField& f) { return p->isSet(f) ? p->getint64(f) : -2; };
        const FkMessageBase* cloud = p->getObjectAccessor(false, Properties::cloudUser);
        const FkMessageBase* library = p->getObjectAccessor(false, Properties::cloudLibrary);
        // This list follows the declaration order of Read. Many neighbours have the same type, so
        // two swapped entries, such as upload and library id, would still compile and show up just
        // as odd test results.
        return {p->getint64(Properties::fullBackups),
                p->getstring(Properties::path),
                flag(Properties::isLocal),
                flag(Properties::isShare),
                flag(Properties::useCredentials),
                flag(Properties::hasCloudUser),
                cloud ? cloud->getstring(Account::userName) : "",
                flag(Properties::cloudLibraryUpload),
                library ? library->getint64(Library::libraryId) : -2,
                library ? library->getstring(Library::libraryName) : ""};
    }
    // Takes the request as an object and lets callXml turn it into XML, so it can send nothing
    // that is malformed. Tests that need broken XML use callXmlText directly.
    static XmlAnswer set(const Api::SetDRBackupPropertiesReq& request, uint32_t user = kAdmin) {
        Envelope env;
        halvorn_caller::asCaller(env, user);
        return callXml("handleHalvornDRBackupProperties", request, env);
    }
    // Reduces the answer of a set to its code and text. If the answer is not the expected
    // response, for example because the handler gave the request back, the result is -99 with the
    // whole XML, a code that no test expects, so the failed comparison prints what really came.
    static GenericFailure answer(const XmlAnswer& a) {
        auto response = a.decode<Api::SetDRBackupPropertiesResp>();
        const FkMessageBase* generic =
            response.getObjectAccessor(false, Api::SetDRBackupPropertiesRespFields::response);
        if (!generic) return {-99, a.xml};
        return {generic->getint64(Api::GenericRespFields::errorCode),
                generic->getstring(Api::GenericRespFields::errorString)};
    }
    // Gives back a request with an empty properties object and, through the parameter, a pointer
    // to that object for filling. The pointer belongs to the returned request and is of use just
    // as long as that request lives; several tests change a property through it and send the same
    // request a second time.
    static Api::SetDRBackupPropertiesReq request(FkMessageBase** properties) {
        Api::SetDRBackupPropertiesReq r;
        *properties =
            r.getObjectAccessor<Api::DRBackupProperties>(true, Api::SetDRBackupPropertiesReqFields::properties);
        return r;
    }
    // The flag and the account are separate in the message, so a test can send a name together
    // with flag 0. A null user or password leaves its field out altogether, which is different
    // from sending an empty one: an empty name clears the stored user, an absent password keeps
    // the stored one.
    static void cloudUser(FkMessageBase* p, int64_t flag, const char* user, const char* password = nullptr) {
        p->setint64(Properties::hasCloudUser, flag);
        auto* account = p->getObjectAccessor<Common::UserPassword>(true, Properties::cloudUser);
        if (user) account->setstring(Account::userName, user);
        // The 5 travels next to the text as password_enc, as can be seen where the handler gives a
        // request back unchanged. The tests of the cloud user pass the password here as it is,
        // without sealing it.
        if (password) account->setpstringobject(Account::password, FkProtectedText{password, 5});
    }
    // Fills all three parts, so the switch, the id and the name reach the handler together.
    // Whether the id and name are looked at depends on the switch: with upload 0 they are neither
    // checked nor stored.
    static void cloudLibrary(FkMessageBase* p, int64_t upload, int64_t id, const char* name) {
        p->setint64(Properties::cloudLibraryUpload, upload);
        auto* library = p->getObjectAccessor<KzEntities::LibraryEntity>(true, Properties::cloudLibrary);
        library->setint64(Library::libraryId, id);
        library->setstring(Library::libraryName, name);
    }
    // Reads a setting directly, past the handler. A row that does not exist gives nullopt, while a
    // row with an empty value gives an empty string; a cleared cloud user is the second case, so
    // the two have to stay apart.
    static std::optional<std::string> stored(const std::string& name) {
        std::string value;
        if (KZGlobalParam().get(name, value) != 0) return std::nullopt;
        return value;
    }
    // Builds a path below the DR folder without creating it. Tests rely on this to see whether the
    // handler made the folder.
    std::string folder(const std::string& name) const { return (m_dr.path() / name).string(); }
    // A run's whole outcome: its answer, the rows it changed and its records.
    static std::string outcomeOf(const std::function<XmlAnswer()>& run) {
        // Records left by the preparation of a test are dropped first, so the outcome holds what
        // the run itself caused. The run stands between two snapshots of the rows, and a changed
        // row appears twice, with a minus for its old content and a plus for its new one.
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        // Whatever disturbs the database has to be created inside run. It is then gone again when
        // run returns, before the second snapshot is taken; otherwise the snapshot would be
        // disturbed too.
        const XmlAnswer a = run();
        return outcomeText(xmlAnswerText(a.result, a.xml), before.changesTo(RowSnapshot::take()));
    }
    // Every read of `run` failing in turn, from the first: the outcome of each.
    static std::vector<std::string> eachReadFailing(const std::function<XmlAnswer()>& run,
                                                    const std::function<void()>& reset) {
        // The first run is there to count: its number of reads is the number of outcomes returned.
        // It works on the state that the caller left, since reset is not called until the loop
        // begins.
        int reads = 0;
        {
            // Reads are numbered from 1, so denying number 0 denies none and just counts. The
            // block ends the counting before the first real denial is set up.
            const DeniedRead counted(0);
            run();
            reads = counted.reads();
        }
        std::vector<std::string> outcomes;
        // The loop goes up to and including the last read that was counted. reset stands outside
        // outcomeOf, so the rows it deletes and writes do not show up among the changes of the
        // run.
        for (int n = 1; n <= reads; ++n) {
            reset();
            outcomes.push_back(outcomeOf([&] {
                // Lives for one run and ends with the lambda, so neither the snapshots nor the
                // next reset meet a denied read.
                const DeniedRead denied(n);
                return run();
            }));
        }
        return outcomes;
    }

    TempDir m_dr;  // apart from the database's folder, which may not hold DR dumps
};

// Without a stored path the get answers the flags of a local destination, but for a stored path of
// /srv/dr it leaves the flags out. The first check therefore has to come before any case stores a
// path.
TEST_F(DrBackupProperties, GetAnswersDefaultsAndTheDestinationsFlags) {
    EXPECT_EQ(read(), (Read{-1, "", 1, 0, 0, 0, "", 0, 0, ""})) << "nothing stored";
    struct Case {
        const char* path;
        int64_t isLocal, isShare, useCredentials;
    };
    // Just a path with both a server and a share name is taken for a share: the one with nas and
    // dr answers local 0, share 1, credentials 1, although no user is stored. The two paths with a
    // server alone, with or without the closing backslash, are treated like /srv/dr and get no
    // flags.
    for (const Case& c : {Case{"/srv/dr", -2, -2, -2}, Case{"\\\\nas\\dr", 0, 1, 1}, Case{"\\\\nas\\", -2, -2, -2},
                          Case{"\\\\nas", -2, -2, -2}}) {
        SCOPED_TRACE(c.path);
        // The wrapping in std::string selects the text form of set; the counts and ids in other
        // tests go in as integers.
        KZGlobalParam().set(DR_DUMP_LOCATION_PARAM, std::string(c.path));
        const Read r = read();
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(std::vector<int64_t>({r.isLocal, r.isShare, r.useCredentials}),
                  std::vector<int64_t>({c.isLocal, c.isShare, c.useCredentials}));
    }
}

// The cloud user flag is not a setting of its own: it comes out as 1 because a user name is
// stored. Path and local flags stay at their defaults, as no destination is stored here.
TEST_F(DrBackupProperties, GetAnswersTheStoredSettings) {
    KZGlobalParam params;
    params.set(DR_NUM_FULL_BACKUPS, 3);
    params.set(DR_CLOUD_USERNAME, std::string("uploader"));
    params.set(DR_CLOUD_LIBRARY_ID, 9);
    params.set(DR_CLOUD_LIBRARY_NAME, std::string("cloud"));
    // The upload switch is compared with its exact spelling: "true" gives 1, while "True" gives 0
    // just like "false". The first element spells out std::pair so that the type of the list can
    // be deduced; the bare braces after it then convert to the same type.
    for (const auto& [upload, read] : {std::pair{"true", 1}, {"True", 0}, {"false", 0}}) {
        SCOPED_TRACE(upload);
        params.set(DR_CLOUD_LIBRARY_UPLOAD_SET, std::string(upload));
        // The loop variable read hides the member function of the same name, hence the explicit
        // this.
        EXPECT_EQ(this->read(), (Read{3, "", 1, 0, 0, 1, "uploader", read, 9, "cloud"}));
    }
}

// Shows two ways to fail. A setting that is no number is answered with an App_GenericResp holding
// code and text, whereas a caller without rights, or a Halvorn that cannot be found, gets -1. For
// the caller without rights the XML is the request, given back as it came.
TEST_F(DrBackupProperties, GetFailsOnAnUnreadableSettingOrCaller) {
    KZGlobalParam().set(DR_NUM_FULL_BACKUPS, std::string("many"));
    EXPECT_EQ(get().failureAs<App::GenericResp>(),
              (GenericFailure{KZGP_BAD_VALUE, "Failed to get DR Num Full Backups Configuration."}));
    // The unreadable count is still stored at this point, yet the answer is the refusal, so the
    // rights are checked before the settings are read.
    const XmlAnswer refused = get(kAlice);
    EXPECT_EQ(refused.result, -1);
    EXPECT_EQ(refused.xml, "<Api_GetDRBackupPropertiesReq />");
    // Removes the Halvorn that the fixture seeded, so this has to remain the last step of the
    // test.
    sql("DELETE FROM APP_Halvorn");
    EXPECT_EQ(get().result, -1);
}

// The path is sent with a closing slash and stored without it, and the folder is created on the
// way. The ids 3 and 4 in the expected rows show the order of the two stores: the destination
// first, then the number of full backups.
TEST_F(DrBackupProperties, LocalDestinationIsMadeAndStoredWithTheFullBackups) {
    FkMessageBase* p;
    Api::SetDRBackupPropertiesReq r = request(&p);
    p->setstring(Properties::path, folder("dumps") + "/");
    p->setint64(Properties::fullBackups, 4);
    // outcomeOf returns just a text, so the lambda also puts the answer into this variable, which
    // the checks after it decode.
    XmlAnswer a;
    // The outcome text writes fixed marks for what differs from run to run, such as the temp
    // folder, the times and the sealed passwords. That is why it can be compared as a whole with a
    // literal.
    const std::string outcome = outcomeOf([&] { return a = set(r); });
    EXPECT_EQ(outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
+ QZGlobalParam id=3 name=DRDumpLocation value=<tmp>/dumps created=<time> modified=<time>
+ QZGlobalParam id=4 name=DRNumFullBackups value=4 created=<time> modified=<time>
records: none
)");
    EXPECT_EQ(answer(a), (GenericFailure{0, "Success"}));
    EXPECT_EQ(a.result, 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder("dumps")));
    EXPECT_EQ(stored(DR_DUMP_LOCATION_PARAM), folder("dumps"));
    EXPECT_EQ(stored(DR_NUM_FULL_BACKUPS), "4");
}

// The share is reached through the ShareMounts entry: the folder is made at mount/weekly on the
// local disk, but the setting keeps the share path as it was sent. The outcome text doubles every
// backslash, and as the expected text is a raw literal, the doubled ones there are real
// characters.
TEST_F(DrBackupProperties, ShareDestinationIsMadeAtItsMount) {
    FkMessageBase* p;
    Api::SetDRBackupPropertiesReq r = request(&p);
    p->setstring(Properties::path, "\\\\nas\\dr\\weekly");
    XmlAnswer a;
    const std::string outcome = outcomeOf([&] { return a = set(r); });
    EXPECT_EQ(outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
+ QZGlobalParam id=3 name=DRDumpLocation value=\\\\nas\\dr\\weekly created=<time> modified=<time>
records: none
)");
    EXPECT_EQ(answer(a), (GenericFailure{0, "Success"}));
    EXPECT_TRUE(std::filesystem::is_directory(m_dr.path() / "mount" / "weekly"));
    EXPECT_EQ(stored(DR_DUMP_LOCATION_PARAM), "\\\\nas\\dr\\weekly");

    // The same request goes out again with one property changed through p. For this server there
    // is no mount entry, so the handler cannot find a folder for it and answers code 2.
    p->setstring(Properties::path, "\\\\other\\share\\weekly");
    EXPECT_EQ(answer(set(r)), (GenericFailure{2, "Path is invalid for DR Destination"})) << "no mount of it";
}

// The folder already holds a SET_001 folder and counts as used for DR. That check is made when the
// path differs as text from the stored one, and the closing slash is enough for a difference,
// although both name the same folder. The refused set leaves the number of full backups unstored
// too.
TEST_F(DrBackupProperties, DestinationInUseForDrIsRefusedAndNothingOfTheTransactionStays) {
    std::filesystem::create_directories(folder("dumps") + "/SET_001");
    KZGlobalParam().set(DR_DUMP_LOCATION_PARAM, folder("dumps"));
    FkMessageBase* p;
    Api::SetDRBackupPropertiesReq r = request(&p);
    p->setstring(Properties::path, folder("dumps") + "/");  // differs from the stored text
    p->setint64(Properties::fullBackups, 6);
    XmlAnswer a;
    const std::string outcome = outcomeOf([&] { return a = set(r); });
    EXPECT_EQ(outcome, R"(answer: xml, result 3
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="3" errorString="DR Destination is already being used for DR" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): DR Destination [<tmp>/dumps] is already being used for DR.
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [DR Destination is already being used for DR]
)");
    EXPECT_EQ(answer(a), (GenericFailure{3, "DR Destination is already being used for DR"}));
    EXPECT_EQ(stored(DR_NUM_FULL_BACKUPS), std::nullopt);

    // Now the text equals the stored one, so the destination is not checked again and the set goes
    // through, even though SET_001 is still in the folder. The 6 that was refused with the first
    // request is stored this time.
    p->setstring(Properties::path, folder("dumps"));  // the stored text: no change to check
    EXPECT_EQ(answer(set(r)), (GenericFailure{0, "Success"}));
    EXPECT_EQ(stored(DR_NUM_FULL_BACKUPS), "6");
}

// The request's user is taken only beside the share flag.
TEST_F(DrBackupProperties, DestinationUserWhoCannotLogOnIsRefused) {
    // The account is the same in both cases and cannot log on. What differs is whether the share
    // flag is part of the request.
    struct Case {
        const char* name;
        bool shareFlag;
        GenericFailure answer;
    };
    // The refused case has to run first. Both cases share one database and one folder, and the
    // successful one creates the folder and stores the path, which the checks of the refused one
    // expect to be absent.
    for (const Case& c : {Case{"with the share flag", true, {4, "Failed to Logon as DR user"}},
                          Case{"without the share flag", false, {0, "Success"}}}) {
        SCOPED_TRACE(c.name);
        FkMessageBase* p;
        Api::SetDRBackupPropertiesReq r = request(&p);
        p->setstring(Properties::path, folder("dumps"));
        // The value is 0, so the destination is still a local one; what makes the handler take the
        // account is that the flag is present at all.
        if (c.shareFlag) p->setint64(Properties::isShare, 0);
        p->setint64(Properties::useCredentials, 1);
        auto* account = p->getObjectAccessor<Common::UserPassword>(true, Properties::destinationUser);
        account->setstring(Account::userName, "nobody");
        account->setpstringobject(Account::password, FkProtectedText{"wrong", 5});
        EXPECT_EQ(answer(set(r)), c.answer);
        // After a refused logon the folder does not exist, so the logon is tried before the folder
        // is made. When the account is ignored, the folder is made and the path is stored.
        EXPECT_EQ(std::filesystem::exists(folder("dumps")), c.answer.first == 0);
        EXPECT_EQ(stored(DR_DUMP_LOCATION_PARAM),
                  c.answer.first == 0 ? std::optional<std::string>(folder("dumps")) : std::nullopt);
    }
}

// A DR user who logs on is stored with the destination; the same user sent
// again without a password keeps the stored one and changes nothing; a
// share without a user name clears the stored user.
TEST_F(DrBackupProperties, DestinationUserWhoLogsOnIsStoredAndCleared) {
    // The account that can log on has the user and group id of the test process itself, so acting
    // as this user takes no identity that the process does not already have. The password is kept
    // sealed in the table, and the requests send theirs sealed as well.
    sql("INSERT INTO KZLogonAccounts (name, password, uid, gid) VALUES ('druser', ?1, ?2, ?3)",
        {sealPassword("dr-secret"), static_cast<long long>(getuid()), static_cast<long long>(getgid())});
    // Builds a complete request for the same folder each time, so that the steps differ in the
    // account alone. The share flag is set, with value 0, because the account would be ignored
    // without it. A null password leaves the field out.
    const auto withUser = [&](const char* name, const char* password) {
        FkMessageBase* p;
        Api::SetDRBackupPropertiesReq r = request(&p);
        p->setstring(Properties::path, folder("dumps"));
        p->setint64(Properties::isShare, 0);
        p->setint64(Properties::useCredentials, 1);
        auto* account = p->getObjectAccessor<Common::UserPassword>(true, Properties::destinationUser);
        account->setstring(Account::userName, name);
        if (password) account->setpstringobject(Account::password, FkProtectedText{sealPassword(password), 5});
        return r;
    };
    // The steps run one after the other on the same database, and each expects what the former one
    // left, so their order matters. The second finds user, password and path stored already and
    // changes no row. In the third the path is still unchanged, which is why just the setting rows
    // appear there.
    const struct {
        const char* name;
        Api::SetDRBackupPropertiesReq request;
        const char* outcome;
    } steps[] = {
        {"a new user", withUser("druser", "dr-secret"), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
+ APP_HalvornSetting id=1 halvornId=2 name=ERPassword position=0 value=<sealed#1> created=<time> modified=0
+ APP_HalvornSetting id=2 halvornId=2 name=ERUserName position=0 value=druser created=<time> modified=0
+ QZGlobalParam id=3 name=DRDumpLocation value=<tmp>/dumps created=<time> modified=<time>
records: none
)"},
        {"the same user without a password", withUser("druser", nullptr), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
)"},
        {"no user name", withUser("", "dr-secret"), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
- APP_HalvornSetting id=1 halvornId=2 name=ERPassword position=0 value=<sealed#1> created=<time> modified=0
- APP_HalvornSetting id=2 halvornId=2 name=ERUserName position=0 value=druser created=<time> modified=0
+ APP_HalvornSetting id=1 halvornId=2 name=ERPassword position=0 value=<sealed#1> created=<time> modified=<time>
+ APP_HalvornSetting id=2 halvornId=2 name=ERUserName position=0 value=druser created=<time> modified=<time>
+ APP_HalvornSetting id=3 halvornId=2 name=ERPassword position=0 value= created=<time> modified=0
+ APP_HalvornSetting id=4 halvornId=2 name=ERUserName position=0 value= created=<time> modified=0
records: none
)"},
    };
    // Clearing the user does not overwrite the setting rows: the old pair, ids 1 and 2, is given a
    // modified time, and a new pair with empty values, ids 3 and 4, is added with modified 0. The
    // password sent in the last step is not stored, as there is no user name to go with it.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(outcomeOf([&] { return set(step.request); }), step.outcome);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder("dumps")));
}

// A set whose transaction cannot start, or whose DR user cannot be stored,
// fails whole: nothing of its transaction stays.
TEST_F(DrBackupProperties, ALockedDatabaseOrAnUnstoredUserFailsTheSet) {
    // The account is valid, so the logon succeeds and the set gets as far as the database, which
    // is where both faults strike.
    sql("INSERT INTO KZLogonAccounts (name, password, uid, gid) VALUES ('druser', ?1, ?2, ?3)",
        {sealPassword("dr-secret"), static_cast<long long>(getuid()), static_cast<long long>(getgid())});
    FkMessageBase* p;
    Api::SetDRBackupPropertiesReq r = request(&p);
    p->setstring(Properties::path, folder("dumps"));
    p->setint64(Properties::fullBackups, 4);
    p->setint64(Properties::isShare, 0);
    p->setint64(Properties::useCredentials, 1);
    auto* account = p->getObjectAccessor<Common::UserPassword>(true, Properties::destinationUser);
    account->setstring(Account::userName, "druser");
    account->setpstringobject(Account::password, FkProtectedText{sealPassword("dr-secret"), 5});
    // The faults hit at different points: the held lock keeps the transaction from starting, the
    // other one refuses the first write to APP_HalvornSetting inside it. Codes 5 and 19 and their
    // texts come from the database and are passed on in the answer. As neither case leaves a row
    // behind, both can use the same request and database.
    const struct {
        const char* name;
        WriteFault fault;
        const char* outcome;
    } cases[] = {
        {"a held lock", WriteFault::heldLock(), R"(answer: xml, result 5
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="5" errorString="database is locked" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): database is locked
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [database is locked]
)"},
        {"the user's row refused", WriteFault{"user", "APP_HalvornSetting", 1}, R"(answer: xml, result 19
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="19" errorString="write refused" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): write refused
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [write refused]
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault is put around set() inside the measured run, so the snapshots before and after
        // are taken without the lock.
        EXPECT_EQ(outcomeOf([&] { return underFault(c.fault, dbPath(), [&] { return set(r); }); }), c.outcome);
    }
}

// No USE_AZURE_SERVICE setting is stored, and the Azure service is the one used. It takes the
// registration account, not the user of the request: "asked-for" and "secret" turn up neither in
// the stored rows nor in the expected message. Of the registration user the part after the
// backslash, registrar, is what gets stored.
TEST_F(DrBackupProperties, AzureServiceStoresTheRegistrationAccount) {
    ClientPeer peer;
    cloudService(peer, KZCloudAzureService::kInitialize, 0);
    registration("CORP\\registrar", "hunter2");
    FkMessageBase* p;
    Api::SetDRBackupPropertiesReq r = request(&p);
    cloudUser(p, 1, "asked-for", "secret");
    XmlAnswer a;
    const std::string outcome = outcomeOf([&] { return a = set(r); });
    EXPECT_EQ(outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
+ QZGlobalParam id=5 name=DRCloudUserName value=registrar created=<time> modified=<time>
+ QZGlobalParam id=6 name=DRCloudPassword value=<sealed#1> created=<time> modified=<time>
records: none
)");
    EXPECT_EQ(answer(a), (GenericFailure{0, "Success"}));
    EXPECT_EQ(stored(DR_CLOUD_USERNAME), "registrar");
    // The outcome shows the stored password just as a sealed mark, so it is opened here to see
    // that it is the registration password in plain form, without the encoding it was stored in.
    EXPECT_EQ(openPassword(stored(DR_CLOUD_PASSWORD).value_or("")), "hunter2");
    const std::vector<PeerMessage> sent = peer.received();
    // This is an ASSERT because the loop after it reads the first message, which must exist. It
    // also shows that one set contacts the service exactly once.
    ASSERT_EQ(sent.size(), 1u);
    // The message is searched for the single texts and not compared byte by byte, so its layout is
    // left open. CORP is looked for on its own, since the domain is cut off from the stored name
    // but still sent to the service.
    for (const char* text : {"registrar", "hunter2", "CORP", "guid-2"})
        EXPECT_NE(sent[0].payload.find(text), std::string::npos) << text;
}

// With USE_AZURE_SERVICE set to FALSE the user comes from the request, and the registration
// account is stored just to show that it is not used. The request repeats the stored user and
// sends no password, so there is nothing to change: no row is written and the stored password
// stays.
TEST_F(DrBackupProperties, OtherServiceKeepsTheRequestsUserAndTheStoredPassword) {
    ClientPeer peer;
    cloudService(peer, KZCloudService::kInitialize, 0);
    KZGlobalParam().set(USE_AZURE_SERVICE, std::string("FALSE"));
    registration("registrar", "hunter2");
    KZGlobalParam().set(DR_CLOUD_USERNAME, std::string("uploader"));
    // The sealed text is kept in a variable because the last check compares the stored value with
    // exactly this text, not with a password sealed anew.
    const std::string kept = sealPassword("kept");
    KZGlobalParam().setDRCloudPassword(kept);
    FkMessageBase* p;
    Api::SetDRBackupPropertiesReq r = request(&p);
    cloudUser(p, 1, "uploader");
    XmlAnswer a;
    const std::string outcome = outcomeOf([&] { return a = set(r); });
    EXPECT_EQ(outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
)");
    EXPECT_EQ(answer(a), (GenericFailure{0, "Success"}));
    EXPECT_EQ(stored(DR_CLOUD_USERNAME), "uploader");
    EXPECT_EQ(stored(DR_CLOUD_PASSWORD), kept);
}

// Two cases clear the user and two are refused. Clearing needs no service: none is configured in
// the first two cases and they still succeed. It leaves the rows in place with empty values, so
// the stored user is then an empty string and not absent.
TEST_F(DrBackupProperties, CloudUserIsClearedOrRefusedByTheService) {
    struct Case {
        const char* name;
        bool peer;
        int64_t flag;
        const char* user;
        GenericFailure answer;
        std::optional<std::string> userAfter;
    };
    const std::string unreached = "The cloud service was not reached: ";
    std::vector<std::string> outcomes;
    // The first case sends a name with flag 0 and the second sends flag 1 with an empty name;
    // either is enough to clear. In the third the service answers 7, but the set answers code 4
    // with the service's text. The %s in that text has to come back untouched, so it must not be
    // used as a format string.
    for (const Case& c : {Case{"cleared by flag 0", false, 0, "asked-for", {0, "Success"}, ""},
                          Case{"cleared by an empty name", false, 1, "", {0, "Success"}, ""},
                          Case{"refused with a text", true, 1, "asked-for", {4, "Account %s locked"}, "uploader"},
                          Case{"no service configured", false, 1, "asked-for", {4, ""}, "uploader"}}) {
        SCOPED_TRACE(c.name);
        // A peer is created in every case but connected in just one. The settings are written anew
        // each time, which matters for the last case: without settings("") it would still find the
        // entry of the case before it.
        ClientPeer peer;
        if (c.peer)
            cloudService(peer, KZCloudAzureService::kInitialize, 7, "Account %s locked");
        else
            settings("");
        // Brings the account, the user and the password back to the same starting point, as the
        // first two cases empty them. Setting a name that is already there changes its row in
        // place, which is why both clearing cases show the same ids, 5 and 6.
        registration("registrar", "hunter2");
        KZGlobalParam().set(DR_CLOUD_USERNAME, std::string("uploader"));
        KZGlobalParam().setDRCloudPassword(sealPassword("kept"));
        FkMessageBase* p;
        Api::SetDRBackupPropertiesReq r = request(&p);
        cloudUser(p, c.flag, c.user);
        XmlAnswer a;
        outcomes.push_back(outcomeOf([&] { return a = set(r); }));
        const GenericFailure got = answer(a);
        EXPECT_EQ(got.first, c.answer.first);
        // An empty expected text together with code 4 means that just the beginning of the message
        // is checked here, with rfind at position 0 serving as a starts-with. The full message is
        // compared afterwards in the list of outcomes.
        if (c.answer.second.empty() && c.answer.first == 4)
            EXPECT_EQ(got.second.rfind(unreached, 0), 0u) << got.second;
        else
            EXPECT_EQ(got.second, c.answer.second);
        EXPECT_EQ(stored(DR_CLOUD_USERNAME), c.userAfter);
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=5 name=DRCloudUserName value=uploader created=<time> modified=<time>
- QZGlobalParam id=6 name=DRCloudPassword value=<sealed#1> created=<time> modified=<time>
+ QZGlobalParam id=5 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=6 name=DRCloudPassword value= created=<time> modified=<time>
records: none
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=5 name=DRCloudUserName value=uploader created=<time> modified=<time>
- QZGlobalParam id=6 name=DRCloudPassword value=<sealed#1> created=<time> modified=<time>
+ QZGlobalParam id=5 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=6 name=DRCloudPassword value= created=<time> modified=<time>
records: none
)",
                            R"(answer: xml, result 4
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="4" errorString="Account %s locked" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to initialize cloud service for user [asked-for]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Account %s locked]
)",
                            R"(answer: xml, result 4
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="4" errorString="The cloud service was not reached: client machine &apos;CloudService&apos; has no entry in the client directory" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to initialize cloud service for user [asked-for]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [The cloud service was not reached: client machine 'CloudService' has no entry in the client directory]
)",
                        }));
}

// The five cases run in order on one database. The switch is stored before the library is checked,
// and a failed check does not take it back. The id and the name follow just when the check has
// passed, and the number of full backups when everything before it went well.
TEST_F(DrBackupProperties, CloudLibraryIsCheckedAndItsSwitchStaysStored) {
    struct Case {
        int64_t upload, id;
        const char* name;
        GenericFailure answer;
        std::optional<std::string> idAfter;
    };
    // Mind the full stop at the end. This text answers a library that is not a cloud library or
    // cannot be checked; when storing the switch itself fails, the handler uses the same words
    // without the full stop.
    const char* const kNotCloud = "Failed to set cloud library upload enabled/disabled status for DR Backup.";
    std::vector<std::string> outcomes;
    // Library 4 exists but is no cloud library, 5 does not exist, and 9 is fine but is sent with
    // an empty name once. These three fail with code 1. The fourth case stores id 9, and the last
    // one, with upload 0, succeeds with library 4 because it is not checked, and id 9 stays
    // stored.
    for (const Case& c :
         {Case{1, 4, "tapes", {1, kNotCloud}, std::nullopt}, Case{1, 5, "gone", {1, kNotCloud}, std::nullopt},
          Case{1, 9, "", {1, "Failed to set cloud library id and name for DR Backup."}, std::nullopt},
          Case{1, 9, "cloud", {0, "Success"}, "9"}, Case{0, 4, "tapes", {0, "Success"}, "9"}}) {
        SCOPED_TRACE(std::to_string(c.upload) + " " + std::to_string(c.id) + " " + c.name);
        FkMessageBase* p;
        Api::SetDRBackupPropertiesReq r = request(&p);
        cloudLibrary(p, c.upload, c.id, c.name);
        p->setint64(Properties::fullBackups, 2);
        XmlAnswer a;
        outcomes.push_back(outcomeOf([&] { return a = set(r); }));
        EXPECT_EQ(answer(a), c.answer);
        // Holds for the failed cases too: after the first one the switch is "true" although the
        // answer was an error. With upload 0 it is "false" afterwards.
        EXPECT_EQ(stored(DR_CLOUD_LIBRARY_UPLOAD_SET), c.upload ? "true" : "false");
        EXPECT_EQ(stored(DR_CLOUD_LIBRARY_ID), c.idAfter);
        // Every request asks for 2 full backups, but the value is absent until the fourth case,
        // since the failures before it end the set ahead of that step.
        EXPECT_EQ(stored(DR_NUM_FULL_BACKUPS), c.answer.first == 0 ? std::optional<std::string>("2") : std::nullopt);
    }
    // The second and the third outcome show no rows because the first case already stored the
    // switch as true and storing the same value changes nothing. For the same reason the last one
    // shows the switch alone: its 2 full backups are stored already.
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud library upload enabled/disabled status for DR Backup." />
</Api_SetDRBackupPropertiesResp>
rows:
+ QZGlobalParam id=3 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error: provided library [tapes] (Id: [4]) is NOT a cloud Library.
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud library upload enabled/disabled status for DR Backup.]
)",
                            R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud library upload enabled/disabled status for DR Backup." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to check if library [gone] (Id: [5]) is cloud Library.
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud library upload enabled/disabled status for DR Backup.]
)",
                            R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud library id and name for DR Backup." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to set cloud library id and name for DR Backup because cloud library name is empty, library id provided: [9]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud library id and name for DR Backup.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
+ QZGlobalParam id=4 name=DRCloudLibraryId value=9 created=<time> modified=<time>
+ QZGlobalParam id=5 name=DRCloudLibraryName value=cloud created=<time> modified=<time>
+ QZGlobalParam id=6 name=DRNumFullBackups value=2 created=<time> modified=<time>
records: none
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=3 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
+ QZGlobalParam id=3 name=DRCloudLibraryUploadSet value=false created=<time> modified=<time>
records: none
)",
                        }));
}

// The request has no properties object at all, and that counts as nothing to do, not as an error.
// The parameters of this handler all have names that begin with DR, so the count of 0 covers them
// together.
TEST_F(DrBackupProperties, SetWithoutPropertiesChangesNothingAndSucceeds) {
    EXPECT_EQ(answer(set(Api::SetDRBackupPropertiesReq())), (GenericFailure{0, "Success"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM QZGlobalParam WHERE name LIKE 'DR%'"), 0);
}

// Unlike a refused get, which hands the request back, a refused set is answered with its own
// response, code -1 and the capability text, and it raises an alert. The full backups in the
// request give it something to store, so that the absent row means something.
TEST_F(DrBackupProperties, SetByAUserWithoutTheRightIsRefusedWithTheAlert) {
    FkMessageBase* p;
    Api::SetDRBackupPropertiesReq r = request(&p);
    p->setint64(Properties::fullBackups, 2);
    const XmlAnswer a = set(r, kAlice);
    EXPECT_EQ(answer(a), (GenericFailure{-1, kNoCapability}));
    EXPECT_EQ(a.result, -1);
    EXPECT_EQ(stored(DR_NUM_FULL_BACKUPS), std::nullopt);
    // The first entry is the alert itself with its condition, user and Halvorn, the indented
    // second one is its comment with the arguments filled in. No audit and no event goes with it.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 12 user 10 halvorn 2",
                                        "  53000044 [TroubleShooting Recipient] [User [alice] does not have the right "
                                        "to [Administrative Management] on [Halvorn [2]]]"}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

// A message of another kind has to pass through the handler unchanged with result 0. A set with a
// number that cannot be parsed is this handler's own and is answered with an error.
TEST_F(DrBackupProperties, OtherKeysAndUndecodableSetsWriteNothing) {
    Envelope env;
    halvorn_caller::asCaller(env, kAdmin);
    const std::string other = "<EVGui_GetWebServerListReq />";
    XmlAnswer a = callXmlText("handleHalvornDRBackupProperties", other, env);
    EXPECT_EQ(a.result, 0);
    EXPECT_EQ(a.xml, other);
    // The root element is well formed and known, so the message is recognised as a set and the
    // failure comes from the value "x" for a number. That is why the answer is a set response, in
    // contrast to a get, whose decoding failure comes as an App_GenericResp.
    a = callXmlText("handleHalvornDRBackupProperties",
                    "<Api_SetDRBackupPropertiesReq><properties fullBackups=\"x\" /></Api_SetDRBackupPropertiesReq>",
                    env);
    // This code, 0xB0002, is 11 times 65536 plus 2, or 720898 in decimal, the form in which the
    // outcome texts of the undecodable get show it.
    EXPECT_EQ(answer(a), (GenericFailure{0xB0002, "XML Message unserilization failed"}));
    EXPECT_EQ(stored(DR_NUM_FULL_BACKUPS), std::nullopt);
}

// A get that does not decode and a destination below a plain file, which
// no folder can be made in: each answered with its step's code and text, and
// nothing stored.
TEST_F(DrBackupProperties, AnUndecodableGetAndAFolderThatCannotBeMadeAreAnsweredWhole) {
    Envelope env;
    halvorn_caller::asCaller(env, kAdmin);
    // The stray angle bracket makes the XML malformed after the name of the get, so the handler
    // still recognises the request and can answer the failure to decode it.
    EXPECT_EQ(outcomeOf([&] {
                  return callXmlText("handleHalvornDRBackupProperties",
                                     "<Api_GetDRBackupPropertiesReq><</Api_GetDRBackupPropertiesReq>", env);
              }),
              R"(answer: xml, result 720898
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="720898" errorMessage="XML Message unserilization failed" />
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error [720898] returned from unserialize.
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Getting DR Backup Properties, Error [XML Message unserilization failed]
)");
    // A plain file takes the place of the parent folder, so creating dumps below it must fail. The
    // request also asks for 4 full backups, and the empty list of rows shows that these are not
    // stored either once the destination has failed.
    std::ofstream(folder("plain")) << "a file";
    FkMessageBase* p;
    Api::SetDRBackupPropertiesReq r = request(&p);
    p->setstring(Properties::path, folder("plain") + "/dumps");
    p->setint64(Properties::fullBackups, 4);
    EXPECT_EQ(outcomeOf([&] { return set(r); }), R"(answer: xml, result 3
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="3" errorString="Error Occurred while Validating DR Path" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to save DR Destination in Rarazize database. Unable to create DR directory 20, <tmp>/plain/dumps.
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Error Occurred while Validating DR Path]
)");
}

// Each read of a get failing in turn is answered with the step's text and
// changes nothing.
TEST_F(DrBackupProperties, EachReadOfTheGetFailingIsAnsweredWhole) {
    // Every setting is stored, so that the get really has something to read at each step. The path
    // is a plain one, so the whole answer carries no local, share or credentials flag.
    KZGlobalParam params;
    params.set(DR_NUM_FULL_BACKUPS, 3);
    params.set(DR_DUMP_LOCATION_PARAM, std::string("/srv/dr"));
    params.set(DR_CLOUD_USERNAME, std::string("uploader"));
    params.set(DR_CLOUD_LIBRARY_UPLOAD_SET, std::string("true"));
    params.set(DR_CLOUD_LIBRARY_ID, 9);
    params.set(DR_CLOUD_LIBRARY_NAME, std::string("cloud"));
    EXPECT_EQ(outcomeOf([] { return get(); }), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_GetDRBackupPropertiesResp>
  <properties fullBackups="3" path="/srv/dr" hasCloudUser="1" cloudLibraryUpload="1">
    <destinationUser userName="" />
    <cloudUser userName="uploader" />
    <cloudLibrary libraryId="9" libraryName="cloud" />
  </properties>
</Api_GetDRBackupPropertiesResp>
rows: none
records: none
)");
    // One entry for each read, in the order in which the handler makes them: rights, Halvorn, full
    // backups, path, destination user, cloud user, upload switch, library id. Moving a read in the
    // handler moves its entry here. The first two give the request back with -1; from the third on
    // the code is 23, which the database gives for a prohibited read, with the text of the step.
    const std::vector<std::string> expected = {
        R"(answer: xml, result -1
<Api_GetDRBackupPropertiesReq />
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canManageRarazize] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)",
        R"(answer: xml, result -1
<Api_GetDRBackupPropertiesReq />
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Unable to lookup KZHalvorn object.
)",
        R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="23" errorMessage="Failed to get DR Num Full Backups Configuration." />
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRNumFullBackups]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to get DR Num Full Backups Configuration. ErrorCode [23] 
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Getting DR Backup Properties, Error [Failed to get DR Num Full Backups Configuration.]
)",
        R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="23" errorMessage="Failed to get DR Dump Location Configuration." />
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRDumpLocation]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to get DR Dump Location Configuration. ErrorCode [23] 
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Getting DR Backup Properties, Error [Failed to get DR Dump Location Configuration.]
)",
        R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="23" errorMessage="Failed to get to get User Name." />
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to get User Name. ErrorCode [23] 
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Getting DR Backup Properties, Error [Failed to get to get User Name.]
)",
        R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="23" errorMessage="Error getting existing Cloud username." />
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRCloudUserName]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error getting existing Cloud username ErrorCode [23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Getting DR Backup Properties, Error [Error getting existing Cloud username.]
)",
        R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="23" errorMessage="Error getting cloud library upload enabled/disabled status." />
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRCloudLibraryUploadSet]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error getting cloud library upload enabled/disabled status, errorCode [23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Getting DR Backup Properties, Error [Error getting cloud library upload enabled/disabled status.]
)",
        R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="23" errorMessage="Error getting cloud library id." />
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRCloudLibraryId]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error getting cloud library id, errorCode [23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Getting DR Backup Properties, Error [Error getting cloud library id.]
)",
    };
    // The get writes nothing, so there is nothing to reset between the runs.
    EXPECT_EQ(eachReadFailing([] { return get(); }, [] {}), expected);
}

// A set of every part: the cloud user cleared, the cloud library, a local
// destination and the full backups, whole, then with each of its reads and
// each of its writes failing in turn.
TEST_F(DrBackupProperties, EachStepOfAWholeSetFailingIsAnsweredWhole) {
    // Puts a user and an old path back, so that clearing the one and replacing the other are
    // visible changes, and removes the folder that a former run may have made. Both rows are
    // inserted anew and ids are not used twice, so every reset takes up two ids, which shows in
    // the numbers of the expected rows.
    const auto reset = [this] {
        sql("DELETE FROM QZGlobalParam WHERE name LIKE 'DR%'");
        KZGlobalParam().set(DR_CLOUD_USERNAME, std::string("uploader"));
        KZGlobalParam().set(DR_DUMP_LOCATION_PARAM, folder("old"));
        std::filesystem::remove_all(folder("dumps"));
    };
    // Builds a new request for each run. It covers the parts in the order in which they are
    // stored: cloud user, library switch, id, name, destination, number of full backups.
    const auto run = [this] {
        FkMessageBase* p;
        Api::SetDRBackupPropertiesReq r = request(&p);
        cloudUser(p, 0, "");
        cloudLibrary(p, 1, 9, "cloud");
        p->setstring(Properties::path, folder("dumps"));
        p->setint64(Properties::fullBackups, 5);
        return set(r);
    };
    reset();
    // The two rows that reset wrote are changed in place and keep ids 3 and 4, the other four
    // settings are new and get 5 to 8. This is the yardstick for the failures that follow: what is
    // absent there compared with this list was not stored.
    EXPECT_EQ(outcomeOf(run), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=3 name=DRCloudUserName value=uploader created=<time> modified=<time>
- QZGlobalParam id=4 name=DRDumpLocation value=<tmp>/old created=<time> modified=<time>
+ QZGlobalParam id=3 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=4 name=DRDumpLocation value=<tmp>/dumps created=<time> modified=<time>
+ QZGlobalParam id=5 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
+ QZGlobalParam id=6 name=DRCloudLibraryId value=9 created=<time> modified=<time>
+ QZGlobalParam id=7 name=DRCloudLibraryName value=cloud created=<time> modified=<time>
+ QZGlobalParam id=8 name=DRNumFullBackups value=5 created=<time> modified=<time>
records: none
)");
    // The order again follows the handler. A set looks up the Halvorn first and checks the rights
    // second, the reverse of a get, and the refused rights also raise an alert. From the seventh
    // entry on the cleared cloud user stays in the rows, since each part before the transaction is
    // stored on its own and is not taken back. Its id there is 21, because the six failed runs
    // before it used up 9 to 20 at two ids each.
    const std::vector<std::string> reads = {
        R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesReq>
  <properties fullBackups="5" path="<tmp>/dumps" hasCloudUser="0" cloudLibraryUpload="1">
    <cloudUser userName="" />
    <cloudLibrary libraryId="9" libraryName="cloud" />
  </properties>
</Api_SetDRBackupPropertiesReq>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Unable to lookup KZHalvorn object.
)",
        R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="-1" errorString="User does not have required capability [Administrative Management] for this Halvorn and this operation" />
</Api_SetDRBackupPropertiesResp>
rows: none
records:
alert alertId=1020 condition=12 halvornId=2 whomId=1 comments=Permission denied for [TroubleShooting Recipient] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=TroubleShooting Recipient
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageRarazize] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): User [admin] does not have [Manager Application] permissions for Rarazize
error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [1] [Permission denied for [TroubleShooting Recipient] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): User does not have required capability[Administrative Management] for this Halvorn and this operation
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [User does not have required capability [Administrative Management] for this Halvorn and this operation]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Error getting existing DR Path; unable to set new DR Path." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRDumpLocation]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error getting existing DR Path; unable to set new DR Path. ErrorCode [23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Error getting existing DR Path; unable to set new DR Path.]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Error getting existing Cloud username." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRCloudUserName]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error getting existing Cloud username ErrorCode [23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Error getting existing Cloud username.]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Error getting existing Cloud username." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRCloudPassword]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error getting existing Cloud username ErrorCode [23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Error getting existing Cloud username.]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud user name for DR backup" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [DRCloudUserName]: access to QZGlobalParam.name is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to set cloud user name [] for DR Backup With Error Code[23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud user name for DR backup]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud library upload enabled/disabled status for DR Backup" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=21 name=DRCloudUserName value=uploader created=<time> modified=<time>
+ QZGlobalParam id=21 name=DRCloudUserName value= created=<time> modified=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [DRCloudLibraryUploadSet]: access to QZGlobalParam.name is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to set cloud library upload enabled/disabled for DR Backup With Error Code[23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud library upload enabled/disabled status for DR Backup]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud library upload enabled/disabled status for DR Backup." />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=23 name=DRCloudUserName value=uploader created=<time> modified=<time>
+ QZGlobalParam id=23 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=25 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to check if library [cloud] (Id: [9]) is cloud Library.
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud library upload enabled/disabled status for DR Backup.]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud library Id for DR Backup." />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=26 name=DRCloudUserName value=uploader created=<time> modified=<time>
+ QZGlobalParam id=26 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=28 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [DRCloudLibraryId]: access to QZGlobalParam.name is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to set cloud library Id [9] for DR Backup With Error Code[23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud library Id for DR Backup.]
)",
    };
    // Both lists are compared whole, so a read that is added to the handler or left out makes the
    // lengths differ and fails here too.
    EXPECT_EQ(eachReadFailing(run, reset), reads);
    std::vector<std::string> writes;
    // A whole set writes six times: user, switch, library id, library name, path and full backups.
    // The seventh and eighth run ask for a write that does not come, so nothing is refused and
    // they succeed completely, which shows that there are no more than six writes to this table.
    for (int n = 1; n <= 8; ++n) {
        reset();
        writes.push_back(outcomeOf([&] {
            // Refuses the write with number n to QZGlobalParam, counted from 1 and starting over
            // for each run, as the object lives just as long as the run does.
            const FailingWrite fault("QZGlobalParam", n);
            return run();
        }));
    }
    // The first four failures keep what was stored before them. The path and the full backups
    // share a transaction: when the sixth write is refused, the path whose write had already
    // passed is absent from the rows as well. The ids run on through all the runs, so an added run
    // would shift every number after it: the second starts at 31, the third at 33, and as that one
    // adds a row, the fourth starts at 36.
    const std::vector<std::string> expectedWrites = {
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud user name for DR backup" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [DRCloudUserName]: write refused
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to set cloud user name [] for DR Backup With Error Code[19]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud user name for DR backup]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud library upload enabled/disabled status for DR Backup" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=31 name=DRCloudUserName value=uploader created=<time> modified=<time>
+ QZGlobalParam id=31 name=DRCloudUserName value= created=<time> modified=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [DRCloudLibraryUploadSet]: write refused
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to set cloud library upload enabled/disabled for DR Backup With Error Code[19]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud library upload enabled/disabled status for DR Backup]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud library Id for DR Backup." />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=33 name=DRCloudUserName value=uploader created=<time> modified=<time>
+ QZGlobalParam id=33 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=35 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [DRCloudLibraryId]: write refused
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to set cloud library Id [9] for DR Backup With Error Code[19]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud library Id for DR Backup.]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud library name for DR Backup." />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=36 name=DRCloudUserName value=uploader created=<time> modified=<time>
+ QZGlobalParam id=36 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=38 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
+ QZGlobalParam id=39 name=DRCloudLibraryId value=9 created=<time> modified=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [DRCloudLibraryName]: write refused
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to set cloud library name [cloud] for DR Backup With Error Code[19]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud library name for DR Backup.]
)",
        R"(answer: xml, result 3
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="3" errorString="Error Occurred while Validating DR Path" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=40 name=DRCloudUserName value=uploader created=<time> modified=<time>
+ QZGlobalParam id=40 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=42 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
+ QZGlobalParam id=43 name=DRCloudLibraryId value=9 created=<time> modified=<time>
+ QZGlobalParam id=44 name=DRCloudLibraryName value=cloud created=<time> modified=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [DRDumpLocation]: write refused
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to save DR Destination in Rarazize database.
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Error Occurred while Validating DR Path]
)",
        R"(answer: xml, result 19
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="19" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=45 name=DRCloudUserName value=uploader created=<time> modified=<time>
+ QZGlobalParam id=45 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=47 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
+ QZGlobalParam id=48 name=DRCloudLibraryId value=9 created=<time> modified=<time>
+ QZGlobalParam id=49 name=DRCloudLibraryName value=cloud created=<time> modified=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [DRNumFullBackups]: write refused
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error [19] returned while setting DR_NUM_FULL_BACKUPS.
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error []
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=50 name=DRCloudUserName value=uploader created=<time> modified=<time>
- QZGlobalParam id=51 name=DRDumpLocation value=<tmp>/old created=<time> modified=<time>
+ QZGlobalParam id=50 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=51 name=DRDumpLocation value=<tmp>/dumps created=<time> modified=<time>
+ QZGlobalParam id=52 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
+ QZGlobalParam id=53 name=DRCloudLibraryId value=9 created=<time> modified=<time>
+ QZGlobalParam id=54 name=DRCloudLibraryName value=cloud created=<time> modified=<time>
+ QZGlobalParam id=55 name=DRNumFullBackups value=5 created=<time> modified=<time>
records: none
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=56 name=DRCloudUserName value=uploader created=<time> modified=<time>
- QZGlobalParam id=57 name=DRDumpLocation value=<tmp>/old created=<time> modified=<time>
+ QZGlobalParam id=56 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=57 name=DRDumpLocation value=<tmp>/dumps created=<time> modified=<time>
+ QZGlobalParam id=58 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
+ QZGlobalParam id=59 name=DRCloudLibraryId value=9 created=<time> modified=<time>
+ QZGlobalParam id=60 name=DRCloudLibraryName value=cloud created=<time> modified=<time>
+ QZGlobalParam id=61 name=DRNumFullBackups value=5 created=<time> modified=<time>
records: none
)",
    };
    EXPECT_EQ(writes, expectedWrites);

    // The transaction of the destination and the full backups cannot commit:
    // its failure is answered, what was stored before it stays.
    reset();
    EXPECT_EQ(outcomeOf([&] {
                  // The user, the switch, the library id and the library name are committed one by
                  // one, so the transaction with the path and the full backups is the fifth
                  // commit. The expected rows show exactly those four and none of the other two.
                  const FailingCommit refused(5);
                  return run();
              }),
              R"(answer: xml, result 19
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="19" errorString="constraint failed" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=62 name=DRCloudUserName value=uploader created=<time> modified=<time>
+ QZGlobalParam id=62 name=DRCloudUserName value= created=<time> modified=<time>
+ QZGlobalParam id=64 name=DRCloudLibraryUploadSet value=true created=<time> modified=<time>
+ QZGlobalParam id=65 name=DRCloudLibraryId value=9 created=<time> modified=<time>
+ QZGlobalParam id=66 name=DRCloudLibraryName value=cloud created=<time> modified=<time>
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): constraint failed
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [constraint failed]
)");
}

// The cloud user's failures before anything is stored: no Halvorn GUID, a
// registration password that does not open, either service refusing; and
// the other service taking the request's user. Each whole: answer, rows and records.
TEST_F(DrBackupProperties, CloudUserFailuresAreAnsweredWhole) {
    // arrange spoils or completes a prepared state for one case and gets the peer in order to
    // connect it if the case needs the service. The request is the same in all the cases.
    const struct {
        const char* name;
        std::function<void(ClientPeer&)> arrange;
        const char* outcome;
    } cases[] = {
        {"no Halvorn GUID", [](ClientPeer&) { sql("UPDATE APP_Halvorn SET oqGUID = '' WHERE id = 2"); },
         R"(answer: xml, result 4
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="4" errorString="Failed to get Halvorn GUID for initializing cloud service." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to get Halvorn GUID for initializing cloud service for user [asked-for]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to get Halvorn GUID for initializing cloud service.]
)"},
        {"a registration password that does not open",
         [](ClientPeer&) {
             // Replaces the sealed password by a text that was never sealed. Its 11 characters are
             // the encrypted length that the log reports. The set ends with code 3 before any
             // service is needed, and none is configured in this case.
             sql("UPDATE QZGlobalParam SET value = 'plain words' WHERE name = 'OstrandSurveyRegistrationsitePasswd'");
         },
         R"(answer: xml, result 3
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="3" errorString="Error decryption Cloud password." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to decrypt the password. Encrypted length [11], Error [0]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Error decryption Cloud password.]
)"},
        {"refused by the service with a text",
         [this](ClientPeer& peer) { cloudService(peer, KZCloudAzureService::kInitialize, 7, "Account locked"); },
         R"(answer: xml, result 4
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="4" errorString="Account locked" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to initialize cloud service for user [asked-for]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Account locked]
)"},
        {"refused by the other service",
         [this](ClientPeer& peer) {
             // This service is refused with the same text as the Azure one, but the answer
             // differs: here it is a general text of the handler, and what the service said goes
             // to the log alone.
             cloudService(peer, KZCloudService::kInitialize, 7, "Account locked");
             // "no" leads to the other service, as "FALSE" and "False" do elsewhere, so this
             // switch is read more loosely than the upload switch, which accepts a single
             // spelling.
             KZGlobalParam().set(USE_AZURE_SERVICE, std::string("no"));
         },
         R"(answer: xml, result 4
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="4" errorString="Failed to initialize cloud service for user" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Account locked
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to initialize cloud service for user [asked-for]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to initialize cloud service for user]
)"},
        {"accepted by the other service, a new user and password",
         [this](ClientPeer& peer) {
             // The accepting case is the counterpart to the failures: the user and the password
             // come from the request, and the 2 full backups, absent after every failure, are
             // stored too.
             cloudService(peer, KZCloudService::kInitialize, 0);
             KZGlobalParam().set(USE_AZURE_SERVICE, std::string("False"));
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=18 name=DRCloudUserName value=uploader created=<time> modified=<time>
+ QZGlobalParam id=18 name=DRCloudUserName value=asked-for created=<time> modified=<time>
+ QZGlobalParam id=20 name=DRCloudPassword value=<sealed#1> created=<time> modified=<time>
+ QZGlobalParam id=21 name=DRNumFullBackups value=2 created=<time> modified=<time>
records: none
)"},
    };
    // The settings are emptied for each case, but the ids go on counting. Each case uses three for
    // the account and the user, and the last two cases one more for the service switch, so the
    // user's row in the last case has id 18. Adding a case or changing the order moves the ids
    // expected there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        // The first case blanks the GUID. Without this line all the cases after it would fail for
        // the same reason as that one.
        sql("UPDATE APP_Halvorn SET oqGUID = 'guid-2' WHERE id = 2");
        // Takes out the service entry of the case before, whose peer is already gone. A case that
        // needs the service writes the entry for its own peer in arrange.
        settings("");
        ClientPeer peer;
        registration("CORP\\registrar", "hunter2");
        // With a user stored beforehand, the failures can show that it stays as it was, and the
        // last case shows it being replaced.
        KZGlobalParam().set(DR_CLOUD_USERNAME, std::string("uploader"));
        // Has to come after the preparation: it overwrites the GUID, the password or the settings
        // file that the lines before it have just written.
        c.arrange(peer);
        FkMessageBase* p;
        Api::SetDRBackupPropertiesReq r = request(&p);
        cloudUser(p, 1, "asked-for", "secret");
        p->setint64(Properties::fullBackups, 2);
        const std::string got = outcomeOf([&] { return set(r); });
        EXPECT_EQ(got, c.outcome);
    }
}

// A set of the cloud user through the service beside a share destination
// with credentials, whole, then with each of its reads failing in turn.
TEST_F(DrBackupProperties, EachReadOfACloudUserAndShareSetFailingIsAnsweredWhole) {
    // One peer serves all the runs of this test, so it is created outside reset and its port stays
    // the same. reset gives it the reply again for every run.
    ClientPeer peer;
    const auto reset = [&] {
        // Deletes all settings and not just those of DR, since the registration account is read
        // here too. The four stores after it then take three new ids per reset: two for the
        // account and one for the old path.
        sql("DELETE FROM QZGlobalParam");
        cloudService(peer, KZCloudAzureService::kInitialize, 0);
        registration("CORP\\registrar", "hunter2");
        KZGlobalParam().set(DR_DUMP_LOCATION_PARAM, std::string("\\\\nas\\dr\\old"));
        std::filesystem::remove_all(m_dr.path() / "mount" / "weekly");
    };
    // Asks for credentials but sends no account with them. The set still succeeds and no user is
    // stored; the rows of the whole run are the path and the cloud user with its password.
    const auto run = [] {
        FkMessageBase* p;
        Api::SetDRBackupPropertiesReq r = request(&p);
        cloudUser(p, 1, "asked-for", "secret");
        p->setstring(Properties::path, "\\\\nas\\dr\\weekly");
        p->setint64(Properties::isShare, 1);
        p->setint64(Properties::useCredentials, 1);
        return set(r);
    };
    reset();
    // The whole run is checked first. Its counterpart in the list of failures is the ninth entry,
    // which has the same changes and differs in the ids and in a line of log.
    const std::string whole = outcomeOf(run);
    EXPECT_EQ(whole, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=5 name=DRDumpLocation value=\\\\nas\\dr\\old created=<time> modified=<time>
+ QZGlobalParam id=5 name=DRDumpLocation value=\\\\nas\\dr\\weekly created=<time> modified=<time>
+ QZGlobalParam id=6 name=DRCloudUserName value=registrar created=<time> modified=<time>
+ QZGlobalParam id=7 name=DRCloudPassword value=<sealed#1> created=<time> modified=<time>
records: none
)");
    // After the first five reads, which match those of the other whole set, come the GUID, the
    // registration user and its password, each failing with code 4. The ninth read is the service
    // switch: its failure is logged and the set goes on with the Azure service. In the last entry
    // the user's name is already stored when storing the password fails, and it stays, while the
    // path is not reached.
    const std::vector<std::string> expected = {
        R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesReq>
  <properties path="\\\\nas\\dr\\weekly" isShare="1" useCredentials="1" hasCloudUser="1">
    <cloudUser userName="asked-for" password="secret" password_enc="5" />
  </properties>
</Api_SetDRBackupPropertiesReq>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Unable to lookup KZHalvorn object.
)",
        R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="-1" errorString="User does not have required capability [Administrative Management] for this Halvorn and this operation" />
</Api_SetDRBackupPropertiesResp>
rows: none
records:
alert alertId=1020 condition=12 halvornId=2 whomId=1 comments=Permission denied for [TroubleShooting Recipient] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=TroubleShooting Recipient
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageRarazize] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): User [admin] does not have [Manager Application] permissions for Rarazize
error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [1] [Permission denied for [TroubleShooting Recipient] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): User does not have required capability[Administrative Management] for this Halvorn and this operation
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [User does not have required capability [Administrative Management] for this Halvorn and this operation]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Error getting existing DR Path; unable to set new DR Path." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRDumpLocation]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error getting existing DR Path; unable to set new DR Path. ErrorCode [23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Error getting existing DR Path; unable to set new DR Path.]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Error getting existing Cloud username." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRCloudUserName]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error getting existing Cloud username ErrorCode [23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Error getting existing Cloud username.]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Error getting existing Cloud username." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [DRCloudPassword]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error getting existing Cloud username ErrorCode [23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Error getting existing Cloud username.]
)",
        R"(answer: xml, result 4
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="4" errorString="Failed to get Halvorn GUID for initializing cloud service." />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to get Halvorn GUID for initializing cloud service for user [asked-for]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to get Halvorn GUID for initializing cloud service.]
)",
        R"(answer: xml, result 4
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="4" errorString="Failed to fetch username/password for Tarnwick cloud upload" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [OstrandSurveyRegistrationsiteUser]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to get cloud user name with error [23]: the setting cannot be read
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to fetch username/password for Tarnwick cloud upload]
)",
        R"(answer: xml, result 4
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="4" errorString="Failed to fetch username/password for Tarnwick cloud upload" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [OstrandSurveyRegistrationsitePasswd]: access to QZGlobalParam.value is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to get cloud user password with error [23]: the setting cannot be read
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to fetch username/password for Tarnwick cloud upload]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="0" errorString="Success" />
</Api_SetDRBackupPropertiesResp>
rows:
- QZGlobalParam id=34 name=DRDumpLocation value=\\\\nas\\dr\\old created=<time> modified=<time>
+ QZGlobalParam id=34 name=DRDumpLocation value=\\\\nas\\dr\\weekly created=<time> modified=<time>
+ QZGlobalParam id=35 name=DRCloudUserName value=registrar created=<time> modified=<time>
+ QZGlobalParam id=36 name=DRCloudPassword value=<sealed#1> created=<time> modified=<time>
records: none
log:
error KZGlobalParam: Failed to read parameter [bUseAzureService]: access to QZGlobalParam.value is prohibited
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud user name for DR backup" />
</Api_SetDRBackupPropertiesResp>
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [DRCloudUserName]: access to QZGlobalParam.name is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to set cloud user name [registrar] for DR Backup With Error Code[23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud user name for DR backup]
)",
        R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetDRBackupPropertiesResp>
  <response errorCode="1" errorString="Failed to set cloud password for DR backup" />
</Api_SetDRBackupPropertiesResp>
rows:
+ QZGlobalParam id=43 name=DRCloudUserName value=registrar created=<time> modified=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [DRCloudPassword]: access to QZGlobalParam.name is prohibited
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Failed to set password for cloud user name [registrar] for DR Backup With Error Code[23]
error int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&): Error Setting DR Backup Properties, Error [Failed to set cloud password for DR backup]
)",
    };
    // The counting run inside finds everything stored by the whole run before it, and the eleven
    // reads it makes set the length of the list.
    const std::vector<std::string> got = eachReadFailing(run, reset);
    EXPECT_EQ(got, expected);
}

}  // namespace dr_backup_properties_test
