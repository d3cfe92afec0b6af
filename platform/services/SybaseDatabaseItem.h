#pragma once
// One backed-up Sybase database, the 216-byte record of item 14022: ten
// 64-bit values (the second the subclient, the third the database), one the
// catalogue keeps, the name and a second name of 63 characters each.

#include "platform/base/DatabaseContentRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

struct SybaseDatabaseItem : DatabaseContentRecord<216, 88> {
    static constexpr size_t kNameAt = 88, kSecondNameAt = 152, kNameRoom = 64;

    // Values 1 to 10 (1-based, as the XML form numbers them) and the catalogue's own.
    int64_t value(int n) const { return number(static_cast<size_t>(n - 1) * 8); }
    void setValue(int n, int64_t v) { write(static_cast<size_t>(n - 1) * 8, v); }
    int64_t catalogValue() const { return number(80); }
    void setCatalogValue(int64_t v) { write(80, v); }
    std::string name() const { return text(kNameAt, kNameRoom); }
    std::string secondName() const { return text(kSecondNameAt, kNameRoom); }
    // Both cut to 63 characters.
    void setName(const std::string& name) { setText(kNameAt, name); }
    void setSecondName(const std::string& name) { setText(kSecondNameAt, name); }

    static SybaseDatabaseItem fromItem(const char* data, size_t length) {
        SybaseDatabaseItem item;
        std::memcpy(item.bytes.data(), data, length < kSize ? length : kSize);
        return item;
    }

private:
    void write(size_t at, int64_t v) { std::memcpy(bytes.data() + at, &v, sizeof v); }
    void setText(size_t at, const std::string& value) {
        std::memset(bytes.data() + at, 0, kNameRoom);
        std::memcpy(bytes.data() + at, value.data(), value.size() < kNameRoom ? value.size() : kNameRoom - 1);
    }
};
