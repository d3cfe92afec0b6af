#include "platform/base/FXPath.h"

#include "platform/base/FXString.h"

#include <sys/stat.h>

#include <cerrno>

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

namespace {

bool separator(char c) { return c == '/' || c == '\\'; }

}  // namespace

CYulError FXPath::SplitParentPath(const std::string& path, std::string& parent, std::string& last) {
    size_t end = path.size();
    while (end > 0 && separator(path[end - 1])) --end;
    if (end == 0)
        return CYulError(0x80000000u | EINVAL, FXCodeLocation(__FILE__, "FXPath::SplitParentPath", __LINE__),
                         "the path [" + path + "] has no component");
    size_t start = end;
    while (start > 0 && !separator(path[start - 1])) --start;
    last = path.substr(start, end - start);
    size_t parentEnd = start;
    while (parentEnd > 1 && separator(path[parentEnd - 1])) --parentEnd;
    parent = path.substr(0, parentEnd);
    return CYulError::Success();
}

void path_append(std::string& path, const std::string& component) {
    const char delimiter = path.find('\\') != std::string::npos && path.find('/') == std::string::npos ? '\\' : '/';
    if (!path.empty() && !separator(path.back())) path += delimiter;
    path += component;
}
