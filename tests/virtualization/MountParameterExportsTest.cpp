#include "framework/DirectEntries.h"
#include "msg/Jov.h"
#include "tests/support/VirtualServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace mount_parameter_exports_test {

namespace Mount = Jov::BlockLevelMountInfoFields;

class MountParameterExports : public VirtualServerFixture {};

TEST_F(MountParameterExports, BlockLevelParametersHandTheArgumentsThrough) {
    const long long subclient = number("SELECT id FROM APP_Application WHERE instance = 31");
    struct Case {
        bool isMountId;
        const FkField& set;
        const FkField& unset;
    };
    for (const Case& c :
         {Case{true, Mount::mountId, Mount::otherMountId}, Case{false, Mount::otherMountId, Mount::mountId}}) {
        std::string xml = "stale";
        ASSERT_EQ(EvAppMgr_GetBlockLevelMountXMLParams(2, static_cast<unsigned long>(subclient), 77, c.isMountId, 106,
                                                       30, 31, -43, false, xml),
                  0u);
        Jov::BlockLevelMountInfo info;
        ASSERT_EQ(info.unserialize(xml), 0) << xml;
        EXPECT_EQ(info.getint64(Mount::halvornId), 2);
        EXPECT_EQ(info.getint64(Mount::subclientId), subclient);
        EXPECT_EQ(info.getint64(Mount::appTypeId), 106);
        EXPECT_EQ(info.getint64(Mount::clientId), 5);
        EXPECT_EQ(info.getint64(Mount::backupSetId), 41);
        EXPECT_EQ(info.getint64(Mount::value30), 30);
        EXPECT_EQ(info.getint64(Mount::value31), 31);
        EXPECT_EQ(info.getint64(Mount::value43), -43);
        EXPECT_EQ(info.getstring(Mount::brankelPath), "/Brankel/");
        EXPECT_EQ(info.getint64(Mount::isMountId), c.isMountId ? 1 : 0);
        EXPECT_EQ(info.getint64(c.set), 77);
        EXPECT_FALSE(info.isSet(c.unset));
    }
    // An unknown subclient answers its code and no text.
    std::string xml = "stale";
    EXPECT_NE(EvAppMgr_GetBlockLevelMountXMLParams(2, 9999, 77, true, 106, 0, 0, 0, false, xml), 0u);
    EXPECT_EQ(xml, "");
}

}  // namespace mount_parameter_exports_test
