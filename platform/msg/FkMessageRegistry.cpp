#include "platform/msg/FkMessageRegistry.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <vector>

namespace {

struct Index {
    std::unordered_map<uint32_t, const FkClassDef*> byKey;
    std::unordered_map<std::string_view, const FkClassDef*> byTagName;
    std::vector<bool> namesLikeGeneric;  // by class, in catalogue order

    bool commonLikeGeneric = false;

    static bool looksGeneric(const FkFieldDef& f) {
        return f.xmlName[0] == 'f' && static_cast<unsigned char>(f.xmlName[1] - '0') <= 9;
    }

    Index() {
        const FkCatalog& cat = fkCatalog();
        byKey.reserve(cat.classCount);
        byTagName.reserve(cat.classCount * 2);
        for (size_t i = 0; i < cat.classCount; ++i) {
            const FkClassDef* c = &cat.classes[i];
            byKey.emplace(c->key, c);
            byTagName.emplace(c->tagName, c);
            byTagName.emplace(c->scopedName, c);
            namesLikeGeneric.push_back(std::any_of(c->fields, c->fields + c->fieldCount, looksGeneric));
        }
        commonLikeGeneric = std::any_of(cat.commonFields, cat.commonFields + cat.commonFieldCount, looksGeneric);
    }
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
    const auto& map = index().byKey;
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

const FkClassDef* FkMessageRegistry::byTagName(std::string_view tagName) {
    const auto& map = index().byTagName;
    auto it = map.find(tagName);
    return it == map.end() ? nullptr : it->second;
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
    const Index& built = index();
    return built.commonLikeGeneric || (cls && built.namesLikeGeneric[cls - fkCatalog().classes]);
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
