#pragma once
// The class registry: every message set, class, class key and defined field,
// generated from platform/msgdefs. Immutable and safe to read from any thread.

#include "platform/msg/FkField.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The values an integer field can hold; the decoder refuses any other.
// EntityId: 0 to 2^31 - 1, the ids that can name an entity (an id column
// holds a signed 32-bit number).
enum class FkIntRange : uint8_t { Int64, Int32, Uint32, EntityId };

// Whether `value` is one a field of `range` holds.
inline bool fkHolds(FkIntRange range, int64_t value) {
    switch (range) {
    case FkIntRange::Int32: return value >= INT32_MIN && value <= INT32_MAX;
    case FkIntRange::Uint32: return value >= 0 && value <= UINT32_MAX;
    case FkIntRange::EntityId: return value >= 0 && value <= INT32_MAX;
    default: return true;
    }
}

struct FkClassDef;

// One value of a field's annotation: a number or a text field of the
// annotation's class.
struct FkAnnotationValue {
    int pos;
    int num;
    FkFieldKind kind;
    int64_t number;
    const char* text;  // of text fields, else null
};

// An annotation of a field: a message of an annotation class (set 27) that
// the definitions attach to the field.
struct FkFieldAnnotation {
    uint32_t classKey;
    const FkAnnotationValue* values;
    int valueCount;
};

struct FkFieldDef {
    const char* name;     // the name handlers use
    const char* xmlName;  // the attribute or element name
    int pos;
    int num;
    uint32_t key;
    FkFieldKind kind;
    const FkClassDef* childClass;  // of messages and lists of messages, else null
    FkIntRange range;              // integers and lists of integers
    uint32_t xmlNameLength;
    const FkFieldAnnotation* annotations;  // null when the field carries none
    int annotationCount;
    // Texts: the width of the column the value goes to, with its terminator
    // (the decoder refuses a longer value); 0 for any length.
    uint32_t width;

    // The field's annotation of the class `classKey`; null when it carries none.
    const FkFieldAnnotation* annotation(uint32_t classKey) const {
        for (int k = 0; k < annotationCount; ++k)
            if (annotations[k].classKey == classKey) return &annotations[k];
        return nullptr;
    }
};

struct FkClassDef {
    const char* setName;
    const char* name;
    const char* tagName;     // "Set_Class"
    const char* scopedName;  // "Set::Class"
    int set;
    int cls;
    uint32_t key;
    const FkFieldDef* fields;  // in position order
    int fieldCount;

    const FkFieldDef* fieldByNumber(int num) const;
    const FkFieldDef* fieldByXmlName(std::string_view xmlName) const;
};

struct FkSetDef {
    const char* name;
    int number;
};

// What the generator emits.
struct FkCatalog {
    const FkSetDef* sets;
    size_t setCount;
    const FkClassDef* classes;  // ordered by (set, class)
    size_t classCount;
    const FkFieldDef* commonFields;  // fields every class carries unless it defines them itself
    size_t commonFieldCount;
};
const FkCatalog& fkCatalog();

// One value of an enumeration of the message sets: its enumeration's name, its name and number.
struct FkEnumValue {
    const char* enumeration;
    const char* name;
    long long number;
};
const FkEnumValue* fkEnumValues(size_t& count);

class FkMessageRegistry {
public:
    // Pairs found recently are answered here, without a call: messages of
    // one reply mostly repeat a few classes.
    static const FkClassDef* byPair(int set, int cls) {
        const FkClassDef* hit = s_recentPairs[recentSlot(set, cls)].load(std::memory_order_acquire);
        if (hit && hit->set == set && hit->cls == cls) return hit;
        return searchPair(set, cls);
    }
    static const FkClassDef* byKey(uint32_t key);
    // "Set_Class" or "Set::Class".
    static const FkClassDef* byTagName(std::string_view tagName);
    static const FkSetDef* setByNumber(int set);
    static const FkSetDef* setByName(std::string_view name);
    static const FkCatalog& catalog() { return fkCatalog(); }

    // The definition of field `num` of a class: its own, else a common one.
    static const FkFieldDef* field(const FkClassDef* cls, int num);
    static const FkFieldDef* fieldByXmlName(const FkClassDef* cls, std::string_view xmlName);
    // Whether a field the class carries has an XML name of the generic form
    // (f, then a digit): only then can a generic name stand for another field.
    static bool carriesGenericLikeName(const FkClassDef* cls);

    // A set's RegisterSubsystem() marks it; the decoder creates messages by
    // root name only for classes of registered sets.
    static void registerSet(int set);
    static bool isSetRegistered(int set);

    // Builds the look-up tables (otherwise built on first use).
    static void prepare();

    // Java's String.hashCode of an ASCII name: the basis of generated keys.
    static uint32_t javaStringHash(std::string_view name);

private:
    static constexpr size_t kRecentPairs = 256;
    static size_t recentSlot(int set, int cls) {
        return (static_cast<unsigned>(set) * 131u + static_cast<unsigned>(cls)) & (kRecentPairs - 1);
    }
    static const FkClassDef* searchPair(int set, int cls);
    static std::atomic<const FkClassDef*> s_recentPairs[kRecentPairs];
};

// Whether the decoder reads `value` back into the integer field `field`, and
// `text` into the text field `field` (as the writer writes it, each character
// XML cannot hold and each byte that is not UTF-8 as U+FFFD, within its
// width); a field without a definition takes any.
bool fkNumberReadsBack(const FkField& field, int64_t value);
bool fkTextReadsBack(const FkField& field, std::string_view text);
