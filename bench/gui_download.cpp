// The console's update download of one 20 MiB file over a socket pair,
// against reading the file in the same pieces and writing its bytes to the
// same socket. The counter peak_rss_growth_kib is how much the process's
// peak memory grew while the download ran: near one piece and its message,
// whatever the file's size.

#include "bench/DrainedSocket.h"
#include "bench/LegacyBench.h"
#include "framework/HostInterface.h"
#include "msg/EVGui.h"
#include "platform/net/MessageInfo.h"
#include "platform/settings/KZGlobalParam.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kFileSize = 20u << 20;
constexpr size_t kPiece = 102400;

long peakKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A database whose patch directory holds the Linux console's one update file.
const std::string& updateFile() {
    static const std::string path = [] {
        legacy_bench::freshDatabase("gui_download");
        const std::filesystem::path patches =
            std::filesystem::temp_directory_path() / ("gui_download_" + std::to_string(::getpid()));
        std::filesystem::create_directories(patches / "ConsoleUpdates" / "9");
        const std::string file = (patches / "ConsoleUpdates" / "9" / "console.jar").string();
        std::ofstream out(file, std::ios::binary);
        std::string block(1 << 20, '\0');
        for (size_t k = 0; k < block.size(); ++k) block[k] = static_cast<char>(k * 31 % 251);
        for (size_t written = 0; written < kFileSize; written += block.size()) out << block;
        KZGlobalParam().setRarazizePatchDirectory(patches.string());
        return file;
    }();
    return path;
}

void BM_DownloadGuiPatches(benchmark::State& state) {
    updateFile();
    DrainedSocket sink;
    EVGui::GUIPatchDownloadReq request;
    request.setstring(EVGui::GUIPatchDownloadReqFields::osName, "Linux");
    std::string text;
    request.serialize(text, false);
    const long before = peakKib();
    for (auto _ : state) {
        auto info = std::make_unique<MessageInfo>();
        info->socket = sink.socket();
        info->setRequestValue(MessageInfo::makeRequestValue(0, 41));
        std::string xml = text;
        long result = 0;
        callXmlHandler("downloadGuiPatches", info.get(), xml, result);
        if (result != 0) state.SkipWithError("the download failed");
    }
    state.counters["peak_rss_growth_kib"] = static_cast<double>(peakKib() - before);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileSize));
}
BENCHMARK(BM_DownloadGuiPatches)->Unit(benchmark::kMillisecond);

void BM_RawFileToSocket(benchmark::State& state) {
    const std::string& file = updateFile();
    DrainedSocket sink;
    std::vector<char> piece(kPiece);
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0)
            sink.socket().sendAll(piece.data(), static_cast<size_t>(in.gcount()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileSize));
}
BENCHMARK(BM_RawFileToSocket)->Unit(benchmark::kMillisecond);

}  // namespace
