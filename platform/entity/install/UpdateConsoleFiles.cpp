// The update library's view of the console's files in the patch directory
// (docs/tools.md): the update files of an operating-system type below
// "ConsoleUpdates/TYPE", and the console package of each transaction below
// "ConsolePackage/TRANSACTION/TYPE", described by its "BinaryInfo.xml".

#include "msg/UpdatePatches.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr char kTag[] = "CKZPatchesUpdateDBServer";
// The update library's kind of the console's files.
constexpr int kConsoleKind = 16;

// The newest transaction's package folder of the type: the greatest name
// among the transactions that hold one; empty when none does.
std::filesystem::path newestPackage(const std::filesystem::path& packages, const std::string& type) {
    std::error_code error;
    std::filesystem::path newest;
    for (std::filesystem::directory_iterator it(packages, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::path candidate = it->path() / type;
        if (std::filesystem::is_directory(candidate, error) && (newest.empty() || candidate > newest))
            newest = candidate;
    }
    return newest;
}

}  // namespace

bool CKZPatchesUpdateDBServer::getUpdatesFolder(int kind, int osType, std::string& folder, bool package) {
    if (kind != kConsoleKind || folder.empty()) return false;
    const std::string type = std::to_string(osType);
    std::filesystem::path found = package ? newestPackage(std::filesystem::path(folder) / "ConsolePackage", type)
                                          : std::filesystem::path(folder) / "ConsoleUpdates" / type;
    std::error_code error;
    if (found.empty() || !std::filesystem::is_directory(found, error)) return false;
    folder = found.string();
    return true;
}

bool CKZPatchesUpdateDBServer::GetGUIJarUpdates(const std::string& updatesFolder, int, std::vector<std::string>& names,
                                                std::string& errorText) {
    std::error_code error;
    std::vector<std::string> found;
    for (std::filesystem::recursive_directory_iterator it(updatesFolder, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error))
            found.push_back(std::filesystem::relative(it->path(), updatesFolder, error).generic_string());
    if (error) {
        errorText = "The updates folder [" + updatesFolder + "] cannot be read: " + error.message();
        return false;
    }
    std::sort(found.begin(), found.end());
    names.insert(names.end(), found.begin(), found.end());
    return true;
}

bool CKZPatchesUpdateDBServer::GetGUIPackageFiles(const std::string& cacheFolder, int,
                                                  std::vector<UpdatePatches::BinaryV11>& files) {
    const std::string path = cacheFolder + "/BinaryInfo.xml";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    UpdatePatches::BinaryInfo description;
    if (!in || description.unserialize(text.str()) != 0) {
        EvDebug::Error(kTag, "The console package description [%s] cannot be read.", path.c_str());
        return false;
    }
    if (const auto* listed =
            description.getlistobject<UpdatePatches::BinaryV11>(UpdatePatches::BinaryInfoFields::files, false))
        files.insert(files.end(), listed->begin(), listed->end());
    return true;
}
