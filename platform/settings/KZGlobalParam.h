#pragma once
// The Halvorn's global parameters: named values kept as text in the table
// QZGlobalParam of the server database. A parameter that is not stored
// answers KZGP_NOT_FOUND and leaves the caller's value as it was, so the
// caller keeps its default. Names compare without regard to letter case.
// Each call stands by itself on the given transaction (a DBtran*, or none).

#include <limits>
#include <string>
#include <type_traits>

constexpr int KZGP_NOT_FOUND = 0x80001;
// The stored text is not a value of the type asked for.
constexpr int KZGP_BAD_VALUE = 0x80002;

#define KZGP_NAME(constant, name) inline constexpr const char constant[] = name;
#include "platform/settings/KZGlobalParam.def"

class KZGlobalParam {
    template <class T>
    using IsInteger = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int>;

public:
    int get(const std::string& name, std::string& value, void* tran = nullptr);
    // "1", "0", "true" or "false" in any letter case, or any number.
    int get(const std::string& name, bool& value, void* tran = nullptr);
    // A decimal number that fits the type.
    template <class T, IsInteger<T> = 0>
    int get(const std::string& name, T& value, void* tran = nullptr) {
        std::string text;
        if (int rc = get(name, text, tran)) return rc;
        if constexpr (std::is_signed_v<T>) {
            long long number;
            if (!parseSigned(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), number))
                return badValue(name);
            value = static_cast<T>(number);
        } else {
            unsigned long long number;
            if (!parseUnsigned(text, std::numeric_limits<T>::max(), number)) return badValue(name);
            value = static_cast<T>(number);
        }
        return 0;
    }
    // The text of a parameter, by name.
    int getProperty(const std::string& name, std::string& value, void* tran = nullptr) {
        return get(name, value, tran);
    }

    int set(const std::string& name, const std::string& value, void* tran = nullptr);
    int set(const std::string& name, const char* value, void* tran = nullptr) {
        return set(name, std::string(value), tran);
    }
    // Stored as "1" or "0".
    int set(const std::string& name, bool value, void* tran = nullptr) {
        return set(name, std::string(value ? "1" : "0"), tran);
    }
    template <class T, IsInteger<T> = 0>
    int set(const std::string& name, T value, void* tran = nullptr) {
        return set(name, std::to_string(value), tran);
    }

#define KZGP_SETTING(getter, setter, name, Type)                                     \
    int getter(Type& value, void* tran = nullptr) { return get(name, value, tran); } \
    int setter(const Type& value, void* tran = nullptr) { return set(name, value, tran); }
#define KZGP_RECORD_SETTING(getter, setter, name, Type)                                                               \
    int getter(Type& value, bool record, void* tran = nullptr) { return get(recordName(name, record), value, tran); } \
    int setter(const Type& value, bool record, void* tran = nullptr) {                                                \
        return set(recordName(name, record), value, tran);                                                            \
    }
#define KZGP_KEYED_SETTING(getter, setter, name, Type)                                                               \
    int getter(const int& key, Type& value, void* tran = nullptr) { return get(keyedName(name, key), value, tran); } \
    int setter(const int& key, const Type& value, void* tran = nullptr) {                                            \
        return set(keyedName(name, key), value, tran);                                                               \
    }
#define KZGP_SECRET_SETTING(getter, setter, name)                                             \
    int getter(std::string& stored, void* tran = nullptr) { return get(name, stored, tran); } \
    int setter(const std::string& stored, void* tran = nullptr) { return setSecret(name, stored, tran); }
#define KZGP_RECORD_SECRET_SETTING(getter, setter, name)                       \
    int getter(std::string& stored, bool record, void* tran = nullptr) {       \
        return get(recordName(name, record), stored, tran);                    \
    }                                                                          \
    int setter(const std::string& stored, bool record, void* tran = nullptr) { \
        return setSecret(recordName(name, record), stored, tran);              \
    }
#define KZGP_SERVER_SETTING(getter, setter, name)                                                                \
    int getter(std::string& host, int& port, void* tran = nullptr) { return getServer(name, host, port, tran); } \
    int setter(const std::string& host, const int& port, void* tran = nullptr) {                                 \
        return setServer(name, host, port, tran);                                                                \
    }
#include "platform/settings/KZGlobalParam.def"

    // Whether `path` may be the folder of the DR dumps: kERPathValid, or a
    // reason of 2 or more why not (a relative path, a root, the installation
    // folder or one inside it, the database's folder or one inside it, a
    // share without a local mount). A share is checked at its local folder
    // (KZPI_Base::getLocalFolder).
    enum ERPathCheck {
        kERPathValid = 0,
        kERPathRelative = 2,
        kERPathRoot,
        kERPathInstallation,
        kERPathDatabase,
        kERPathShare
    };
    static int isERPathValid(const std::string& path);

    // The three index pruning properties, in their order; a property never
    // stored reads 0. The setter stores the three together.
    int getIndexPruningProperties(int& first, int& second, int& third, void* tran = nullptr);
    int setIndexPruningProperties(int first, int second, int third, void* tran = nullptr);

    // Whether `name` is a password kept in its stored form by its own setter
    // (a KZGP_SECRET_SETTING or KZGP_RECORD_SECRET_SETTING parameter, letter
    // case aside).
    static bool isSecret(const std::string& name);

private:
    // Stores a password given in its stored form (or empty); refuses clear text.
    int setSecret(const std::string& name, const std::string& stored, void* tran);
    // A host and its port ("name" and "name.Port"): KZGP_NOT_FOUND when
    // neither is stored, a missing one leaving its value as it was.
    int getServer(const char* name, std::string& host, int& port, void* tran);
    // The two in one transaction (the caller's, or one of its own).
    int setServer(const char* name, const std::string& host, int port, void* tran);
    static std::string portName(const char* name) { return std::string(name) + ".Port"; }
    static bool parseSigned(const std::string& text, long long min, long long max, long long& number);
    static bool parseUnsigned(const std::string& text, unsigned long long max, unsigned long long& number);
    static int badValue(const std::string& name);
    static std::string recordName(const char* name, bool record) { return std::string(name) + (record ? ".1" : ".0"); }
    static std::string keyedName(const char* name, int key) { return std::string(name) + "." + std::to_string(key); }
};
