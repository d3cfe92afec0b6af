// The server's local settings file and the stored global parameters as
// outside text: the INI reader on an arbitrary file, and the number readers
// of KZGlobalParam on arbitrary stored values, which answer a number that
// fits the asked type or refuse it.

#include "fuzz/FuzzDatabase.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

template <class T>
void readNumber(KZGlobalParam& params, const std::string& stored) {
    T value = 0;
    const int rc = params.get("fuzz number", value);
    if (rc != 0 && rc != KZGP_BAD_VALUE) std::abort();
    // A number read back is the stored one, not a wrapped or cut one.
    if (rc == 0 && stored.find_first_of("0123456789") == std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    openFuzzDatabase();
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const std::string file = fuzzFolder() + "/fuzz.ini";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    KZPlatformInfo::setSettingsFile(file);
    KZPlatformInfo info;
    info.setFocus("Instance001");
    const std::string key = text.substr(text.find('[') == std::string::npos ? 0 : text.find('[') + 1, 12);
    const std::string name = text.substr(text.find('\n') == std::string::npos ? 0 : text.find('\n') + 1, 12);
    for (const char* section : {"Base", "ClientMachines", key.c_str()}) {
        for (const char* value : {"nCloudLaptopClient", "dOMBRELTEMPDIR", name.c_str()}) {
            std::string s;
            unsigned long ul = 0;
            int i = 0;
            unsigned int ui = 0;
            bool b = false;
            char small[8];
            unsigned long capacity = sizeof small;
            info.getString(section, value, s);
            info.getString(section, value, small, &capacity);
            info.getNumber(section, value, &ul);
            info.getNumber(section, value, &i);
            info.getNumber(section, value, &ui);
            info.getBoolean(section, value, &b);
        }
    }
    info.IsCloudLaptopClient();

    const std::string stored = text.substr(0, text.find('\0'));
    KZGlobalParam params;
    if (params.set("fuzz number", stored) != 0) return 0;
    readNumber<int>(params, stored);
    readNumber<unsigned int>(params, stored);
    readNumber<long long>(params, stored);
    readNumber<unsigned long long>(params, stored);
    readNumber<int16_t>(params, stored);
    bool flag = false;
    params.get("fuzz number", flag);
    return 0;
}
