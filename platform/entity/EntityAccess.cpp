#include "platform/entity/EntityAccess.h"

#include "platform/base/Base64.h"
#include "platform/base/FXString.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

#include <strings.h>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace EntityAccess {

bool parse(const std::string& text, std::string& out) {
    out = text;
    return true;
}

bool parse(const std::string& text, std::wstring& out) {
    out = FXString::ToWString(text);
    return true;
}

std::string format(const std::wstring& value) { return FXString::ToString(value); }

bool parse(const std::string& text, KzcBucket& out) {
    std::string bytes;
    if (!base64Decode(text, bytes)) return false;
    out = KzcBucket(std::move(bytes));
    return true;
}

std::string format(const KzcBucket& value) { return base64Encode(value.bytes()); }

bool parse(const std::string& text, bool& out) {
    if (text == "1" || strcasecmp(text.c_str(), "true") == 0) {
        out = true;
    } else if (text == "0" || text.empty() || strcasecmp(text.c_str(), "false") == 0) {
        out = false;
    } else {
        long long number;
        if (!parse(text, number)) return false;
        out = number != 0;
    }
    return true;
}

bool parse(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = value;
    return true;
}

bool parse(const std::string& text, unsigned long long& out) {
    if (text.empty() || text[0] == '-') return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = value;
    return true;
}

const ApplProperty* findAfterLookup(const ApplProperties& cache, EntityState& state, std::string_view attribute,
                                    const Loader& load, int& status) {
    state.lookedUp = true;
    status = load();
    if (status != kEntityOk) return nullptr;
    const ApplProperty* found = cache.findInPropCache(attribute);
    status = found ? kEntityOk : kEntityNotFound;
    return found;
}

namespace {

std::string keyedName(std::string_view attribute, std::string_view key) {
    std::string name(attribute.size() + 1 + key.size(), ':');
    attribute.copy(name.data(), attribute.size());
    key.copy(name.data() + attribute.size() + 1, key.size());
    return name;
}

}  // namespace

std::string keyed(const std::string& attribute, const std::string& key) { return keyedName(attribute, key); }

std::string keyed(const std::string& attribute, unsigned long key) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, key).ptr;
    return keyedName(attribute, std::string_view(digits, static_cast<size_t>(end - digits)));
}

int readPassword(const ApplProperties& cache, EntityState& state, std::string_view attribute, std::string& out,
                 bool storedForm, const Loader& load) {
    int status = kEntityOk;
    const ApplProperty* found = find(cache, state, attribute, load, status);
    if (!found) {
        if (status != kEntityNotFound || !state.found) return status;
        out.clear();
        return kEntityOk;
    }
    const std::string& stored = found->getStringValue();
    if (storedForm || stored.empty()) {
        out = stored;
        return kEntityOk;
    }
    std::vector<char> buffer(stored.size() + 16, '\0');
    unsigned long capacity = buffer.size();
    const bool opened = KZPassword().decrypt(stored.c_str(), buffer.data(), &capacity) != 0;
    if (opened) out.assign(buffer.data(), capacity);
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return opened ? kEntityOk : kEntityBadValue;
}

int putPassword(ApplProperties& entity, const std::string& attribute, const std::string& plain, void* tran) {
    std::string stored;
    if (!plain.empty()) {
        std::vector<char> buffer(plain.size() * 2 + 256, '\0');
        unsigned long capacity = buffer.size();
        const bool sealed =
            KZPassword().encryptStrong(plain.c_str(), buffer.data(), &capacity) != 0 ||
            (capacity = buffer.size(), KZPassword().encrypt(plain.c_str(), buffer.data(), &capacity) != 0);
        if (!sealed) return kEntityBadValue;
        stored.assign(buffer.data(), capacity);
    }
    return entity.setProperties(single(attribute, stored), tran);
}

int unavailable(std::string& error, const char* operation) {
    error = std::string(operation) + " is not available in this entity library";
    EvDebug::DebugLvl("EntityLibrary", 3, "%s", error.c_str());
    return kEntityNotAvailable;
}

int unavailable(EntityState& state, const char* operation) { return unavailable(state.lastError, operation); }

int readLines(const ApplProperties& cache, EntityState& state, std::string_view attribute,
              std::list<std::string>& lines, const Loader& load) {
    std::string text;
    const int status = read(cache, state, attribute, text, load);
    if (status != kEntityOk && status != kEntityNotFound) return status;
    lines.clear();
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (!line.empty()) lines.push_back(line);
    return kEntityOk;
}

std::string joinedLines(const std::list<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        if (!line.empty()) text += line + "\n";
    return text;
}

}  // namespace EntityAccess
