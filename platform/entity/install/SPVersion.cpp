/*
 * Holds a service-pack level, taken from a name such as "SP11_2" or else from the numbers given,
 * and compares and prints it. A level built from nothing is marked empty, which the comparison and
 * the printing test first.
 */
#include "platform/entity/install/SPVersion.h"

#include <cctype>
#include <limits>
#include <tuple>

namespace {

// Reads the digits at `at` as a number; false when there are none or they
// do not fit an int.
bool readNumber(const std::string& text, size_t& at, int& number) {
    const size_t start = at;
    long long value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + (text[at++] - '0');
        // Tested after each digit, so the long long cannot overflow however long the digits run.
        // `number` is then left unset.
        if (value > std::numeric_limits<int>::max()) return false;
    }
    number = static_cast<int>(value);
    return at > start;
}

bool startsWithSP(const std::string& name) {
    return name.size() > 2 && std::toupper(static_cast<unsigned char>(name[0])) == 'S' &&
           std::toupper(static_cast<unsigned char>(name[1])) == 'P';
}

}  // namespace

// With "SP11_2" the pack is read as 11 from position 2, the underscore is stepped over and the
// minor version becomes 2. With "SP11" the minor version is 0, whatever `minorVersion` says. A
// name that does not parse, such as "SP" alone, leaves the numeric arguments in force.
_SPVersion::_SPVersion(const std::string& name, const std::string& update, int servicePack, int minorVersion,
                       int updatePack)
    : m_servicePack(servicePack), m_minorVersion(minorVersion), m_updatePack(updatePack), m_update(update) {
    size_t at = 2;
    int pack = 0, minor = 0;
    if (startsWithSP(name) && readNumber(name, at, pack)) {
        m_servicePack = pack;
        m_minorVersion = 0;
        if (at + 1 < name.size() && (name[at] == '.' || name[at] == '_') && readNumber(name, ++at, minor))
            m_minorVersion = minor;
        // A parsed name counts as a level even when it is "SP0".
        m_empty = false;
    } else {
        m_empty = servicePack == 0 && minorVersion == 0 && updatePack == 0 && update.empty();
    }
}

bool _SPVersion::operator>(const _SPVersion& other) const {
    // An empty level is below every other, and two empty ones are not greater than each other.
    if (m_empty || other.m_empty) return !m_empty && other.m_empty;
    return std::tie(m_servicePack, m_minorVersion, m_updatePack) >
           std::tie(other.m_servicePack, other.m_minorVersion, other.m_updatePack);
}

std::string _SPVersion::ToStr(bool withUpdate) const {
    if (m_empty) return std::string();
    std::string text = std::to_string(m_servicePack);
    // A zero minor version is not printed: 11 and 2 with update "5" give "11.2.5", 11 and 0 give
    // "11.5".
    if (m_minorVersion != 0) text += "." + std::to_string(m_minorVersion);
    if (withUpdate && !m_update.empty()) text += "." + m_update;
    return text;
}
