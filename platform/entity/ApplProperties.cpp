/*
 * Caches an entity's properties in a list that keeps their order and, above eight entries, finds
 * them through a hash index whose keys are views of the names held in that list. Lookups go
 * through entryOf, which first tests a 64-bit summary of the cached names and then uses the index
 * or a scan. Each change to the list therefore has to keep the index, the summary and m_duplicates
 * in step, and reindex rebuilds all three. The public reads call the virtual cacheStored first,
 * and single-property writes go through the virtual list forms, so an owning class can add its
 * store.
 */
#include "platform/entity/ApplProperties.h"

#include "platform/entity/EntityStatus.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Folds ASCII letters only and ignores the locale, so bytes of multi-byte characters compare
// exactly.
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Must agree with NameEqual, since names that compare equal have to hash alike or the index misses
// them. The reverse may fail: '@' (0x40) and '`' (0x60) hash alike here and only the comparison
// separates them.
size_t ApplProperties::NameHash::operator()(std::string_view name) const {
    if (caseSensitive) return std::hash<std::string_view>()(name);
    // A word at a time, every byte with its 0x20 bit set: names that differ
    // only in the case of ASCII letters hash alike (so may a few others,
    // which the equality tells apart).
    constexpr uint64_t kCaseBits = 0x2020202020202020ull;
    constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
    uint64_t hash = name.size() * kMultiplier;
    const auto mix = [&](uint64_t word) {
        hash = (hash ^ (word | kCaseBits)) * kMultiplier;
        hash ^= hash >> 32;
    };
    size_t at = 0;
    for (uint64_t word; at + sizeof word <= name.size(); at += sizeof word) {
        // Copied with memcpy because the name's bytes need not be aligned for a 64-bit read.
        std::memcpy(&word, name.data() + at, sizeof word);
        mix(word);
    }
    if (at < name.size()) {
        // Starts at zero so the bytes past the end of the name are the same on each call. An
        // 11-byte name is mixed as one word of 8 bytes and then a rest of 3.
        uint64_t rest = 0;
        std::memcpy(&rest, name.data() + at, name.size() - at);
        mix(rest);
    }
    return static_cast<size_t>(hash);
}

bool ApplProperties::NameEqual::operator()(std::string_view a, std::string_view b) const {
    if (caseSensitive) return a == b;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i])) return false;
    return true;
}

ApplProperties::ApplProperties() : m_index(0, NameHash{}, NameEqual{}) {}

ApplProperties::ApplProperties(const ApplProperties& other)
    : m_cache(other.m_cache), m_index(0, NameHash{}, NameEqual{}), m_caseSensitive(other.m_caseSensitive) {
    // The index cannot be copied along: its iterators and name views would point into the other
    // object's list.
    reindex();
}

ApplProperties::~ApplProperties() = default;

ApplProperties& ApplProperties::operator=(const ApplProperties& other) {
    if (this == &other) return *this;
    m_cache = other.m_cache;
    m_caseSensitive = other.m_caseSensitive;
    reindex();
    return *this;
}

void ApplProperties::reindex() {
    m_nameBits = 0;
    // Done before the early return below, because scanned caches rely on these bits too.
    for (const ApplProperty& entry : m_cache) m_nameBits |= nameBit(entry.getName());
    // A new map is built because a map's hash and equality are fixed at construction, and the case
    // rule may have changed.
    m_index = Index(0, NameHash{m_caseSensitive}, NameEqual{m_caseSensitive});
    m_duplicates = false;
    if (!indexed()) return;
    m_index.reserve(m_cache.size());
    // Runs front to back, and emplace keeps the key already there, so the first entry of a name
    // wins; a refused insert is what reveals a duplicate.
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it)
        if (!m_index.emplace(it->getName(), it).second) m_duplicates = true;
}

void ApplProperties::append(ApplProperty property) {
    m_cache.push_back(std::move(property));
    auto added = std::prev(m_cache.end());
    m_nameBits |= nameBit(added->getName());
    // The ninth entry is the first to need an index, so all nine are indexed at once; later ones
    // are added singly.
    if (m_cache.size() == kScannedEntries + 1)
        reindex();
    else if (indexed() && !m_index.emplace(added->getName(), added).second)
        m_duplicates = true;
}

// Stored keys were hashed under the old rule, so the index is rebuilt. "Name" and "name" stop
// being duplicates here, and each is then found by its own spelling.
void ApplProperties::setPropsCaseSensitive() {
    if (m_caseSensitive) return;
    m_caseSensitive = true;
    reindex();
}

ApplProperties::Entries::const_iterator ApplProperties::entryOf(std::string_view name) const {
    // For "abc" the bit is (3 * 7 + 99) % 64 = 56. The last letter is folded under either case
    // rule, so a clear bit proves absence, while a set bit proves nothing and the search goes on.
    if (!(m_nameBits & nameBit(name))) return m_cache.end();
    if (indexed()) {
        auto found = m_index.find(name);
        return found == m_index.end() ? m_cache.end() : Entries::const_iterator(found->second);
    }
    const NameEqual same{m_caseSensitive};
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it)
        if (it->getName().size() == name.size() && same(it->getName(), name)) return it;
    return m_cache.end();
}

ApplProperties::Entries::iterator ApplProperties::entryOf(std::string_view name) {
    // The const iterator made mutable: an erase of the empty range at it.
    const Entries::const_iterator found = std::as_const(*this).entryOf(name);
    return m_cache.erase(found, found);
}

// The pointer refers into the list, whose nodes do not move: it outlives changes to other entries
// but not the removal of its own.
const ApplProperty* ApplProperties::findEntry(std::string_view name) const {
    auto found = entryOf(name);
    return found == m_cache.end() ? nullptr : &*found;
}

void ApplProperties::addToPropCache(const std::string& name, int type, const std::string& value, int attribute) {
    append(ApplProperty(name, type, value, attribute));
}

int ApplProperties::delFromPropCache(const ApplProperty& property) { return delFromPropCache(property.getName()); }

// Removes the first entry of the name only; a later duplicate then becomes the one that lookups
// find.
int ApplProperties::delFromPropCache(const std::string& name) {
    const Entries::iterator entry = entryOf(name);
    if (entry == m_cache.end()) return kEntityNotFound;
    if (indexed()) {
        // The key is a view of this entry's name, so it has to leave the index before the entry is
        // erased.
        m_index.erase(entry->getName());
        // A later entry of the same name is found once the first goes.
        if (m_duplicates)
            for (auto later = std::next(entry); later != m_cache.end(); ++later)
                if (m_index.key_eq()(later->getName(), entry->getName())) {
                    m_index.emplace(later->getName(), later);
                    break;
                }
    }
    // The name's bit stays set until the next reindex, which can cost a needless search but hides
    // no entry.
    m_cache.erase(entry);
    // A cache that holds few entries again scans them.
    if (m_cache.size() == kScannedEntries) reindex();
    return kEntityOk;
}

// An existing entry is overwritten in place and so keeps its position in the list.
int ApplProperties::updatePropCache(ApplProperty property) {
    const Entries::iterator entry = entryOf(property.getName());
    if (entry == m_cache.end()) {
        append(std::move(property));
        return kEntityOk;
    }
    // The entry's name may change case: its key is made again from it.
    if (indexed()) m_index.erase(entry->getName());
    *entry = std::move(property);
    // m_nameBits needs no update: the new name equals the old one up to case, so its length and
    // folded last letter give the same bit.
    if (indexed()) m_index.emplace(entry->getName(), entry);
    return kEntityOk;
}

// Reports success where initProperties reports kEntityNoStore, so a bare cache can still be read
// for entries added by hand.
int ApplProperties::cacheStored(void*) { return kEntityOk; }

int ApplProperties::isProperty(const std::string& name, bool& present, void* tran) {
    if (int status = cacheStored(tran)) return status;
    present = findInPropCache(name) != nullptr;
    return kEntityOk;
}

int ApplProperties::getProperties(PropertiesList& list, void* tran) {
    // Cleared before the status check, so a failure returns an empty list and not the caller's old
    // one.
    list.clear();
    if (int status = cacheStored(tran)) return status;
    for (const ApplProperty& property : m_cache) list.add(property);
    return kEntityOk;
}

int ApplProperties::getProperty(ApplProperty& property, void* tran) {
    if (int status = cacheStored(tran)) return status;
    const ApplProperty* found = findInPropCache(property.getName());
    if (!found) return kEntityNotFound;
    // The name is replaced as well, so the caller gets the cached spelling.
    property = *found;
    return kEntityOk;
}

std::string ApplProperties::getProperty(const std::string& name, int& error, void* tran) {
    if ((error = cacheStored(tran))) return std::string();
    const ApplProperty* found = findInPropCache(name);
    error = found ? kEntityOk : kEntityNotFound;
    // An empty result can be a stored empty value or a failure; only `error` tells them apart.
    return found ? found->getStringValue() : std::string();
}

int ApplProperties::setProperty(const ApplProperty& property, void* tran) {
    PropertiesList list;
    list.add(property);
    return setProperties(list, tran);
}

int ApplProperties::removeProperty(const ApplProperty& property, void* tran) {
    return removeProperty(property.getName(), tran);
}

int ApplProperties::removeProperty(const std::string& name, void* tran) {
    return removeProperties(std::list<std::string>{name}, tran);
}

// A bare cache has nothing to read its entries from.
int ApplProperties::initProperties(void*) { return kEntityNoStore; }

int ApplProperties::setProperties(const PropertiesList& list, void*) {
    // When a name occurs twice in `list`, the later value stays.
    for (const ApplProperty* property : list) updatePropCache(*property);
    return kEntityOk;
}

int ApplProperties::removeProperties(const PropertiesList& list, void*) {
    std::list<std::string> names;
    for (const ApplProperty* property : list) names.push_back(property->getName());
    // The qualified call bypasses overrides, so an owner's version that calls this one to update
    // the cache is not entered again.
    return ApplProperties::removeProperties(names, nullptr);
}

int ApplProperties::removeProperties(const std::list<std::string>& names, void*) {
    // The status is dropped on purpose of the result: removing a name that is not cached still
    // returns kEntityOk.
    for (const std::string& name : names) delFromPropCache(name);
    return kEntityOk;
}
