#include "platform/msg/FkMessageRegistry.h"

#include "platform/msg/Utf8Check.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// Entries of the catalogue by a key, open-addressed in one small allocation:
// a slot holds 1 + the entry's number (0: empty), the key read back from the
// catalogue, so that the first use makes no allocation per class and touches
// few pages. Never changed once built; the first entry of a key keeps it.
template <class Key, class KeyOf>
class EntryTable {
public:
    EntryTable(size_t count, KeyOf keyOf) : m_keyOf(keyOf) {
        size_t size = 16;
        while (size < 2 * count) size *= 2;
        m_slots.resize(size);
        for (uint32_t entry = 0; entry < count; ++entry) {
            uint32_t& slot = m_slots[position(m_keyOf(entry))];
            if (!slot) slot = entry + 1;
        }
    }
    // The entry of `key`, -1 for none.
    long find(Key key) const { return static_cast<long>(m_slots[position(key)]) - 1; }

private:
    // The slot of `key`, or the empty one where it would go.
    size_t position(Key key) const {
        const size_t mask = m_slots.size() - 1;
        const size_t hash = std::hash<Key>{}(key);
        size_t at = hash & mask;
        while (m_slots[at] && !(m_keyOf(m_slots[at] - 1) == key)) at = (at + 1) & mask;
        return at;
    }
    KeyOf m_keyOf;
    std::vector<uint32_t> m_slots;
};

const FkClassDef& classAt(size_t i) { return fkCatalog().classes[i]; }

// The class key of class i.
uint32_t keyOf(uint32_t i) { return classAt(i).key; }
// Entry 2i is class i's tag name, 2i + 1 its scoped name.
std::string_view nameOf(uint32_t entry) {
    const FkClassDef& c = classAt(entry / 2);
    return entry % 2 ? c.scopedName : c.tagName;
}

struct Index {
    EntryTable<uint32_t, uint32_t (*)(uint32_t)> byKey{fkCatalog().classCount, keyOf};
    EntryTable<std::string_view, std::string_view (*)(uint32_t)> byName{fkCatalog().classCount * 2, nameOf};
};

const Index& index() {
    static const Index built;
    return built;
}

std::atomic<bool> gRegistered[256];

const FkFieldDef* findByNumber(const FkFieldDef* fields, size_t count, int num) {
    for (size_t i = 0; i < count; ++i) {
        if (fields[i].num == num) return &fields[i];
    }
    return nullptr;
}

const FkFieldDef* findByXmlName(const FkFieldDef* fields, size_t count, std::string_view xmlName) {
    for (size_t i = 0; i < count; ++i) {
        const char* name = fields[i].xmlName;
        size_t at = 0;  // names are short and mostly differ early: compared here
        while (at < xmlName.size() && name[at] == xmlName[at]) ++at;
        if (at == xmlName.size() && name[at] == '\0') return &fields[i];
    }
    return nullptr;
}
}  // namespace

const FkFieldDef* FkClassDef::fieldByNumber(int num) const { return findByNumber(fields, fieldCount, num); }

const FkFieldDef* FkClassDef::fieldByXmlName(std::string_view xmlName) const {
    return findByXmlName(fields, fieldCount, xmlName);
}

std::atomic<const FkClassDef*> FkMessageRegistry::s_recentPairs[kRecentPairs];

const FkClassDef* FkMessageRegistry::searchPair(int set, int cls) {
    const FkCatalog& cat = fkCatalog();
    const FkClassDef* end = cat.classes + cat.classCount;
    const FkClassDef* it = std::lower_bound(
        cat.classes, end, std::make_pair(set, cls),
        [](const FkClassDef& c, const std::pair<int, int>& pair) { return std::make_pair(c.set, c.cls) < pair; });
    if (it == end || it->set != set || it->cls != cls) return nullptr;
    s_recentPairs[recentSlot(set, cls)].store(it, std::memory_order_release);
    return it;
}

const FkClassDef* FkMessageRegistry::byKey(uint32_t key) {
    const long entry = index().byKey.find(key);
    return entry < 0 ? nullptr : &classAt(entry);
}

const FkClassDef* FkMessageRegistry::byTagName(std::string_view tagName) {
    const long entry = index().byName.find(tagName);
    return entry < 0 ? nullptr : &classAt(entry / 2);
}

const FkSetDef* FkMessageRegistry::setByNumber(int set) {
    const FkCatalog& cat = fkCatalog();
    for (size_t i = 0; i < cat.setCount; ++i) {
        if (cat.sets[i].number == set) return &cat.sets[i];
    }
    return nullptr;
}

const FkSetDef* FkMessageRegistry::setByName(std::string_view name) {
    const FkCatalog& cat = fkCatalog();
    for (size_t i = 0; i < cat.setCount; ++i) {
        if (name == cat.sets[i].name) return &cat.sets[i];
    }
    return nullptr;
}

const FkFieldDef* FkMessageRegistry::field(const FkClassDef* cls, int num) {
    if (cls) {
        if (const FkFieldDef* own = cls->fieldByNumber(num)) return own;
    }
    const FkCatalog& cat = fkCatalog();
    return findByNumber(cat.commonFields, cat.commonFieldCount, num);
}

namespace {

const FkFieldDef* definitionOf(const FkField& field) {
    return FkMessageRegistry::field(FkMessageRegistry::byKey(field.classKey), field.num);
}

}  // namespace

bool fkNumberReadsBack(const FkField& field, int64_t value) {
    const FkFieldDef* def = definitionOf(field);
    return !def || fkHolds(def->range, value);
}

bool fkTextReadsBack(const FkField& field, std::string_view text) {
    const FkFieldDef* def = definitionOf(field);
    return !def || def->width == 0 || xmlTextSizeAsRead(text) < def->width;
}

const FkFieldDef* FkMessageRegistry::fieldByXmlName(const FkClassDef* cls, std::string_view xmlName) {
    if (cls) {
        if (const FkFieldDef* own = cls->fieldByXmlName(xmlName)) return own;
    }
    const FkCatalog& cat = fkCatalog();
    const FkFieldDef* common = findByXmlName(cat.commonFields, cat.commonFieldCount, xmlName);
    // A class that defines the number itself does not carry the common field.
    return common && cls && cls->fieldByNumber(common->num) ? nullptr : common;
}

bool FkMessageRegistry::carriesGenericLikeName(const FkClassDef* cls) {
    // Asked only for a field without a definition: read from the fields then, not for every class at first use.
    const auto looksGeneric = [](const FkFieldDef& f) {
        return f.xmlName[0] == 'f' && static_cast<unsigned char>(f.xmlName[1] - '0') <= 9;
    };
    const FkCatalog& cat = fkCatalog();
    return std::any_of(cat.commonFields, cat.commonFields + cat.commonFieldCount, looksGeneric) ||
           (cls && std::any_of(cls->fields, cls->fields + cls->fieldCount, looksGeneric));
}

void FkMessageRegistry::registerSet(int set) {
    if (set >= 0 && set < 256) gRegistered[set] = true;
}

bool FkMessageRegistry::isSetRegistered(int set) { return set >= 0 && set < 256 && gRegistered[set]; }

void FkMessageRegistry::prepare() { index(); }

uint32_t FkMessageRegistry::javaStringHash(std::string_view name) {
    uint32_t h = 0;
    for (unsigned char c : name) h = 31 * h + c;
    return h;
}
