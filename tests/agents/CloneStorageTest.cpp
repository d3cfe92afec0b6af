// The clone storage layout: mount points, drive letters, sizes, the client's
// machine configuration, and the SQL Server layout through the request.

#include "agents/CloneStorage.h"
#include "msg/KzEntities.h"
#include "msg/ResponseFile.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace clone_storage_test {

constexpr int64_t kGiB = int64_t{1} << 30;

class CloneStorageTest : public ServerDbTest {
protected:
    static Jov::CloudStorageVolume file(const std::string& path, int64_t size) {
        Jov::CloudStorageVolume volume;
        volume.setstring(Jov::CloudStorageVolumeFields::path, path);
        volume.setint64(Jov::CloudStorageVolumeFields::size, size);
        return volume;
    }
    static Jov::GetAppStorageConfigReq request(int64_t appType, const std::vector<Jov::CloudStorageVolume>* files) {
        Jov::GetAppStorageConfigReq req;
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
        Volumes out;
        if (auto* list =
                resp.getlistobject<Jov::CloudStorageVolume>(Jov::GetAppStorageConfigRespFields::volumes, false))
            for (Jov::CloudStorageVolume& v : *list) {
                auto* record =
                    v.getObjectAccessor<KzEntities::Record35>(false, Jov::CloudStorageVolumeFields::mountPoint);
                out.emplace_back(record ? record->getstring(KzEntities::Record35Fields::mountPoint) : "?",
                                 v.getint64(Jov::CloudStorageVolumeFields::size));
            }
        return out;
    }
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
        EXPECT_EQ(bean.serialize(xml), 0);
        return xml;
    }
};

TEST_F(CloneStorageTest, MountPointsOfPaths) {
    std::list<std::string> points{"/", "/u01", "/U01", "/u01/app", "/u010"};
    points.sort(compare_nocase);
    EXPECT_EQ(points.front(), "/u010");
    EXPECT_EQ(points.back(), "/");
    const std::list<std::string> withoutRoot{"/u01/app", "/u01"};
    struct Case {
        const std::list<std::string>* points;
        const char* path;
        const char* mountPoint;
    };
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
    EXPECT_EQ(ExtractDir("/u01/oradata/sys01.dbf"), "/u01/oradata");
    EXPECT_EQ(ExtractDir("D:\\Data\\db.mdf"), "D:\\Data");
    EXPECT_EQ(ExtractDir("plain"), "");
    const struct {
        const char* path;
        int result;
        const char* letter;
    } letters[] = {{"C:\\data\\a.mdf", 0, "C"}, {"c:\\data\\a.mdf", 0, "c"},
                   {"1:\\x", -1, "keep"},       {"\\\\server\\share\\a.mdf", 0, "keep"},
                   {"/u01/a.dbf", 0, "keep"},   {"ab:c", 0, "keep"}};
    for (const auto& c : letters) {
        std::string letter = "keep";
        EXPECT_EQ(GetWinMountPoint(c.path, letter), c.result) << c.path;
        EXPECT_EQ(letter, c.letter) << c.path;
    }
    std::map<std::string, int64_t> sizes{{"C", 4 * kGiB}, {"D", 20 * kGiB}, {"c", 4 * kGiB}};
    AdjustStorageSize(sizes, 1.5L, 10 * kGiB, 50 * kGiB);
    EXPECT_EQ(sizes, (std::map<std::string, int64_t>{{"C", 60 * kGiB}, {"D", 30 * kGiB}, {"c", 10 * kGiB}}));
    std::map<std::string, int64_t> odd{{"/", 3}};
    AdjustStorageSize(odd, 1.5L, 0, 0);
    EXPECT_EQ(odd["/"], 4);
}

// The latest configuration decides; used mount points give one volume each,
// in the configuration's order; a client without one leaves the list alone.
TEST_F(CloneStorageTest, CloudStorageListFromTheLatestConfiguration) {
    sql("INSERT INTO APP_QuendalResponseFile (clientId, fileTime, xml) VALUES (5, 100, ?1), (5, 300, ?2), "
        "(5, 200, ?1)",
        {machineConfiguration({{"/old", 1}}), machineConfiguration({{"/", 10}, {"/u01", 20}, {"/u02", 30}})});
    std::vector<Jov::CloudStorageVolume> list;
    EXPECT_EQ(GetCloudStorageList(5, {"/u01/a.dbf", "/u01/b.dbf", "/home/x"}, &list), 0);
    Volumes found;
    for (Jov::CloudStorageVolume& v : list) {
        found.emplace_back(v.getObjectAccessor<KzEntities::Record35>(false, Jov::CloudStorageVolumeFields::mountPoint)
                               ->getstring(KzEntities::Record35Fields::mountPoint),
                           v.getint64(Jov::CloudStorageVolumeFields::size));
        EXPECT_EQ(v.getstring(Jov::CloudStorageVolumeFields::path), "Dummy");
    }
    EXPECT_EQ(found, (Volumes{{"/", 10}, {"/u01", 20}}));
    std::vector<Jov::CloudStorageVolume> untouched;
    EXPECT_NE(GetCloudStorageList(6, {"/u01/a.dbf"}, &untouched), 0);
    EXPECT_TRUE(untouched.empty());
}

TEST_F(CloneStorageTest, SqlServerLayoutThroughTheRequest) {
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

// A kind without a layout here answers -1 and leaves the request's text.
TEST_F(CloneStorageTest, OtherKindsAnswerMinusOne) {
    Jov::GetAppStorageConfigReq ebs = request(22, nullptr);
    ebs.getObjectAccessor<Jov::Record504>(true, Jov::GetAppStorageConfigReqFields::ebsLayout);
    for (const Jov::GetAppStorageConfigReq& req : {request(62, nullptr), request(22, nullptr), ebs}) {
        std::string text;
        ASSERT_EQ(req.serialize(text), 0);
        Envelope env;
        const XmlAnswer answer = callXmlText("onMsgGetAppStorageConfig", text, env);
        EXPECT_EQ(answer.result, -1);
        EXPECT_EQ(answer.xml, text);
    }
}

}  // namespace clone_storage_test
