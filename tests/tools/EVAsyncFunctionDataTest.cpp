#include "tests/support/WholeApp.h"
#include "tools/ToolsHandlers.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace ev_async_function_data_test {

using AsyncEntry = int (*)(KzAsyncApplicationContext*);

// The host's executor finds the entries by symbol: one by its C++ name, two
// by their C names. Each accepts a null context and answers 0.
TEST(EVAsyncFunctionData, TheEntriesAreFoundBySymbolAndAnswerZero) {
    for (const char* symbol : {"_Z24EVRemoteExecuteToolAsyncP25KzAsyncApplicationContext",
                               "EVOnMsgExecuteCommandReqAsync", "EVOnMsgExecuteToolReqAsync"}) {
        auto entry = reinterpret_cast<AsyncEntry>(dlsym(RTLD_DEFAULT, symbol));
        ASSERT_NE(entry, nullptr) << symbol;
        EXPECT_EQ(entry(nullptr), 0) << symbol;
    }
}

TEST(EVAsyncFunctionData, TheAttachHelperAnswersOne) {
    WholeApp whole;
    ToolsHandlers& manager = ToolsHandlers::of(whole.app());
    KzAsyncNetworkServer* server = nullptr;
    EXPECT_EQ(manager.AttachToRemoteClientAsyncHelper(server, 7, &server), 1);
    EXPECT_EQ(manager.remoteExecuteToolAsync(nullptr), 0);
    EXPECT_EQ(server, nullptr);
}

}  // namespace ev_async_function_data_test
