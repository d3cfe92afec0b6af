#pragma once
// A value written into a string stream with the stream's default formatting.

#include <sstream>
#include <string>

namespace ConvertToString {

template <class T>
std::string to_string(const T& value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

}  // namespace ConvertToString
