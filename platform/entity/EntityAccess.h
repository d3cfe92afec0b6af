#pragma once
// The typed accessors of the entity classes, over the entity's property cache.
// A read that finds nothing answers kEntityNotFound and leaves the output as
// it was; a setter stages the value in the cache for the next update.

#include "platform/crypto/KzcBucket.h"
#include "platform/entity/ApplProperties.h"
#include "platform/entity/EntityState.h"
#include "platform/entity/EntityStatus.h"

#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace EntityAccess {

// Parses a stored text into `out`; false (and `out` untouched) when it does not convert.
bool parse(const std::string& text, std::string& out);
// A wide text is stored as UTF-8.
bool parse(const std::string& text, std::wstring& out);
bool parse(const std::string& text, bool& out);
bool parse(const std::string& text, long long& out);
bool parse(const std::string& text, unsigned long long& out);
// A byte buffer is stored as its Base64 text.
bool parse(const std::string& text, KzcBucket& out);

template <class T>
bool parse(const std::string& text, T& out) {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "entity values are texts, flags or numbers");
    if constexpr (std::is_enum_v<T>) {
        long long wide;
        if (!parse(text, wide)) return false;
        out = static_cast<T>(wide);
    } else if constexpr (std::is_signed_v<T>) {
        long long wide;
        if (!parse(text, wide)) return false;
        out = static_cast<T>(wide);
    } else {
        unsigned long long wide;
        if (!parse(text, wide)) return false;
        out = static_cast<T>(wide);
    }
    return true;
}

inline std::string format(const std::string& value) { return value; }
std::string format(const std::wstring& value);
inline std::string format(bool value) { return value ? "1" : "0"; }
std::string format(const KzcBucket& value);
template <class T>
std::string format(T value) {
    if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<long long>(value));
    else
        return std::to_string(value);
}

template <class T>
constexpr int typeCode() {
    return std::is_same_v<T, std::string> || std::is_same_v<T, std::wstring> || std::is_same_v<T, KzcBucket>
               ? ApplProperty::kText
               : ApplProperty::kNumber;
}

// The attribute name of a value kept per key ("name:key").
std::string keyed(const std::string& attribute, const std::string& key);
std::string keyed(const std::string& attribute, unsigned long key);

// Looks an entity up, for a read of a value that is not cached yet. One type for
// every entity class, so that the reads are not instantiated once per accessor.
class Loader {
public:
    template <class Entity>
    Loader(Entity& entity, void* tran)
        : m_entity(&entity),
          m_tran(tran),
          m_lookup([](void* e, void* t) { return static_cast<Entity*>(e)->lookup(t); }) {}
    int operator()() const { return m_lookup(m_entity, m_tran); }

private:
    void* m_entity;
    void* m_tran;
    int (*m_lookup)(void*, void*);
};

// The entry of `attribute` once the entity is looked up through `load`.
const ApplProperty* findAfterLookup(const ApplProperties& cache, EntityState& state, std::string_view attribute,
                                    const Loader& load, int& status);

// The cached entry of `attribute`; an entity that was not looked up yet is
// looked up first through `load`. Null with `status` set when there is none.
inline const ApplProperty* find(const ApplProperties& cache, EntityState& state, std::string_view attribute,
                                const Loader& load, int& status) {
    const ApplProperty* found = cache.findInPropCache(attribute);
    if (!found && !state.found && !state.lookedUp) return findAfterLookup(cache, state, attribute, load, status);
    status = found ? kEntityOk : kEntityNotFound;
    return found;
}

template <class T>
int read(const ApplProperties& cache, EntityState& state, std::string_view attribute, T& out, const Loader& load) {
    int status = kEntityOk;
    const ApplProperty* found = find(cache, state, attribute, load, status);
    if (!found) return status;
    return parse(found->getStringValue(), out) ? kEntityOk : kEntityBadValue;
}

// The lines of a text property, empty ones left out; none when it is not stored.
int readLines(const ApplProperties& cache, EntityState& state, std::string_view attribute,
              std::list<std::string>& lines, const Loader& load);
// The text that readLines reads back as `lines`.
std::string joinedLines(const std::list<std::string>& lines);

// The values of a list kept a line each; kEntityBadValue, `values` untouched,
// when a line does not convert.
template <class T>
int readList(const ApplProperties& cache, EntityState& state, std::string_view attribute, std::list<T>& values,
             const Loader& load) {
    std::list<std::string> lines;
    if (int rc = readLines(cache, state, attribute, lines, load)) return rc;
    std::list<T> read;
    for (const std::string& line : lines)
        if (!parse(line, read.emplace_back())) return kEntityBadValue;
    values = std::move(read);
    return kEntityOk;
}

// The text that readList reads back as `values`.
template <class T>
std::string joinedList(const std::list<T>& values) {
    std::string text;
    for (const T& value : values) text += format(value) + "\n";
    return text;
}

// Makes the getters answer as of `unixTime` from the property history (0:
// the current properties): the cache is dropped and read again.
inline int setReferenceTime(ApplProperties& cache, EntityState& state, long long unixTime) {
    if (unixTime == state.refTime) return kEntityOk;
    state.refTime = unixTime;
    cache = ApplProperties();
    state.found = state.lookedUp = state.identityRead = false;
    return kEntityOk;
}

template <class T>
int readOr(const ApplProperties& cache, EntityState& state, std::string_view attribute, T& out, const T& fallback,
           const Loader& load) {
    int status = read(cache, state, attribute, out, load);
    // The default stands in for a value the entity does not have, never for an entity that is not there.
    if (status == kEntityNotFound && state.found) {
        out = fallback;
        return kEntityOk;
    }
    return status;
}

template <class T>
int stage(ApplProperties& cache, EntityState& state, const std::string& attribute, const T& value) {
    cache.updatePropCache(ApplProperty(attribute, typeCode<T>(), format(value), 0));
    state.staged.insert(attribute);
    return kEntityOk;
}

inline int stageBit(EntityState& state, int mask, bool on) {
    (on ? state.statusSet : state.statusCleared) |= mask;
    (on ? state.statusCleared : state.statusSet) &= ~mask;
    return kEntityOk;
}

// A list of one property, for the setters that write at once.
template <class T>
PropertiesList single(const std::string& attribute, const T& value) {
    PropertiesList list;
    list.add(ApplProperty(attribute, typeCode<T>(), format(value), 0));
    return list;
}

// A password property kept in its stored form: `out` gets the plain text, or
// the stored form when `storedForm` is true; a stored form that does not
// decrypt answers kEntityBadValue. None stored reads as the empty password.
int readPassword(const ApplProperties& cache, EntityState& state, std::string_view attribute, std::string& out,
                 bool storedForm, const Loader& load);
// Writes the stored form of `plain` at once (the empty password stays empty).
int putPassword(ApplProperties& entity, const std::string& attribute, const std::string& plain, void* tran);

// Records in `error` that `operation` is not offered and answers kEntityNotAvailable.
int unavailable(std::string& error, const char* operation);
int unavailable(EntityState& state, const char* operation);

}  // namespace EntityAccess
