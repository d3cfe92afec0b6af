// The migration console's fallback data path: a read and a first set answer
// empty values, a set answers what was stored before, an unchanged value is
// not written, and only a user who may manage the central server sets.

#include "msg/MediaManager.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace migration_defaults_test {

constexpr uint32_t kAdmin = 1, kAlice = 10;

// Used both for what is asked and for what is answered. The initialisers below rely on this member
// order, which is not the order of stored(): there the use-always value comes before the library.
struct DataPath {
    std::string drivePool, spareGroup, brankel, library;
    int64_t useAlways = 0;
};

// Lets the tests compare a whole answer at once. A new member has to be added here too, or
// differences in it go unnoticed.
bool operator==(const DataPath& a, const DataPath& b) {
    return std::tie(a.drivePool, a.spareGroup, a.brankel, a.library, a.useAlways) ==
           std::tie(b.drivePool, b.spareGroup, b.brankel, b.library, b.useAlways);
}

// GoogleTest finds this through the argument's namespace and prints the values in a failure
// message; without it the object would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const DataPath& path) {
    return out << "{" << path.drivePool << ", " << path.spareGroup << ", " << path.brankel << ", " << path.library
               << ", " << path.useAlways << "}";
}

// kNone as a request is a read, and as an answer means nothing was stored. kSecond has a blank
// spare group and a 0, yet it still counts as a set because its other values are filled.
const DataPath kNone{}, kFirst{"pool1", "spare1", "ma1", "lib1", 1}, kSecond{"pool2", "", "ma2", "lib2", 0};

class MigrationDefaults : public RightsFixture {
protected:
    // Spreads the five values over two nested objects: the pool, spare group and library names
    // under copy and pool, the brankel name and useAlways under dataPath. answered() reads them
    // back from the same places, so the two must change together.
    XmlAnswer askDataPath(const DataPath& path, uint32_t user = kAdmin) {
        MediaManager::SPCopyDetails request;
        auto* pool = request.getObjectAccessor<MediaManager::Record12>(true, MediaManager::SPCopyDetailsFields::copy)
                         ->getObjectAccessor<MediaManager::Record35>(true, MediaManager::Record12Fields::pool);
        pool->setstring(MediaManager::Record35Fields::drivePoolName, path.drivePool);
        pool->setstring(MediaManager::Record35Fields::spareGroupName, path.spareGroup);
        pool->setstring(MediaManager::Record35Fields::libraryName, path.library);
        auto* server =
            request.getObjectAccessor<MediaManager::Record80>(true, MediaManager::SPCopyDetailsFields::dataPath);
        server->setstring(MediaManager::Record80Fields::brankelName, path.brankel);
        server->setint64(MediaManager::Record80Fields::useAlways, path.useAlways);
        Envelope env;
        env->userId = user;
        return callXml("onMsgDefaultDataPath", request, env);
    }
    static DataPath answered(const XmlAnswer& answer) {
        auto response = answer.decode<MediaManager::SPOpType>();
        auto* details =
            response.getObjectAccessor<MediaManager::SPCopyDetails>(false, MediaManager::SPOpTypeFields::copyDetails);
        // Without copy details, a marker that equals no expected value is returned, so the
        // comparison fails with a readable text instead of using a null pointer.
        if (!details) return {"<no details>", "", "", "", 0};
        auto* pool = details->getObjectAccessor<MediaManager::Record12>(true, MediaManager::SPCopyDetailsFields::copy)
                         ->getObjectAccessor<MediaManager::Record35>(true, MediaManager::Record12Fields::pool);
        auto* server =
            details->getObjectAccessor<MediaManager::Record80>(true, MediaManager::SPCopyDetailsFields::dataPath);
        return {pool->getstring(MediaManager::Record35Fields::drivePoolName),
                pool->getstring(MediaManager::Record35Fields::spareGroupName),
                server->getstring(MediaManager::Record80Fields::brankelName),
                pool->getstring(MediaManager::Record35Fields::libraryName),
                server->getint64(MediaManager::Record80Fields::useAlways)};
    }
    std::vector<std::string> stored() {
        std::vector<std::string> values;
        for (const char* name : {HJM_FALLBACK_DRIVEPOOL, HJM_FALLBACK_SPAREGROUP, HJM_FALLBACK_BRANKEL,
                                 HJM_FALLBACK_USE_ALWAYS, HJM_FALLBACK_LIBRARY}) {
            std::string value = "<none>";
            KZGlobalParam().get(name, value);
            values.push_back(value);
        }
        return values;
    }
    // The triggers abort the statement before a row changes. Both are needed, as a parameter may
    // be stored by inserting a row or by updating one. Creating them twice in one database would
    // fail, so call this once per test.
    void refuseParameterWrites() {
        sql("CREATE TRIGGER refuse_insert BEFORE INSERT ON QZGlobalParam BEGIN SELECT RAISE(ABORT, 'no'); END");
        sql("CREATE TRIGGER refuse_update BEFORE UPDATE ON QZGlobalParam BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
};

// One entry for each name that stored() reads, so the count must follow that list.
const std::vector<std::string> kNothingStored(5, "<none>");
// In the order of stored(): kFirst's useAlways 1 stands fourth, as text, and its library last.
const std::vector<std::string> kFirstStored{"pool1", "spare1", "ma1", "1", "lib1"};

TEST_F(MigrationDefaults, EachRequestAnswersTheValuesStoredBeforeIt) {
    struct Step {
        const char* what;
        DataPath request;
        uint32_t user;
        DataPath answer;
        std::vector<std::string> storedAfter;
    };
    // The steps share one database and each answer depends on the step before, so they cannot be
    // reordered. For example, the fourth asks for kSecond, is answered kFirst and leaves kSecond
    // stored; the fifth asks for kFirst again and is answered kSecond, with its blank spare group
    // and its 0.
    const Step steps[] = {
        {"a read of nothing stored stores nothing", kNone, kAdmin, kNone, kNothingStored},
        {"the first set answers empty values", kFirst, kAdmin, kNone, kFirstStored},
        {"a read answers the stored values", kNone, kAdmin, kFirst, kFirstStored},
        {"a set answers what it replaced; a blank spare group is stored as blank",
         kSecond,
         kAdmin,
         kFirst,
         {"pool2", "", "ma2", "0", "lib2"}},
        {"the next set answers the second values", kFirst, kAdmin, kSecond, kFirstStored},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const XmlAnswer answer = askDataPath(step.request, step.user);
        EXPECT_EQ(answered(answer), step.answer) << answer.xml;
        EXPECT_EQ(stored(), step.storedAfter);
    }
}

TEST_F(MigrationDefaults, OnlyAUserWhoMayManageTheCentralServerSets) {
    // Stored first by the admin, so that the refused set has something it could overwrite.
    ASSERT_EQ(answered(askDataPath(kFirst)), kNone);
    const XmlAnswer refused = askDataPath(kSecond, kAlice);
    // This handler refuses with -1, not with the 1 of the configuration file handlers.
    EXPECT_EQ(refused.failure().first, -1) << refused.xml;
    EXPECT_EQ(stored(), kFirstStored);

    // Reading needs no right.
    EXPECT_EQ(answered(askDataPath(kNone, kAlice)), kFirst);
}

// A request that does not decode reads as an empty one, whoever asks: it
// answers the stored values and changes none.
TEST_F(MigrationDefaults, AnUndecodableRequestIsARead) {
    ASSERT_EQ(answered(askDataPath(kFirst)), kNone);
    for (const uint32_t user : {kAdmin, kAlice}) {
        Envelope env;
        env->userId = user;
        EvLogCapture log;
        // The tag is never closed, so nothing can be decoded from it. The stored values must come
        // back all the same, for the user without the right too.
        const XmlAnswer answer = callXmlText("onMsgDefaultDataPath", "<MediaManager_SPCopyDetails", env);
        EXPECT_EQ(answer.result, 0) << user;
        EXPECT_EQ(answered(answer), kFirst) << user;
        EXPECT_EQ(stored(), kFirstStored) << user;
        // Nothing is logged about the decoding, unlike in the configuration file handlers, which
        // log a line with the code.
        EXPECT_FALSE(log.contains("unserialize")) << user;
    }
}

TEST_F(MigrationDefaults, AnUnchangedValueIsNotWrittenAndAFailedOneLeavesTheOthers) {
    ASSERT_EQ(answered(askDataPath(kFirst)), kNone);
    // Comes after the first set, which still has to be written. From here on, a write to the
    // parameter table fails.
    refuseParameterWrites();
    EXPECT_EQ(answered(askDataPath(kFirst)), kFirst);

    // The drive pool cannot be written: it comes back as asked, the unchanged
    // values as stored.
    DataPath newPool = kFirst;
    newPool.drivePool = "pool2";
    // A set normally answers the old value, here pool1. As the write fails, the answer holds the
    // requested pool2 instead, beside the stored spare1, ma1, lib1 and 1.
    EXPECT_EQ(answered(askDataPath(newPool)), newPool);
    // The table still holds pool1, so the pool2 in the answer does not mean it was stored.
    EXPECT_EQ(stored(), kFirstStored);
}

}  // namespace migration_defaults_test
