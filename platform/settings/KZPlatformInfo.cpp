#include "platform/settings/KZPlatformInfo.h"

#include "platform/password/KZPassword.h"
#include "platform/settings/KZPI_Focus.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>

namespace {

std::mutex g_fileMutex;
std::optional<std::string> g_fileOverride;
// One rewrite of the file at a time, so that none undoes another's change.
std::mutex g_rewriteMutex;

std::string trimmed(const std::string& text) {
    const char* spaces = " \t\r\n";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

// The value of `name` in section `key`, comparing both without case, as the
// registry does.
std::optional<std::string> lookUp(const char* key, const char* name) {
    if (!key || !name) return std::nullopt;
    std::ifstream file(KZPlatformInfo::settingsFile());
    std::string line;
    bool inSection = false;
    while (std::getline(file, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            inSection = strcasecmp(trimmed(line.substr(1, line.size() - 2)).c_str(), key) == 0;
            continue;
        }
        const auto equals = line.find('=');
        if (!inSection || equals == std::string::npos) continue;
        if (strcasecmp(trimmed(line.substr(0, equals)).c_str(), name) == 0) return trimmed(line.substr(equals + 1));
    }
    return std::nullopt;
}

std::optional<unsigned long> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    unsigned long number = 0;
    if (text[0] == '-') {
        number = static_cast<unsigned long>(std::strtol(text.c_str(), &end, 0));
    } else {
        number = std::strtoul(text.c_str(), &end, 0);
    }
    if (errno != 0 || *end != '\0') return std::nullopt;
    return number;
}

template <class T>
int readLow32(const KZPlatformInfo& info, const char* key, const char* name, T* value) {
    unsigned long number = 0;
    const int found = info.getNumber(key, name, &number);
    if (found) *value = static_cast<T>(static_cast<uint32_t>(number));
    return found;
}

}  // namespace

KZPlatformInfo::KZPlatformInfo() : m_focus(KZPI_Focus::getFocus()) {}

int KZPlatformInfo::setFocus(const char* focus) {
    if (!focus || !*focus) return 0;
    m_focus = focus;
    return 1;
}

int KZPlatformInfo::getNumber(const char* key, const char* name, unsigned long* value) const {
    const auto text = lookUp(key, name);
    const auto number = text ? parseNumber(*text) : std::nullopt;
    if (!number) return 0;
    *value = *number;
    return 1;
}

int KZPlatformInfo::getNumber(const char* key, const char* name, int* value) const {
    return readLow32(*this, key, name, value);
}

int KZPlatformInfo::getNumber(const char* key, const char* name, unsigned int* value) const {
    return readLow32(*this, key, name, value);
}

int KZPlatformInfo::getRegInt(const char* key, const char* name, int* value) const {
    if (key && key[0] == '~') ++key;
    return getNumber(key, name, value) ? 1 : 0;
}

int KZPlatformInfo::getPasswordAsV3(const char* key, const char* name, std::string& value) const {
    std::string stored;
    if (!getString(key, name, stored)) return 0;
    KZPassword password;
    if (!password.putEncPwd(stored.c_str())) return 0;
    char sealed[KZPassword::kMaxShortForm + 1];
    unsigned long capacity = sizeof sealed;
    if (!password.getEncPwd(sealed, &capacity, KZPassword::kV5)) return 0;
    value.assign(sealed, capacity);
    return 1;
}

int KZPlatformInfo::getString(const char* key, const char* name, std::string& value) const {
    auto text = lookUp(key, name);
    if (!text) return 0;
    value = std::move(*text);
    return 1;
}

int KZPlatformInfo::getString(const char* key, const char* name, char* value, unsigned long* capacity) const {
    const auto text = lookUp(key, name);
    if (!text || !value || !capacity || text->size() + 1 > *capacity) return 0;
    std::memcpy(value, text->c_str(), text->size() + 1);
    *capacity = text->size();
    return 1;
}

int KZPlatformInfo::getBoolean(const char* key, const char* name, bool* value) const {
    const auto text = lookUp(key, name);
    if (!text) return 0;
    for (const char* yes : {"1", "true", "yes", "on"}) {
        if (strcasecmp(text->c_str(), yes) == 0) {
            *value = true;
            return 1;
        }
    }
    for (const char* no : {"0", "false", "no", "off"}) {
        if (strcasecmp(text->c_str(), no) == 0) {
            *value = false;
            return 1;
        }
    }
    return 0;
}

namespace {

// Writes `text` to a file of mode 0600, whatever the umask: the settings hold
// stored passwords. False, with errno set, when it cannot be written whole.
bool writePrivately(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool written = ::fchmod(fd, 0600) == 0;
    for (size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    return ::close(fd) == 0 && written;
}

// Rewrites the settings file with `name` of section `key` set to `value` (added
// when missing) or, without a value, removed: beside itself, then renamed into
// place. 0, else errno's code; `found` tells whether the entry was there.
int rewriteEntry(const char* key, const char* name, const std::optional<std::string>& value, bool& found) {
    std::lock_guard<std::mutex> rewriting(g_rewriteMutex);
    const std::string path = KZPlatformInfo::settingsFile();
    std::ifstream in(path);
    std::string line, out;
    bool inSection = false, sectionSeen = false, written = false;
    found = false;
    const std::string entry = value ? std::string(name) + " = " + *value + "\n" : std::string();
    while (std::getline(in, line)) {
        const std::string text = trimmed(line);
        if (!text.empty() && text.front() == '[' && text.back() == ']') {
            if (inSection && !written) {
                out += entry;
                written = true;
            }
            inSection = strcasecmp(trimmed(text.substr(1, text.size() - 2)).c_str(), key) == 0;
            sectionSeen = sectionSeen || inSection;
        } else if (inSection && !written && text.find('=') != std::string::npos &&
                   strcasecmp(trimmed(text.substr(0, text.find('='))).c_str(), name) == 0) {
            out += entry;
            written = found = true;
            continue;
        }
        out += line + "\n";
    }
    if (!written && value) out += (sectionSeen ? "" : std::string("[") + key + "]\n") + entry;
    const std::string staged = path + ".new";
    if (!writePrivately(staged, out) || std::rename(staged.c_str(), path.c_str()) != 0) {
        const int code = errno ? errno : EIO;
        std::remove(staged.c_str());
        return code;
    }
    return 0;
}

}  // namespace

int KZPlatformInfo::setString(const char* key, const char* name, const std::string& value) const {
    bool found = false;
    return rewriteEntry(key, name, value, found);
}

bool KZPlatformInfo::deleteField(const char* key, const char* name) const {
    if (!lookUp(key, name)) return false;
    bool found = false;
    return rewriteEntry(key, name, std::nullopt, found) == 0 && found;
}

bool KZPlatformInfo::IsCloudLaptopClient() const {
    unsigned long flag = 0;
    return getNumber("Base", "nCloudLaptopClient", &flag) && flag != 0;
}

int KZPlatformInfo::getKZPlatformType() const {
    int type = 0;
    getNumber("Base", "nPlatformType", &type);
    return type;
}

int KZPlatformInfo::getRarazizerClientName(char* name, unsigned long size) const {
    std::string value;
    if (!name || size == 0 || !getString("Base", "sClientName", value) || value.empty()) return 0;
    std::snprintf(name, size, "%s", value.c_str());
    return 1;
}

int KZPlatformInfo::getRarazizerHostName(char* name, unsigned long size) const {
    std::string value;
    if (!name || size == 0 || !getString("Base", "sHostName", value) || value.empty()) return 0;
    std::snprintf(name, size, "%s", value.c_str());
    return 1;
}

int KZPlatformInfo::machineNameInto(char* name, unsigned long size) const {
    const std::string machine = getPhysicalMachine();
    if (!name || size == 0 || machine.empty()) return 0;
    std::snprintf(name, size, "%s", machine.c_str());
    return 1;
}

int KZPlatformInfo::findRarazizerHostName(char* name, unsigned long size) const {
    return getRarazizerHostName(name, size) ? 1 : machineNameInto(name, size);
}

int KZPlatformInfo::findRarazizerClientName(char* name, unsigned long size) const {
    return getRarazizerClientName(name, size) ? 1 : machineNameInto(name, size);
}

int KZPlatformInfo::findRarazizerGUID(std::string& guid) const {
    std::string value;
    if (!getString("Base", "sCSGUID", value) || value.empty()) return 0;
    guid = value;
    return 1;
}

std::string KZPlatformInfo::getPhysicalMachine() const {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) return std::string();
    return host;
}

std::string KZPlatformInfo::getLocalMachineName() const {
    if (getKZPlatformType() & 1) {
        char name[256] = {};
        if (getRarazizerClientName(name, sizeof name)) return name;
    }
    return getPhysicalMachine().substr(0, 255);
}

std::string KZPlatformInfo::settingsFile() {
    std::lock_guard<std::mutex> lock(g_fileMutex);
    if (g_fileOverride) return *g_fileOverride;
    const char* env = std::getenv("KZ_PLATFORM_INFO");
    return env && *env ? env : "var/platform.ini";
}

void KZPlatformInfo::setSettingsFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_fileMutex);
    g_fileOverride = path;
}
