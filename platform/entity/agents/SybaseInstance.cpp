#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"

#include <cstdlib>
#include <sstream>

// The backup servers of a Sybase instance, one a line of "Backup Servers":
// id, a number, a text, a number, the name and a text, separated by tabs.
int SybaseInstance::getBackupServerList(std::list<unsigned long long>& ids, std::list<unsigned long long>& seconds,
                                        std::list<std::string>& thirds, std::list<unsigned long long>& fourths,
                                        std::list<std::string>& names, std::list<std::string>& sixths, void* tran) {
    std::list<std::string> lines;
    if (int rc = EntityAccess::readLines(*this, state_, "Backup Servers", lines, EntityAccess::Loader(*this, tran)))
        return rc;
    ids.clear();
    seconds.clear();
    thirds.clear();
    fourths.clear();
    names.clear();
    sixths.clear();
    for (const std::string& line : lines) {
        std::string fields[6];
        std::istringstream stream(line);
        for (std::string& field : fields) std::getline(stream, field, '\t');
        ids.push_back(std::strtoull(fields[0].c_str(), nullptr, 10));
        seconds.push_back(std::strtoull(fields[1].c_str(), nullptr, 10));
        thirds.push_back(fields[2]);
        fourths.push_back(std::strtoull(fields[3].c_str(), nullptr, 10));
        names.push_back(fields[4]);
        sixths.push_back(fields[5]);
    }
    return 0;
}

// Written at once, one line a server in the form getBackupServerList reads.
int SybaseInstance::setBackupServerList(const std::list<unsigned long long>& ids,
                                        const std::list<unsigned long long>& seconds,
                                        const std::list<std::string>& thirds,
                                        const std::list<unsigned long long>& fourths,
                                        const std::list<std::string>& names, const std::list<std::string>& sixths,
                                        void* tran) {
    const size_t count = ids.size();
    if (seconds.size() != count || thirds.size() != count || fourths.size() != count || names.size() != count ||
        sixths.size() != count)
        return kEntityBadValue;
    std::list<std::string> lines;
    auto second = seconds.begin();
    auto third = thirds.begin();
    auto fourth = fourths.begin();
    auto name = names.begin();
    auto sixth = sixths.begin();
    for (unsigned long long id : ids)
        lines.push_back(std::to_string(id) + "\t" + std::to_string(*second++) + "\t" + *third++ + "\t" +
                        std::to_string(*fourth++) + "\t" + *name++ + "\t" + *sixth++);
    return setProperties(EntityAccess::single("Backup Servers", EntityAccess::joinedLines(lines)), tran);
}
