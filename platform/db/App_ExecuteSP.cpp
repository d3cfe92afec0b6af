#include "platform/db/App_ExecuteSP.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace {

struct Runners {
    std::mutex lock;
    std::map<uint32_t, App_ExecuteSP::Runner> byClass;
};

Runners& runners() {
    static Runners all;
    return all;
}

}  // namespace

void App_ExecuteSP::registerRunner(uint32_t classKey, Runner runner) {
    Runners& all = runners();
    std::lock_guard<std::mutex> guard(all.lock);
    all.byClass[classKey] = runner;
}

int App_ExecuteSP::executeStoredProcedure(uint32_t classKey, const std::string& request, std::string& response,
                                          DBtran* tran, std::string* error) {
    Runner runner = nullptr;
    {
        Runners& all = runners();
        std::lock_guard<std::mutex> guard(all.lock);
        auto found = all.byClass.find(classKey);
        if (found != all.byClass.end()) runner = found->second;
    }
    std::string text;
    int rc = -1;
    if (runner) {
        rc = runner(tran, request, response, text);
    } else {
        char key[16];
        std::snprintf(key, sizeof key, "0x%08X", static_cast<unsigned>(classKey));
        text = std::string("no procedure answers request messages of class ") + key;
    }
    if (rc != 0 && error) *error = text;
    return rc;
}
