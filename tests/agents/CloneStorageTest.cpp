// The clone storage layout: mount points, drive letters, sizes, the client's
// machine configuration, and the SQL Server layout through the request.

#include "agents/AgentsHandlers.h"
#include "agents/CloneStorage.h"
#include "msg/KzEntities.h"
#include "msg/ResponseFile.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace clone_storage_test {

// Shifted as a 64-bit value, since sizes such as 60 * kGiB do not fit in 32 bits.
constexpr int64_t kGiB = int64_t{1} << 30;

// Builds storage requests, turns the answers into plain pairs that compare in one line, and writes
// machine configurations in the form the database stores.
class CloneStorageTest : public ServerDbTest {
protected:
    static Jov::CloudStorageVolume file(const std::string& path, int64_t size) {
        Jov::CloudStorageVolume volume;
        volume.setstring(Jov::CloudStorageVolumeFields::path, path);
        volume.setint64(Jov::CloudStorageVolumeFields::size, size);
        return volume;
    }
    // The instance is 95 of client 5 in each request, so the tests seed rows for these ids. A null
    // `files` leaves the list out of the request, while a pointer to an empty vector sends an
    // empty list; the SQL Server layout answers these two differently.
    static Jov::GetAppStorageConfigReq request(int64_t appType, const std::vector<Jov::CloudStorageVolume>* files) {
        Jov::GetAppStorageConfigReq req;
        // With true the accessor creates the child object when it is absent. The readers below
        // pass false, which leaves the message as it is and can give null.
        auto* instance =
            req.getObjectAccessor<KzEntities::InstanceEntity>(true, Jov::GetAppStorageConfigReqFields::instance);
        instance->setint64(KzEntities::InstanceEntityFields::instanceId, 95);
        instance->setint64(KzEntities::InstanceEntityFields::appTypeId, appType);
        instance->setint64(KzEntities::InstanceEntityFields::clientId, 5);
        if (files) req.setlistobject(Jov::GetAppStorageConfigReqFields::files, *files);
        return req;
    }
    using Volumes = std::vector<std::pair<std::string, int64_t>>;
    static Volumes volumes(Jov::GetAppStorageConfigResp& resp) {
        // An answer without the list gives an empty result, the same as an empty list.
        Volumes out;
        if (auto* list =
                resp.getlistobject<Jov::CloudStorageVolume>(Jov::GetAppStorageConfigRespFields::volumes, false))
            for (Jov::CloudStorageVolume& v : *list) {
                // A volume without a mount point object is shown as "?", so it cannot be mistaken
                // for one whose mount point is an empty text.
                auto* record =
                    v.getObjectAccessor<KzEntities::Record35>(false, Jov::CloudStorageVolumeFields::mountPoint);
                out.emplace_back(record ? record->getstring(KzEntities::Record35Fields::mountPoint) : "?",
                                 v.getint64(Jov::CloudStorageVolumeFields::size));
            }
        return out;
    }
    // Gives the XML text for the xml column of APP_QuendalResponseFile. The mount points keep the
    // order given here, which matters because the volumes of an answer follow it.
    static std::string machineConfiguration(const std::vector<std::pair<std::string, int64_t>>& mountPoints) {
        ResponseFile::ResponseFileBean bean;
        std::vector<ResponseFile::MountPoint> list;
        for (const auto& [name, size] : mountPoints) {
            ResponseFile::MountPoint point;
            point.setstring(ResponseFile::MountPointFields::name, name);
            point.setint64(ResponseFile::MountPointFields::size, size);
            list.push_back(point);
        }
        bean.getObjectAccessor<ResponseFile::HardwareConfig>(true, ResponseFile::ResponseFileBeanFields::hardwareConfig)
            ->setlistobject(ResponseFile::HardwareConfigFields::mountPoints, list);
        std::string xml;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used
        // in a function that returns a string.
        EXPECT_EQ(bean.serialize(xml), 0);
        return xml;
    }
};

TEST_F(CloneStorageTest, MountPointsOfPaths) {
    std::list<std::string> points{"/", "/u01", "/U01", "/u01/app", "/u010"};
    // The order is descending without regard to case, so a deeper mount point such as "/u01/app"
    // stands before "/u01", and "/" comes last.
    points.sort(compare_nocase);
    EXPECT_EQ(points.front(), "/u010");
    EXPECT_EQ(points.back(), "/");
    // Written by hand in the same order, the deeper one first. Without "/" there is no mount point
    // to fall back on, and a path outside the list gives an empty text.
    const std::list<std::string> withoutRoot{"/u01/app", "/u01"};
    struct Case {
        const std::list<std::string>* points;
        const char* path;
        const char* mountPoint;
    };
    // A mount point must match whole path parts: "/u010/x" and "/u01x" both start with "/u01" but
    // do not lie on it. The match respects case although the sorting does not, so "/U01/data"
    // belongs to "/U01" and not to "/u01".
    const Case cases[] = {
        {&points, "/u01/app/oracle/x.dbf", "/u01/app"},
        {&points, "/home/x", "/"},
        {&points, "/u010/x", "/u010"},
        {&points, "/u01", "/u01"},
        {&points, "/U01/data", "/U01"},
        {&withoutRoot, "/home/x", ""},
        {&withoutRoot, "/u010/x", ""},
        {&withoutRoot, "/u01x", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetMountPoint(*c.points, c.path), c.mountPoint) << c.path;
}

TEST_F(CloneStorageTest, DirectoriesDriveLettersAndSizes) {
    // Both kinds of separator are understood, the last one is dropped with the file name, and a
    // name without a separator has no directory.
    EXPECT_EQ(ExtractDir("/u01/oradata/sys01.dbf"), "/u01/oradata");
    EXPECT_EQ(ExtractDir("D:\\Data\\db.mdf"), "D:\\Data");
    EXPECT_EQ(ExtractDir("plain"), "");
    // Three outcomes are told apart. A drive letter is returned in the case it was written. A path
    // with no drive, such as a share, a Unix path or "ab:c", gives 0 and no letter. Only "1:\x",
    // with a colon in second place after something that is not a letter, is an error.
    const struct {
        const char* path;
        int result;
        const char* letter;
    } letters[] = {{"C:\\data\\a.mdf", 0, "C"}, {"c:\\data\\a.mdf", 0, "c"},
                   {"1:\\x", -1, "keep"},       {"\\\\server\\share\\a.mdf", 0, "keep"},
                   {"/u01/a.dbf", 0, "keep"},   {"ab:c", 0, "keep"}};
    for (const auto& c : letters) {
        // Preset with a text that is no drive letter, so the test can see whether the function
        // wrote to it.
        std::string letter = "keep";
        EXPECT_EQ(GetWinMountPoint(c.path, letter), c.result) << c.path;
        EXPECT_EQ(letter, c.letter) << c.path;
    }
    // The size is multiplied, raised to the minimum, and for the key "C" the extra is added last.
    // C: 4 * 1.5 = 6, raised to 10, plus 50 gives 60 GiB. D: 20 * 1.5 = 30, already above the
    // minimum. The lower-case "c" stops at 10, so the extra depends on the exact key.
    std::map<std::string, int64_t> sizes{{"C", 4 * kGiB}, {"D", 20 * kGiB}, {"c", 4 * kGiB}};
    AdjustStorageSize(sizes, 1.5L, 10 * kGiB, 50 * kGiB);
    EXPECT_EQ(sizes, (std::map<std::string, int64_t>{{"C", 60 * kGiB}, {"D", 30 * kGiB}, {"c", 10 * kGiB}}));
    std::map<std::string, int64_t> odd{{"/", 3}};
    // With no minimum and no extra only the factor is left: 3 * 1.5 = 4.5, cut to 4 and not
    // rounded up.
    AdjustStorageSize(odd, 1.5L, 0, 0);
    EXPECT_EQ(odd["/"], 4);
}

// The latest configuration decides; used mount points give one volume each,
// in the configuration's order; a client without one leaves the list alone.
TEST_F(CloneStorageTest, CloudStorageListFromTheLatestConfiguration) {
    // The newest configuration, at 300, is inserted between the two others, so neither the first
    // nor the last row by insertion would give the right answer.
    sql("INSERT INTO APP_QuendalResponseFile (clientId, fileTime, xml) VALUES (5, 100, ?1), (5, 300, ?2), "
        "(5, 200, ?1)",
        {machineConfiguration({{"/old", 1}}), machineConfiguration({{"/", 10}, {"/u01", 20}, {"/u02", 30}})});
    std::vector<Jov::CloudStorageVolume> list;
    // Two files on /u01 share one volume and /home/x falls to "/". Nothing lies on /u02, so it is
    // left out although the machine has it.
    EXPECT_EQ(GetCloudStorageList(5, {"/u01/a.dbf", "/u01/b.dbf", "/home/x"}, &list), 0);
    Volumes found;
    for (Jov::CloudStorageVolume& v : list) {
        found.emplace_back(v.getObjectAccessor<KzEntities::Record35>(false, Jov::CloudStorageVolumeFields::mountPoint)
                               ->getstring(KzEntities::Record35Fields::mountPoint),
                           v.getint64(Jov::CloudStorageVolumeFields::size));
        // The volumes describe mount points and not files, so each carries this fixed path.
        EXPECT_EQ(v.getstring(Jov::CloudStorageVolumeFields::path), "Dummy");
    }
    EXPECT_EQ(found, (Volumes{{"/", 10}, {"/u01", 20}}));
    // Client 6 has no configuration row. The failure shows in the return value, and the caller's
    // list must not be touched.
    std::vector<Jov::CloudStorageVolume> untouched;
    EXPECT_NE(GetCloudStorageList(6, {"/u01/a.dbf"}, &untouched), 0);
    EXPECT_TRUE(untouched.empty());
}

TEST_F(CloneStorageTest, SqlServerLayoutThroughTheRequest) {
    // The sizes are summed for each letter: C has 4 + 2 = 6 GiB, which makes 9 with the factor, 10
    // by the minimum and 60 with the extra. D and c hold a single byte each and are raised to 10
    // GiB. The share and the Unix path have no letter and add no volume, but are no error either.
    const std::vector<Jov::CloudStorageVolume> files{
        file("C:\\a.mdf", 4 * kGiB), file("C:\\b.ldf", 2 * kGiB),      file("D:\\c.ndf", 1),
        file("c:\\d.ndf", 1),        file("\\\\nas\\share\\e.ndf", 5), file("/mnt/f.ndf", 5)};
    const std::vector<Jov::CloudStorageVolume> noLetters{file("\\\\nas\\x.mdf", 5)}, empty;
    struct Case {
        const char* what;
        const std::vector<Jov::CloudStorageVolume>* files;
        Volumes volumes;
        long result;
    };
    // An empty list is a valid request with an empty layout. A missing list is a failure, yet its
    // answer is still written, so the decoding below works for each case.
    const Case cases[] = {
        {"letters", &files, {{"C", 60 * kGiB}, {"D", 10 * kGiB}, {"c", 10 * kGiB}}, 0},
        {"no drive letters", &noLetters, {}, 0},
        {"an empty list", &empty, {}, 0},
        {"no list: the empty answer, written", nullptr, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Envelope env;
        const XmlAnswer answer = callXml("onMsgGetAppStorageConfig", request(81, c.files), env);
        EXPECT_EQ(answer.result, c.result);
        auto resp = answer.decode<Jov::GetAppStorageConfigResp>();
        EXPECT_EQ(volumes(resp), c.volumes);
    }
}

// The request comes without an envelope: the text alone, in and out.
TEST_F(CloneStorageTest, TheRequestTakesTheTextAlone) {
    const std::vector<Jov::CloudStorageVolume> files{file("D:\\c.ndf", 1)};
    std::string xml;
    // ASSERT, because the call below would be pointless on a request that was not written.
    ASSERT_EQ(request(81, &files).serialize(xml), 0);
    WholeApp whole;
    AgentsHandlers& manager = AgentsHandlers::of(whole.app());
    // One string serves both ways: the handler reads the request from it and replaces it with the
    // answer.
    EXPECT_EQ(manager.onMsgGetAppStorageConfig(xml), 0);
    Jov::GetAppStorageConfigResp resp;
    ASSERT_EQ(resp.unserialize(xml), 0) << xml;
    // One byte on D, raised to the minimum of 10 GiB as in the test above.
    EXPECT_EQ(volumes(resp), (Volumes{{"D", 10 * kGiB}}));
}

// A kind without a layout answers -1 with the empty answer written over the
// request's text.
TEST_F(CloneStorageTest, AnotherKindAnswersMinusOne) {
    std::string text;
    ASSERT_EQ(request(62, nullptr).serialize(text), 0);
    Envelope env;
    const XmlAnswer answer = callXmlText("onMsgGetAppStorageConfig", text, env);
    EXPECT_EQ(answer.result, -1);
    // The -1 alone would not show whether the answer was written; a text still equal to the
    // request would mean it was not.
    EXPECT_NE(answer.xml, text);
    auto resp = answer.decode<Jov::GetAppStorageConfigResp>();
    EXPECT_TRUE(volumes(resp).empty());
}

// Oracle instance 95 of client 5: data files under /u01 and /u02 and one on
// /u03 gone since 1500, its home on /u01 and an archive destination that
// only "/" holds.
class OracleCloneStorageTest : public CloneStorageTest {
protected:
    // Extends the base set-up with a complete Oracle instance, so each test changes only what it
    // is about.
    void SetUp() override {
        CloneStorageTest::SetUp();
        seedInstance(95, "ORCL");
        // A data file is spread over three tables under one id: its name in OracleDataFiles, its
        // tablespace as the parentId in OracleObjects, and its times and size in
        // OracleDataFileInfo. File 11 lies in tablespace 1, files 12 and 13 in tablespace 2.
        sql("INSERT INTO OracleTableSpaces (id, name, pdbId, deleteFlag) VALUES (1, 'USERS', 0, 0), "
            "(2, 'SYSTEM', 0, 0)");
        sql("INSERT INTO OracleDataFiles (id, instId, name, deleteFlag) VALUES "
            "(11, 95, '/u01/oradata/ORCL/users01.dbf', 0), (12, 95, '/u02/oradata/ORCL/system01.dbf', 0), "
            "(13, 95, '/u03/old/gone.dbf', 1)");
        sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (11, 1, 95, 0, 1), "
            "(12, 2, 95, 0, 1), (13, 2, 95, 0, 1)");
        // A deletedTime of 0 means the file still exists. The existing files add up to
        // 5,000,000,000 bytes; if the gone one counted too, the 12,000,000,000 bytes would give 11
        // + 2 = 13 instead of the expected 6.
        sql("INSERT INTO OracleDataFileInfo (id, addedTime, deletedTime, bytes) VALUES (11, 100, 0, 3000000000), "
            "(12, 100, 0, 2000000000), (13, 100, 1500, 7000000000)");
        property("Oracle Home", "/u01/app/oracle");
        // The machine has no /arch mount point, so this destination falls to "/", which holds
        // nothing else.
        property("Archive Dest 1", "/arch/ORCL");
        sql("INSERT INTO APP_QuendalResponseFile (clientId, fileTime, xml) VALUES (5, 300, ?1)",
            {machineConfiguration({{"/", 10}, {"/u01", 20}, {"/u02", 30}, {"/u03", 40}})});
    }
    // Adds a current row and replaces none, so a test should set a name only once.
    void property(const std::string& name, const std::string& value) {
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, modified) VALUES (95, ?1, ?2, 0)",
            {name, value});
    }
    // For requests that must succeed. A wrong result is recorded as a failure, but the answer is
    // still decoded, so the caller's checks run as well.
    static Jov::GetAppStorageConfigResp layout(Jov::GetAppStorageConfigReq req) {
        Envelope env;
        const XmlAnswer answer = callXml("onMsgGetAppStorageConfig", req, env);
        EXPECT_EQ(answer.result, 0);
        return answer.decode<Jov::GetAppStorageConfigResp>();
    }
    using Tagged = std::vector<std::pair<std::string, std::string>>;
    // Pairs each mount point with its usage tags, which come joined by commas when several uses
    // share a volume.
    static Tagged tags(Jov::GetAppStorageConfigResp& resp) {
        Tagged out;
        if (auto* list =
                resp.getlistobject<Jov::CloudStorageVolume>(Jov::GetAppStorageConfigRespFields::volumes, false))
            for (Jov::CloudStorageVolume& v : *list)
                out.emplace_back(
                    v.getObjectAccessor<KzEntities::Record35>(false, Jov::CloudStorageVolumeFields::mountPoint)
                        ->getstring(KzEntities::Record35Fields::mountPoint),
                    v.getstring(Jov::CloudStorageVolumeFields::usageTags));
        return out;
    }
    // Gives the facts as "name=value" in the order of the answer, so the comparisons check the
    // order too.
    static std::vector<std::string> facts(Jov::GetAppStorageConfigResp& resp) {
        std::vector<std::string> out;
        if (auto* list = resp.getlistobject<Jov::AppMetaData>(Jov::GetAppStorageConfigRespFields::metaData, false))
            for (const Jov::AppMetaData& fact : *list)
                out.push_back(fact.getstring(Jov::AppMetaDataFields::name) + "=" +
                              fact.getstring(Jov::AppMetaDataFields::value));
        return out;
    }
};

TEST_F(OracleCloneStorageTest, FileSystemsAsOfThePointInTime) {
    struct Case {
        const char* what;
        int64_t pointInTime;
        Tagged volumes;
        std::vector<std::string> facts;
    };
    // The facts list each directory once in sorted order: the parent directory for a data file,
    // but the home and the archive destination as they are stored. 1000 lies between the gone
    // file's addedTime 100 and deletedTime 1500, so at that time /u03 is still in use.
    const Case cases[] = {
        {"now: the gone file no more",
         0,
         {{"/", "Archive Dest"}, {"/u01", "Data Files,Oracle HOME"}, {"/u02", "Data Files"}},
         {"DB DIR=/arch/ORCL", "DB DIR=/u01/app/oracle", "DB DIR=/u01/oradata/ORCL", "DB DIR=/u02/oradata/ORCL"}},
        {"at 1000: the gone file too",
         1000,
         {{"/", "Archive Dest"}, {"/u01", "Data Files,Oracle HOME"}, {"/u02", "Data Files"}, {"/u03", "Data Files"}},
         {"DB DIR=/arch/ORCL", "DB DIR=/u01/app/oracle", "DB DIR=/u01/oradata/ORCL", "DB DIR=/u02/oradata/ORCL",
          "DB DIR=/u03/old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Jov::GetAppStorageConfigReq req = request(22, nullptr);
        // A point in time of 0 asks for the present state.
        req.setint64(Jov::GetAppStorageConfigReqFields::pointInTime, c.pointInTime);
        // The database size does not follow the point in time: at 1000 the gone file brings back
        // its volume and directory, yet the size is still that of the present files.
        Jov::GetAppStorageConfigResp resp = layout(req);
        EXPECT_EQ(tags(resp), c.volumes);
        EXPECT_EQ(facts(resp), c.facts);
        // 5,000,000,000 bytes now: 4 GiB rounded down, plus 2.
        EXPECT_EQ(resp.getint64(Jov::GetAppStorageConfigRespFields::databaseSizeGb), 6);
    }
    // The sizes are the machine's; the volumes follow its order.
    Jov::GetAppStorageConfigResp resp = layout(request(22, nullptr));
    // Unlike in the SQL Server layout, neither a factor nor a minimum is applied here; 10, 20 and
    // 30 are the numbers of the configuration.
    EXPECT_EQ(volumes(resp), (Volumes{{"/", 10}, {"/u01", 20}, {"/u02", 30}}));
}

// The Oracle layout with each of its reads denied in turn: a failed read of
// the instance, its files or the machine's configuration answered as the run
// leaves it, the error lines it logged beside.
TEST_F(OracleCloneStorageTest, EachReadDeniedInTurn) {
    // The sweep makes one whole run and then one run for each read, with that read denied. The
    // reads are numbered in the order they happen, so a read that is added, dropped or moved in
    // the handler changes the expected text even where the answers stay the same.
    DeniedReadsSweep sweep;
    // How a denied read shows depends on what it feeds. Without the size the layout is complete
    // but reports 0. Without the instance reads 2 to 4 the home, the archive destination and
    // thereby "/" are gone. Without the configuration reads 5 and 6 the answer is empty, and
    // without read 7 the data files are missing.
    EXPECT_EQ(sweep.everyRead([] {
        // The envelope is made anew inside the lambda, so no run starts with what the previous one
        // left in it.
        Envelope env;
        const XmlAnswer answer = callXml("onMsgGetAppStorageConfig", request(22, nullptr), env);
        // The result is part of the compared text, because it stays 0 in each of these runs; only
        // the answer and the log show that a read failed.
        return xmlAnswerText(answer.result, answer.xml);
    }),
              R"(whole, 7 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_GetAppStorageConfigResp hardwareValue9="0" hardwareValue11="0" databaseSizeGb="6">
  <volumes path="Dummy" usageTags="Archive Dest" size="10">
    <mountPoint mountPoint="/" />
  </volumes>
  <volumes path="Dummy" usageTags="Data Files,Oracle HOME" size="20">
    <mountPoint mountPoint="/u01" />
  </volumes>
  <volumes path="Dummy" usageTags="Data Files" size="30">
    <mountPoint mountPoint="/u02" />
  </volumes>
  <metaData number="0" name="DB DIR" value="/arch/ORCL" />
  <metaData number="0" name="DB DIR" value="/u01/app/oracle" />
  <metaData number="0" name="DB DIR" value="/u01/oradata/ORCL" />
  <metaData number="0" name="DB DIR" value="/u02/oradata/ORCL" />
</Jov_GetAppStorageConfigResp>
rows: none
records: none
log:
error EvAppMgr::onMsgGetAppStorageConfig: Input XML- <Jov_GetAppStorageConfigReq><instance instanceId="95" appTypeId="22" clientId="5" /></Jov_GetAppStorageConfigReq>
error GetOracleStorageConfig: Oracle Total DB Size - [6]
error GetQuendalMachineConfig: Quendal XML [<?xml version='1.0' encoding='UTF-8'?><ResponseFile_ResponseFileBean><hardwareConfig><mountPoints name="/" size="10" /><mountPoints name="/u01" size="20" /><mountPoints name="/u02" size="30" /><mountPoints name="/u03" size="40" /></hardwareConfig></ResponseFile_ResponseFileBean>]
error EvAppMgr::onMsgGetAppStorageConfig: Output XML- <Jov_GetAppStorageConfigResp hardwareValue9="0" hardwareValue11="0" databaseSizeGb="6"><volumes path="Dummy" usageTags="Archive Dest" size="10"><mountPoint mountPoint="/" /></volumes><volumes path="Dummy" usageTags="Data Files,Oracle HOME" size="20"><mountPoint mountPoint="/u01" /></volumes><volumes path="Dummy" usageTags="Data Files" size="30"><mountPoint mountPoint="/u02" /></volumes><metaData number="0" name="DB DIR" value="/arch/ORCL" /><metaData number="0" name="DB DIR" value="/u01/app/oracle" /><metaData number="0" name="DB DIR" value="/u01/oradata/ORCL" /><metaData number="0" name="DB DIR" value="/u02/oradata/ORCL" /></Jov_GetAppStorageConfigResp>
read 1 OracleDataFileInfo: the whole run but
  - <Jov_GetAppStorageConfigResp hardwareValue9="0" hardwareValue11="0" databaseSizeGb="6">
  + <Jov_GetAppStorageConfigResp hardwareValue9="0" hardwareValue11="0" databaseSizeGb="0">
  - error GetOracleStorageConfig: Oracle Total DB Size - [6]
  + error OracleBackupContent: The size of instance [95] could not be read: access to OracleDataFileInfo.bytes is prohibited
  + error ::GetDBMaxSize: JovBackup::getDataSize() execution failed
  + error GetOracleStorageConfig: Unable to get total Oracle DB size
  - error EvAppMgr::onMsgGetAppStorageConfig: Output XML- <Jov_GetAppStorageConfigResp hardwareValue9="0" hardwareValue11="0" databaseSizeGb="6"><volumes path="Dummy" usageTags="Archive Dest" size="10"><mountPoint mountPoint="/" /></volumes><volumes path="Dummy" usageTags="Data Files,Oracle HOME" size="20"><mountPoint mountPoint="/u01" /></volumes><volumes path="Dummy" usageTags="Data Files" size="30"><mountPoint mountPoint="/u02" /></volumes><metaData number="0" name="DB DIR" value="/arch/ORCL" /><metaData number="0" name="DB DIR" value="/u01/app/oracle" /><metaData number="0" name="DB DIR" value="/u01/oradata/ORCL" /><metaData number="0" name="DB DIR" value="/u02/oradata/ORCL" /></Jov_GetAppStorageConfigResp>
  + error EvAppMgr::onMsgGetAppStorageConfig: Output XML- <Jov_GetAppStorageConfigResp hardwareValue9="0" hardwareValue11="0" databaseSizeGb="0"><volumes path="Dummy" usageTags="Archive Dest" size="10"><mountPoint mountPoint="/" /></volumes><volumes path="Dummy" usageTags="Data Files,Oracle HOME" size="20"><mountPoint mountPoint="/u01" /></volumes><volumes path="Dummy" usageTags="Data Files" size="30"><mountPoint mountPoint="/u02" /></volumes><metaData number="0" name="DB DIR" value="/arch/ORCL" /><metaData number="0" name="DB DIR" value="/u01/app/oracle" /><metaData number="0" name="DB DIR" value="/u01/oradata/ORCL" /><metaData number="0" name="DB DIR" value="/u02/oradata/ORCL" /></Jov_GetAppStorageConfigResp>
read 2 APP_InstanceName:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_GetAppStorageConfigResp hardwareValue9="0" hardwareValue11="0" databaseSizeGb="6">
  <volumes path="Dummy" usageTags="Data Files" size="20">
    <mountPoint mountPoint="/u01" />
  </volumes>
  <volumes path="Dummy" usageTags="Data Files" size="30">
    <mountPoint mountPoint="/u02" />
  </volumes>
  <metaData number="0" name="DB DIR" value="/u01/oradata/ORCL" />
  <metaData number="0" name="DB DIR" value="/u02/oradata/ORCL" />
</Jov_GetAppStorageConfigResp>
rows: none
records: none
log:
error EvAppMgr::onMsgGetAppStorageConfig: Input XML- <Jov_GetAppStorageConfigReq><instance instanceId="95" appTypeId="22" clientId="5" /></Jov_GetAppStorageConfigReq>
error GetOracleStorageConfig: Oracle Total DB Size - [6]
error GetQuendalMachineConfig: Quendal XML [<?xml version='1.0' encoding='UTF-8'?><ResponseFile_ResponseFileBean><hardwareConfig><mountPoints name="/" size="10" /><mountPoints name="/u01" size="20" /><mountPoints name="/u02" size="30" /><mountPoints name="/u03" size="40" /></hardwareConfig></ResponseFile_ResponseFileBean>]
error EvAppMgr::onMsgGetAppStorageConfig: Output XML- <Jov_GetAppStorageConfigResp hardwareValue9="0" hardwareValue11="0" databaseSizeGb="6"><volumes path="Dummy" usageTags="Data Files" size="20"><mountPoint mountPoint="/u01" /></volumes><volumes path="Dummy" usageTags="Data Files" size="30"><mountPoint mountPoint="/u02" /></volumes><metaData number="0" name="DB DIR" value="/u01/oradata/ORCL" /><metaData number="0" name="DB DIR" value="/u02/oradata/ORCL" /></Jov_GetAppStorageConfigResp>
read 3 APP_Application: as read 2 APP_InstanceName
read 4 APP_InstanceProp: as read 2 APP_InstanceName
read 5 APP_QuendalResponseFile:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_GetAppStorageConfigResp />
rows: none
records: none
log:
error EvAppMgr::onMsgGetAppStorageConfig: Input XML- <Jov_GetAppStorageConfigReq><instance instanceId="95" appTypeId="22" clientId="5" /></Jov_GetAppStorageConfigReq>
error GetOracleStorageConfig: Oracle Total DB Size - [6]
error GetQuendalMachineConfig: Error from getAllQuendalReponseFilesAndTimes for given combination clientId[5] 
error EvAppMgr::onMsgGetAppStorageConfig: Output XML- <Jov_GetAppStorageConfigResp />
read 6 APP_QuendalResponseFile:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_GetAppStorageConfigResp />
rows: none
records: none
log:
error EvAppMgr::onMsgGetAppStorageConfig: Input XML- <Jov_GetAppStorageConfigReq><instance instanceId="95" appTypeId="22" clientId="5" /></Jov_GetAppStorageConfigReq>
error GetOracleStorageConfig: Oracle Total DB Size - [6]
error GetQuendalMachineConfig: Error from getQuendalReponseByTime for given time 300
error EvAppMgr::onMsgGetAppStorageConfig: Output XML- <Jov_GetAppStorageConfigResp />
read 7 OracleTableSpaces:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_GetAppStorageConfigResp hardwareValue9="0" hardwareValue11="0" databaseSizeGb="6">
  <volumes path="Dummy" usageTags="Archive Dest" size="10">
    <mountPoint mountPoint="/" />
  </volumes>
  <volumes path="Dummy" usageTags="Oracle HOME" size="20">
    <mountPoint mountPoint="/u01" />
  </volumes>
  <metaData number="0" name="DB DIR" value="/arch/ORCL" />
  <metaData number="0" name="DB DIR" value="/u01/app/oracle" />
</Jov_GetAppStorageConfigResp>
rows: none
records: none
log:
error EvAppMgr::onMsgGetAppStorageConfig: Input XML- <Jov_GetAppStorageConfigReq><instance instanceId="95" appTypeId="22" clientId="5" /></Jov_GetAppStorageConfigReq>
error GetOracleStorageConfig: Oracle Total DB Size - [6]
error GetQuendalMachineConfig: Quendal XML [<?xml version='1.0' encoding='UTF-8'?><ResponseFile_ResponseFileBean><hardwareConfig><mountPoints name="/" size="10" /><mountPoints name="/u01" size="20" /><mountPoints name="/u02" size="30" /><mountPoints name="/u03" size="40" /></hardwareConfig></ResponseFile_ResponseFileBean>]
error OracleBackupContent: The data files of instance [95] could not be read: access to OracleTableSpaces.pdbId is prohibited
error EvAppMgr::onMsgGetAppStorageConfig: Output XML- <Jov_GetAppStorageConfigResp hardwareValue9="0" hardwareValue11="0" databaseSizeGb="6"><volumes path="Dummy" usageTags="Archive Dest" size="10"><mountPoint mountPoint="/" /></volumes><volumes path="Dummy" usageTags="Oracle HOME" size="20"><mountPoint mountPoint="/u01" /></volumes><metaData number="0" name="DB DIR" value="/arch/ORCL" /><metaData number="0" name="DB DIR" value="/u01/app/oracle" /></Jov_GetAppStorageConfigResp>
)");
}

TEST_F(OracleCloneStorageTest, AsmIsOneVolumeOfTheDatabaseSize) {
    // This property switches the layout to ASM, where mount points play no part. The home and the
    // archive destination from the set-up are still stored, but neither appears in the answer.
    property("Storage Type", "2");
    // Shows that the ASM layout does without the machine's configuration: for file systems, a
    // failed read of it empties the answer.
    sql("DELETE FROM APP_QuendalResponseFile");
    Jov::GetAppStorageConfigResp resp = layout(request(22, nullptr));
    // The one volume has the size of the whole database, 4 + 2 = 6 as in the file system test,
    // under a fixed name that is also reported as the only directory.
    EXPECT_EQ(volumes(resp), (Volumes{{"/OraData", 6}}));
    EXPECT_EQ(facts(resp), (std::vector<std::string>{"DB DIR=/OraData", "Oracle Storage Type=ASM"}));
    // No instance: nothing filled.
    Jov::GetAppStorageConfigReq none;
    Jov::GetAppStorageConfigResp empty;
    // Called directly rather than through the request, to see the function's own return value for
    // a request without an instance.
    EXPECT_EQ(GetOracleStorageConfig(none, empty), 1);
}

TEST_F(OracleCloneStorageTest, EbsNodesGetTheVolumesOfTheirMachines) {
    // Only client 5 has a machine configuration, from the set-up. Client 7 exists without one,
    // which makes "bare" differ from a name that is not known at all.
    seedClient(5, "dbhost");
    seedClient(6, "apphost");
    seedClient(7, "bare");
    // Carries the name and no id, so the layout has to find the client by its name.
    const auto client = [](const std::string& name) {
        KzEntities::ClientEntity entity;
        entity.setstring(KzEntities::ClientEntityFields::clientName, name);
        return entity;
    };
    // The database nodes vary with the case, while the single application node is on "dbhost" each
    // time. It could be served in every case, so an empty result for it shows that the layout
    // stopped earlier.
    const auto ebsRequest = [&](const std::vector<std::string>& dbHosts) {
        Jov::GetAppStorageConfigReq req;
        auto* ebs = req.getObjectAccessor<Jov::Record504>(true, Jov::GetAppStorageConfigReqFields::ebsLayout);
        std::vector<Jov::OraEBSDBNode> dbNodes;
        for (const std::string& host : dbHosts) {
            Jov::OraEBSDBNode node;
            node.setObjectAccessor(Jov::OraEBSDBNodeFields::client, client(host));
            // The home is the only path of a database node and lies on /u01, hence the single
            // volume expected for each node that is served.
            node.setstring(Jov::OraEBSDBNodeFields::oracleHome, "/u01/app/oracle");
            dbNodes.push_back(node);
        }
        ebs->getObjectAccessor<Jov::Record502>(true, Jov::Record504Fields::dbTier)
            ->setlistobject(Jov::Record502Fields::nodes, dbNodes);
        Jov::OraEBSAppNode app;
        app.setObjectAccessor(Jov::OraEBSAppNodeFields::client, client("dbhost"));
        Jov::OraEBSContext context;
        context.setstring(Jov::OraEBSContextFields::path1, "/u01/apps/inst");
        context.setstring(Jov::OraEBSContextFields::path3, "/u02/apps/comn");
        // The same context twice: its two paths lie on /u01 and /u02, and each of these must still
        // appear only once.
        app.setlistobject(Jov::OraEBSAppNodeFields::contexts, std::vector<Jov::OraEBSContext>{context, context});
        ebs->getObjectAccessor<Jov::Record503>(true, Jov::Record504Fields::appTier)
            ->setlistobject(Jov::Record503Fields::nodes, std::vector<Jov::OraEBSAppNode>{app});
        return req;
    };
    const auto nodeVolumes = [](Jov::Record362* storage) {
        std::vector<std::string> out;
        // A node that was not served may have no storage object; it is read as having no volumes.
        if (!storage) return out;
        if (auto* list = storage->getlistobject<Jov::CloudStorageVolume>(Jov::Record362Fields::volumes, false))
            for (Jov::CloudStorageVolume& v : *list)
                out.push_back(
                    v.getObjectAccessor<KzEntities::Record35>(false, Jov::CloudStorageVolumeFields::mountPoint)
                        ->getstring(KzEntities::Record35Fields::mountPoint));
        return out;
    };
    struct Case {
        const char* what;
        std::vector<std::string> dbHosts;
        std::vector<std::vector<std::string>> dbVolumes;
        std::vector<std::string> appVolumes;
    };
    // Nodes are served in order, database tier first, and the first failure ends the work. In the
    // second case the first "dbhost" keeps its /u01, "bare" fails, and the third node gets nothing
    // although it names the same machine as the first. The application tier is not reached either.
    const Case cases[] = {
        {"every node served", {"dbhost"}, {{"/u01"}}, {"/u01", "/u02"}},
        {"a machine without configuration stops the layout", {"dbhost", "bare", "dbhost"}, {{"/u01"}, {}, {}}, {}},
        {"a name no client has stops it too", {"nobody"}, {{}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Envelope env;
        const XmlAnswer answer = callXml("onMsgGetAppStorageConfig", ebsRequest(c.dbHosts), env);
        // A layout that stops early is still answered with 0, so only the missing volumes show it.
        EXPECT_EQ(answer.result, 0);
        auto resp = answer.decode<Jov::GetAppStorageConfigResp>();
        auto* ebs = resp.getObjectAccessor<Jov::Record504>(false, Jov::GetAppStorageConfigRespFields::ebsLayout);
        // ASSERT, because the lines below use the pointer.
        ASSERT_NE(ebs, nullptr);
        std::vector<std::vector<std::string>> dbVolumes;
        // Each database node of the request must be in the answer, served or not, so an unserved
        // one adds an empty entry instead of shortening the list.
        for (Jov::OraEBSDBNode& node : *ebs->getObjectAccessor<Jov::Record502>(false, Jov::Record504Fields::dbTier)
                                            ->getlistobject<Jov::OraEBSDBNode>(Jov::Record502Fields::nodes, false))
            dbVolumes.push_back(
                nodeVolumes(node.getObjectAccessor<Jov::Record362>(false, Jov::OraEBSDBNodeFields::storage)));
        EXPECT_EQ(dbVolumes, c.dbVolumes);
        // The request holds exactly one application node, so the first is the one to check.
        Jov::OraEBSAppNode& app = ebs->getObjectAccessor<Jov::Record503>(false, Jov::Record504Fields::appTier)
                                      ->getlistobject<Jov::OraEBSAppNode>(Jov::Record503Fields::nodes, false)
                                      ->front();
        EXPECT_EQ(nodeVolumes(app.getObjectAccessor<Jov::Record362>(false, Jov::OraEBSAppNodeFields::storage)),
                  c.appVolumes);
    }
}

}  // namespace clone_storage_test
