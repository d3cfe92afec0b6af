#include "tests/layers/HandCodedAnswers.h"
#include "tests/layers/LibrarySources.h"
#include "tests/layers/TransactionOwners.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace transaction_owners_test {

TEST(TransactionOwners, HandlerFilesHoldTheRequestsTransactionThroughTheFrames) {
    const auto found = transactionOwners(APPMGR_SOURCE_DIR, handlerFolders(APPMGR_SOURCE_DIR));
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(TransactionOwners, APlantedOwnerFails) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    for (const char* folder : {"entity", "framework", "agents", "platform/db"})
        std::filesystem::create_directories(root / folder);
    std::ofstream(root / "entity/Steps.cpp") << "// DBtran tran; in a comment\n"
                                                "log(\"DBtran tran;\");\n"
                                                "    DBtran tran;\n"
                                                "void run(DBtran* tran, DBtran& other);\n"
                                                "TranWrapper wrapper(tran, kTag);\n"
                                                "auto own = std::make_unique<DBtran>();\n"
                                                "FrameTransaction step(kTag);\n"
                                                "int rc = wholeOrNothing(nullptr, kTag, error, steps);\n"
                                                "rc = wholeOrNothing(\n"
                                                "    NULL, kTag, error, steps);\n"
                                                "rc = wholeOrNothing(tran, kTag, error, steps);\n"
                                                "log(\"wholeOrNothing(nullptr, \");\n";
    std::ofstream(root / "entity/Steps.h") << "    std::unique_ptr<DBtran> m_tran;\n";
    std::ofstream(root / "agents/SetterFrame.cpp") << "DBtran m_tran;\nwholeOrNothing(nullptr, kTag, error, steps);\n";
    std::ofstream(root / "framework/Frame.cpp") << "DBtran m_tran;\n";
    std::ofstream(root / "platform/db/Rows.cpp") << "DBtran tran;\n";
    const std::string holders = " (the call's transaction, a FrameTransaction or a CallerTransaction holds it)\n";
    const std::string what = ": owns a transaction by hand" + holders;
    const std::string steps = ": runs its steps in a transaction of its own" + holders;
    EXPECT_EQ(joined(transactionOwners(root.string(), {"framework", "entity", "agents"})),
              "entity/Steps.cpp:3" + what + "entity/Steps.cpp:5" + what + "entity/Steps.cpp:6" + what +
                  "entity/Steps.cpp:8" + steps + "entity/Steps.cpp:9" + steps + "entity/Steps.h:1" + what);
}

}  // namespace transaction_owners_test
