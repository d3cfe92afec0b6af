#include "platform/base/TimeZoneRecords.h"

#include <cstring>

namespace {

template <size_t N>
void copyName(char (&to)[N], const char* from, size_t room) {
    const size_t length = strnlen(from, room);
    std::memset(to, 0, N);
    std::memcpy(to, from, length < N ? length : N - 1);
}

}  // namespace

size_t TimeZoneItem::length() const { return 2 * sizeof(int32_t) + strnlen(text, sizeof text); }

void tzdTOtzi(const TimeZoneData* data, TimeZoneItem* item) {
    item->id = static_cast<int32_t>(data->id);
    item->offset = static_cast<int32_t>(data->offset);
    copyName(item->text, data->name, sizeof data->name);
}

void tziTOtzd(const TimeZoneItem* item, TimeZoneData* data) {
    data->id = item->id;
    data->offset = item->offset;
    copyName(data->name, item->text, sizeof item->text);
}
