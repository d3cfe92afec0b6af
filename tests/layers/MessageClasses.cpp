#include "tests/layers/MessageClasses.h"

#include "tests/layers/LibrarySources.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct MessageSet {
    std::set<std::string> classes, withFields;
};

// The sets of the definitions by namespace: their classes and the classes
// with at least one field.
std::map<std::string, MessageSet> messageSets(const fs::path& folder) {
    const std::regex name(R"re(^namespace\s*=\s*"(\w+)")re"), section(R"(^\[(\w+)(?:\.(\w+))?\])"),
        entry(R"(^(\w+)\s*=)");
    std::map<std::string, MessageSet> sets;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".toml") continue;
        std::ifstream in(file.path());
        std::string space, table, fieldsOf;
        std::set<std::string> classes, withFields;
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, name)) {
                space = match[1];
            } else if (std::regex_search(line, match, section)) {
                table = match[1];
                fieldsOf = table == "fields" ? match[2].str() : "";
            } else if (std::regex_search(line, match, entry)) {
                if (table == "classes") classes.insert(match[1]);
                if (!fieldsOf.empty()) withFields.insert(fieldsOf);
            }
        }
        if (!space.empty()) sets[space] = {classes, withFields};
    }
    return sets;
}

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::vector<std::string> messageClassesWithoutFields(const std::string& root,
                                                     const std::vector<std::string>& withoutFields) {
    const auto sets = messageSets(fs::path(root) / "platform/msgdefs");
    const std::set<std::string> known(withoutFields.begin(), withoutFields.end());
    std::vector<std::string> found;
    std::set<std::string> reported;
    for (const std::string& file : librarySources(root)) {
        std::istringstream lines(codeOnly((fs::path(root) / file).string()));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            for (size_t at = line.find("::"); at != std::string::npos; at = line.find("::", at + 2)) {
                size_t first = at, last = at + 2;
                while (first > 0 && isWordCharacter(line[first - 1])) --first;
                while (last < line.size() && isWordCharacter(line[last])) ++last;
                const std::string space = line.substr(first, at - first),
                                  className = line.substr(at + 2, last - at - 2);
                const auto set = sets.find(space);
                if (set == sets.end() || !set->second.classes.count(className) ||
                    set->second.withFields.count(className))
                    continue;
                const std::string full = space + "::" + className;
                if (known.count(full) || !reported.insert(full).second) continue;
                found.push_back(file + ":" + std::to_string(number) + ": message class " + full +
                                " defines no fields in platform/msgdefs/" + space + ".toml");
            }
        }
    }
    return found;
}

// Classes the code names that define no field yet: requests that carry the
// request header alone, records the code reads and writes by position, and
// classes whose fields no handler has needed so far. A class's fields go
// into its definition and its name out of this list when a handler reads them.
const std::vector<std::string>& messageClassesOfNoField() {
    static const std::vector<std::string> kClasses = {
        "Api::GetDRBackupPropertiesReq",
        "App::ClientList",
        "App::CloudDBProxyListReq",
        "App::ContentAnalyzerInfo",
        "App::EntityActivityControl",
        "App::GetAllClientGroupsInTopologyReq",
        "App::GetAllFirewallTopologyReq",
        "App::GetEntityOwnerCapabilitiesReq",
        "App::GetSQLClientInstanceReq",
        "App::HalvornMetadata",
        "App::JovLevelJobErrorDecisionRuleList",
        "App::Record2368",
        "App::ReplicationVMOption",
        "App::SCGPropListReq",
        "App::SetWebServerConfigResp",
        "App::ShareInfo",
        "App::SqlGetbrowseDataReq",
        "App::WarningDetailsForRegistryOperation",
        "EVGui::BrowseRecoveryOptionsGetReq",
        "EVGui::CurrencyInfoReq",
        "EVGui::DiscoverSymbolicLinkResp",
        "EVGui::ExchangeVersion",
        "EVGui::FireWallOutGoingRouteOptions",
        "EVGui::GetExchangeVersionsResp",
        "EVGui::GetLMCloudNodeReq",
        "EVGui::GetSnapInfoListReq",
        "EVGui::GetWebServerListReq",
        "EVGui::SymbolicLinkContent",
        "EVGui::ThrottleScheduleOptionList",
        "Jov::DAGDB",
        "Jov::DAGServerSelection",
        "Jov::DocumentumSubclientProperties",
        "Jov::EDCDiscoverProperties",
        "Jov::EDCSubClient",
        "Jov::ExchangeMigRules",
        "Jov::ObjectServerDiscoverReq",
        "Jov::Record34",
        "Jov::Record35",
        "Jov::Record36",
        "Jov::Record40",
        "Jov::SAClientStreams",
        "Jov::SaveKeyPairResp",
        "Jov::SubClientProps",
        "KZInstallManager::AddOnComponents",
        "VQMGui::SubclientSRMProperties",
    };
    return kClasses;
}
