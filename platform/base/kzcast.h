#pragma once
// Width-preserving integer casts; unsigned 32-bit arguments are zero-extended.

namespace kzcast {

template <class T>
unsigned long lu(T value);
template <>
inline unsigned long lu(unsigned long value) {
    return value;
}
template <>
inline unsigned long lu(unsigned int value) {
    return value;
}
template <>
inline unsigned long lu(long value) {
    return static_cast<unsigned long>(value);
}

template <class T>
long ld(T value);
template <>
inline long ld(unsigned int value) {
    return static_cast<long>(value);
}
template <>
inline long ld(long value) {
    return value;
}

template <class T>
long long lld(T value);
template <>
inline long long lld(long value) {
    return value;
}

template <class T>
unsigned int u(T value);
template <>
inline unsigned int u(unsigned int value) {
    return value;
}

}  // namespace kzcast
