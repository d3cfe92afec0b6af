#include "platform/event/ArgumentInfo.h"

#include "platform/base/FXString.h"

#include <cstring>

namespace {

size_t widthOf(int typeCode) {
    switch (typeCode) {
    case ArgumentInfo::kUShort: return 2;
    case ArgumentInfo::kInt:
    case ArgumentInfo::kUInt: return 4;
    case ArgumentInfo::kLong:
    case ArgumentInfo::kULong: return 8;
    default: return 0;
    }
}

bool isSigned(int typeCode) { return typeCode == ArgumentInfo::kInt || typeCode == ArgumentInfo::kLong; }

}  // namespace

void ArgumentInfo::addArgument(const void* data, int typeCode) {
    EvArgument argument{typeCode, {}};
    if (typeCode == kText) {
        const char* text = static_cast<const char*>(data);
        argument.data = text ? text : "";
    } else if (typeCode == kWideText) {
        const wchar_t* text = static_cast<const wchar_t*>(data);
        if (text) argument.data.assign(reinterpret_cast<const char*>(text), std::wcslen(text) * sizeof(wchar_t));
    } else {
        argument.data.assign(static_cast<const char*>(data), widthOf(typeCode));
    }
    m_arguments.push_back(std::move(argument));
}

void ArgumentInfo::AppendArguments(const ArgumentInfo* other) {
    if (!other) return;
    std::vector<EvArgument> copy = other->m_arguments;
    m_arguments.insert(m_arguments.end(), copy.begin(), copy.end());
}

bool ArgumentInfo::isNumber(size_t index) const {
    return index < m_arguments.size() && widthOf(m_arguments[index].typeCode) != 0;
}

uint64_t ArgumentInfo::unsignedValue(size_t index) const {
    if (!isNumber(index)) return 0;
    const EvArgument& argument = m_arguments[index];
    uint64_t value = 0;
    for (size_t i = 0; i < argument.data.size(); ++i)
        value |= static_cast<uint64_t>(static_cast<unsigned char>(argument.data[i])) << (8 * i);
    return value;
}

int64_t ArgumentInfo::signedValue(size_t index) const {
    uint64_t value = unsignedValue(index);
    if (!isNumber(index) || !isSigned(m_arguments[index].typeCode)) return static_cast<int64_t>(value);
    size_t bits = 8 * m_arguments[index].data.size();
    if (bits < 64 && (value >> (bits - 1)) & 1) value |= ~uint64_t{0} << bits;
    return static_cast<int64_t>(value);
}

std::string ArgumentInfo::text(size_t index) const {
    if (index >= m_arguments.size()) return {};
    const EvArgument& argument = m_arguments[index];
    if (argument.typeCode == kText) return argument.data;
    if (argument.typeCode == kWideText) {
        std::string out;
        for (size_t i = 0; i + sizeof(wchar_t) <= argument.data.size(); i += sizeof(wchar_t)) {
            wchar_t c;
            std::memcpy(&c, argument.data.data() + i, sizeof c);
            FXString::AppendUtf8(out, static_cast<uint32_t>(c));
        }
        return out;
    }
    return isSigned(argument.typeCode) ? std::to_string(signedValue(index)) : std::to_string(unsignedValue(index));
}
