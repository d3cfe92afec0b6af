#include "platform/base/FXPath.h"

#include "platform/base/FXString.h"

#include <sys/stat.h>

CYulError FXPath::Append(std::string& path, const std::string& component, int flags) {
    if (path.empty()) {
        path = component;
        return CYulError::Success();
    }
    const bool pathEnds = path.back() == '/';
    const bool componentStarts = !component.empty() && component.front() == '/';
    if (pathEnds && componentStarts) {
        path.append(component, 1, std::string::npos);
    } else if (pathEnds || componentStarts) {
        path += component;
    } else {
        path += kDelimiter;
        path += component;
    }
    return CYulError::Success();
}

CYulError FXPath::RemoveTrailingDelimiter(std::string& path) {
    FXString::RemoveRight(path, kDelimiter);
    return CYulError::Success();
}

CYulError FXPath::AppendTrailingDelimiter(std::string& path) { return Append(path, kDelimiter, 0); }

namespace {

std::string withoutTrailingDelimiters(const std::string& path) {
    size_t end = path.size();
    while (end > 1 && path[end - 1] == '/') --end;
    return path.substr(0, end);
}

}  // namespace

bool FXPath::IsSamePathAs(const std::string& first, const std::string& second) {
    return withoutTrailingDelimiters(first) == withoutTrailingDelimiters(second);
}

bool FXPath::DoesPathExist(const std::string& path) {
    struct stat status;
    return !path.empty() && ::stat(path.c_str(), &status) == 0;
}
