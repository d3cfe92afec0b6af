#include "msg/KZInstallManager.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace cluster_group_request_test {

class ClusterGroupRequest : public ServerDbTest {};

// Nothing is configured: every request, a broken one too, is answered by
// an empty client setup and changes no row.
TEST_F(ClusterGroupRequest, AnswersAnEmptyClientSetup) {
    KZInstallManager::ClientSetup setup;
    setup.setint64(KZInstallManager::ClientSetupFields::localeId, 9);
    std::string request;
    ASSERT_EQ(setup.serialize(request, false), 0);
    std::string empty;
    ASSERT_EQ(KZInstallManager::ClientSetup().serialize(empty, false), 0);
    for (const std::string& text : {request, std::string("<KZInstallManager_ClientSetup")}) {
        SCOPED_TRACE(text);
        const RowSnapshot before = RowSnapshot::take();
        Envelope env;
        const XmlAnswer answer = callXmlText("onMsgConfigureDeConfigureClusterGroup", text, env);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, empty);
        EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    }
}

}  // namespace cluster_group_request_test
