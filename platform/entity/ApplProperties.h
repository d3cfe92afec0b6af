#pragma once
// The property cache of one entity. Entity classes hold it as a virtual base
// and replace the four persisting operations (initProperties, setProperties,
// both removeProperties), so a call on the cache reaches the owning entity.

#include "platform/entity/ApplProperty.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

class ApplProperties {
public:
    ApplProperties();
    ApplProperties(const ApplProperties& other);

    virtual int delFromPropCache(const ApplProperty& property);
    virtual int delFromPropCache(const std::string& name);
    // Replaces the entry of the same name, or adds one.
    virtual int updatePropCache(ApplProperty property);
    virtual ~ApplProperties();
    virtual ApplProperties& operator=(const ApplProperties& other);
    virtual int isProperty(const std::string& name, bool& present, void* tran = nullptr);
    virtual int getProperties(PropertiesList& list, void* tran = nullptr);
    // Fills `property` from the entry named like it; kEntityNotFound leaves it as it was.
    virtual int getProperty(ApplProperty& property, void* tran = nullptr);
    virtual int setProperty(const ApplProperty& property, void* tran = nullptr);
    virtual int removeProperty(const ApplProperty& property, void* tran = nullptr);
    // The value text of `name`; `error` receives the status.
    virtual std::string getProperty(const std::string& name, int& error, void* tran = nullptr);
    virtual int removeProperty(const std::string& name, void* tran = nullptr);
    virtual int initProperties(void* tran = nullptr);
    virtual int setProperties(const PropertiesList& list, void* tran = nullptr);
    virtual int removeProperties(const PropertiesList& list, void* tran = nullptr);
    virtual int removeProperties(const std::list<std::string>& names, void* tran = nullptr);

    // Adds an entry even when one of the name is cached; the earlier one is found first.
    void addToPropCache(const std::string& name, int type, const std::string& value, int attribute);
    void setPropsCaseSensitive();
    bool isPropsCaseSensitive() const { return m_caseSensitive; }

    // The cached entry named `name`, or null.
    const ApplProperty* findInPropCache(std::string_view name) const {
        return (m_nameBits & nameBit(name)) ? findEntry(name) : nullptr;
    }

protected:
    // Fills the cache from the store when its entity has read only its own
    // row so far (a status bit): the reads above list what a lookup cached.
    // A bare cache has no store.
    virtual int cacheStored(void* tran);

private:
    // Names compare as the server compares them (ASCII letters without
    // regard to case), or exactly once the cache is case-sensitive.
    struct NameHash {
        bool caseSensitive = false;
        size_t operator()(std::string_view name) const;
    };
    struct NameEqual {
        bool caseSensitive = false;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using Entries = std::list<ApplProperty>;
    // The first entry of each name, keyed by a view of that entry's name.
    using Index = std::unordered_map<std::string_view, Entries::iterator, NameHash, NameEqual>;
    // A few entries are told apart by their names sooner than a name is
    // hashed: a cache indexes its entries only when it holds more.
    static constexpr size_t kScannedEntries = 8;

    void append(ApplProperty property);
    void reindex();
    bool indexed() const { return m_cache.size() > kScannedEntries; }
    // The first entry named `name`, or the end.
    Entries::iterator entryOf(std::string_view name);
    Entries::const_iterator entryOf(std::string_view name) const;
    // A bit of each name's length and last letter: a name whose bit is not
    // set is not cached, and is known so without a look at the entries.
    static uint64_t nameBit(std::string_view name) {
        const unsigned char last = name.empty() ? 0 : static_cast<unsigned char>(name.back());
        const unsigned folded = last >= 'A' && last <= 'Z' ? last - 'A' + 'a' : last;
        return uint64_t{1} << ((name.size() * 7 + folded) % 64);
    }
    // The entry of a name whose bit is set, or null.
    const ApplProperty* findEntry(std::string_view name) const;

    Entries m_cache;
    Index m_index;
    uint64_t m_nameBits = 0;
    bool m_caseSensitive = false;
    bool m_duplicates = false;  // an indexed cache holds a name twice
};
