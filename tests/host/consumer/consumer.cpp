// A host of its own against the installed library: creates the database named by its
// first argument, loads each run-time module named after it (every symbol it needs is
// exported), runs the web server list and prints the answer.
#include <EvAppMgr/framework/HostInterface.h>
#include <EvAppMgr/platform/net/MessageInfo.h>
#include <EvAppMgr/platform/serverdb/ServerDatabase.h>

#include <dlfcn.h>

#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: consumer DATABASE [MODULE...]\n";
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        if (dlopen(argv[i], RTLD_NOW | RTLD_LOCAL) == nullptr) {
            std::cerr << dlerror() << "\n";
            return 1;
        }
    }
    std::string error;
    if (ServerDatabase::init(argv[1], &error) != 0) {
        std::cerr << error << "\n";
        return 3;
    }
    auto info = std::make_unique<MessageInfo>();
    info->userId = 1;
    info->setRequestValue(MessageInfo::makeRequestValue(0, 1));
    std::string xml = "<EVGui_GetWebServerListReq />";
    long result = 0;
    if (callXmlHandler("onMsgGetWebServerList", info.get(), xml, result) != CallStatus::Done) {
        std::cerr << "no such handler\n";
        return 2;
    }
    waitForHandlerThreads();
    std::cout << xml << "\n";
    return result == 0 ? 0 : 1;
}
