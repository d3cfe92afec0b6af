// Hot conversions against the C library or a straightforward loop. Each
// benchmark runs both sides on the same input and reports the time of each
// per call and their ratio (ours / baseline; below 1 is faster).

#include "framework/BasicConversion.h"
#include "framework/Utf8Utf16.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <class Ours, class Baseline>
void compare(benchmark::State& state, std::size_t callsPerRound, Ours ours, Baseline baseline) {
    Clock::duration oursTime{}, baselineTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        ours();
        const auto middle = Clock::now();
        baseline();
        const auto end = Clock::now();
        oursTime += middle - start;
        baselineTime += end - middle;
    }
    const double calls = static_cast<double>(state.iterations()) * callsPerRound;
    state.counters["ours_ns"] = std::chrono::duration<double, std::nano>(oursTime).count() / calls;
    state.counters["baseline_ns"] = std::chrono::duration<double, std::nano>(baselineTime).count() / calls;
    state.counters["ratio"] = std::chrono::duration<double>(oursTime) / std::chrono::duration<double>(baselineTime);
}

std::vector<long long> sampleNumbers() {
    std::vector<long long> numbers;
    long long value = 7;
    for (int i = 0; i < 1000; ++i) {
        value = value * 6364136223846793005LL + 1442695040888963407LL;
        numbers.push_back(i % 3 == 0 ? value : value % 100000);
    }
    return numbers;
}

void IntegerToText(benchmark::State& state) {
    const auto numbers = sampleNumbers();
    std::string out;
    compare(
        state, numbers.size(),
        [&] {
            for (long long n : numbers) {
                BasicConversion::toString(n, out);
                benchmark::DoNotOptimize(out.data());
            }
        },
        [&] {
            char buffer[32];
            for (long long n : numbers) {
                const int length = std::snprintf(buffer, sizeof buffer, "%lld", n);
                out.assign(buffer, length);
                benchmark::DoNotOptimize(out.data());
            }
        });
}
BENCHMARK(IntegerToText);

void DoubleToText(benchmark::State& state) {
    std::vector<double> numbers;
    for (long long n : sampleNumbers()) numbers.push_back(static_cast<double>(n % 1000000) / 7.0);
    std::string out;
    compare(
        state, numbers.size(),
        [&] {
            for (double n : numbers) {
                BasicConversion::toString(n, out);
                benchmark::DoNotOptimize(out.data());
            }
        },
        [&] {
            char buffer[320];
            for (double n : numbers) {
                const int length = std::snprintf(buffer, sizeof buffer, "%f", n);
                out.assign(buffer, length);
                benchmark::DoNotOptimize(out.data());
            }
        });
}
BENCHMARK(DoubleToText);

void TextToInteger(benchmark::State& state) {
    std::vector<std::string> texts;
    for (long long n : sampleNumbers()) texts.push_back(std::to_string(n));
    compare(
        state, texts.size(),
        [&] {
            for (const auto& text : texts) {
                long long value = 0;
                BasicConversion::fromString(value, text);
                benchmark::DoNotOptimize(value);
            }
        },
        [&] {
            for (const auto& text : texts) {
                long long value = std::strtoll(text.c_str(), nullptr, 10);
                benchmark::DoNotOptimize(value);
            }
        });
}
BENCHMARK(TextToInteger);

// 64 KB of mixed text: ASCII, two- and three-byte characters and a few
// characters outside the basic plane.
std::string sampleText() {
    const std::string pieces[] = {"plain ascii words ", "caf\xC3\xA9 ", "\xE4\xB8\xAD\xE6\x96\x87 ",
                                  "\xF0\x9F\x98\x80 "};
    std::string text;
    for (std::size_t i = 0; text.size() < 65536 - 32; ++i) text += pieces[i % 7 < 4 ? 0 : i % 4];
    return text;
}

// Decodes UTF-8 into UTF-16 without validation: the least work possible.
void straightforwardToUtf16(const std::string& text, std::vector<unsigned short>& units) {
    units.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        unsigned long code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += extra + 1;
        if (code < 0x10000) {
            units.push_back(static_cast<unsigned short>(code));
        } else {
            code -= 0x10000;
            units.push_back(static_cast<unsigned short>(0xD800 + (code >> 10)));
            units.push_back(static_cast<unsigned short>(0xDC00 + (code & 0x3FF)));
        }
    }
}

void Utf8ToUtf16(benchmark::State& state) {
    const std::string text = sampleText();
    std::vector<unsigned short> units(text.size());
    std::vector<unsigned short> plainUnits;
    plainUnits.reserve(text.size());
    compare(
        state, 1,
        [&] {
            const auto* source = reinterpret_cast<const unsigned char*>(text.data());
            unsigned short* target = units.data();
            ConvertUTF8toUTF16(&source, source + text.size(), &target, units.data() + units.size(), strictConversion);
            benchmark::DoNotOptimize(target);
        },
        [&] {
            straightforwardToUtf16(text, plainUnits);
            benchmark::DoNotOptimize(plainUnits.data());
        });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(Utf8ToUtf16);

void Utf16ToUtf8(benchmark::State& state) {
    const std::string text = sampleText();
    std::vector<unsigned short> units;
    straightforwardToUtf16(text, units);
    std::vector<unsigned char> bytes(units.size() * 4);
    std::string plainBytes;
    plainBytes.reserve(bytes.size());
    compare(
        state, 1,
        [&] {
            const unsigned short* source = units.data();
            unsigned char* target = bytes.data();
            ConvertUTF16toUTF8(&source, source + units.size(), &target, bytes.data() + bytes.size(), strictConversion);
            benchmark::DoNotOptimize(target);
        },
        [&] {
            plainBytes.clear();
            for (std::size_t i = 0; i < units.size(); ++i) {
                unsigned long code = units[i];
                if (code >= 0xD800 && code <= 0xDBFF) code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
                if (code < 0x80) {
                    plainBytes += static_cast<char>(code);
                } else if (code < 0x800) {
                    plainBytes += static_cast<char>(0xC0 | (code >> 6));
                    plainBytes += static_cast<char>(0x80 | (code & 0x3F));
                } else if (code < 0x10000) {
                    plainBytes += static_cast<char>(0xE0 | (code >> 12));
                    plainBytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    plainBytes += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    plainBytes += static_cast<char>(0xF0 | (code >> 18));
                    plainBytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                    plainBytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    plainBytes += static_cast<char>(0x80 | (code & 0x3F));
                }
            }
            benchmark::DoNotOptimize(plainBytes.data());
        });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(Utf16ToUtf8);

}  // namespace
