#include "platform/services/StorageArrayRecords.h"

_NASArrayInfo::_NASArrayInfo() { Clear(); }

void _NASArrayInfo::Clear() {
    arrayName.clear();
    for (std::string& text : texts) text.clear();
    for (int32_t& value : ints) value = 0;
    text10.clear();
    int6 = 0;
    flag = false;
    text11.clear();
    int7 = 0;
    text12.clear();
    aliases.clear();
}
