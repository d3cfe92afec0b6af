// One XML request through the handler frame (decode, rights check, commit,
// encode) against the raw pugixml parse and serialise of the same texts.

#include "framework/XmlFrame.h"

#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>
#include <string>

namespace {

struct Texts {
    std::string request, response;
};

const Texts& texts() {
    static const Texts t = [] {
        Texts t;
        EVGui::GetWebServerListReq request;
        request.serialize(t.request);
        EVGui::GetWebServerListResp response;
        std::vector<KzEntities::WebServerEntity> list(20);
        for (size_t i = 0; i < list.size(); ++i) {
            list[i].setint64(static_cast<int64_t>(i), 0, 0);
            list[i].setstring("webserver" + std::to_string(i) + ".example.test", 1, 1);
        }
        response.setlistobject(list, 1, 1);
        response.serialize(t.response);
        return t;
    }();
    return t;
}

void openDatabase() {
    static const bool opened = [] {
        auto dir = std::filesystem::temp_directory_path() / ("appmgr-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::string error;
        return ServerDatabase::create((dir / "halvorn.db").string(), &error) == 0;
    }();
    if (!opened) std::abort();
}

bool mayManageHalvorn(XmlCall& call) { return call.security.canManageRarazize(call.userId, 2) == 1; }

constexpr XmlFrame kBenchFrame{"bench", {EVGui::RegisterSubsystem, KZGui::RegisterSubsystem},
                               genericResponse<KZGui::GenericResp>, XmlFailureStyle::CodeAndText,
                               XmlTransaction::Owned, mayManageHalvorn};

void handlerFrame(benchmark::State& state) {
    openDatabase();
    MessageInfo info;
    info.userId = 1;
    for (auto _ : state) {
        std::string xml = texts().request;
        EVGui::GetWebServerListReq request;
        long result = runXmlFrame(kBenchFrame, &info, xml, &request, [](XmlCall& call) {
            EVGui::GetWebServerListResp response;
            response.unserialize(texts().response);
            return static_cast<long>(response.serialize(call.xml));
        });
        benchmark::DoNotOptimize(result);
    }
}

void rawPugixml(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document request, response;
        request.load_string(texts().request.c_str());
        response.load_string(texts().response.c_str());
        std::ostringstream out;
        response.save(out);
        benchmark::DoNotOptimize(out.str());
    }
}

}  // namespace

BENCHMARK(handlerFrame);
BENCHMARK(rawPugixml);
