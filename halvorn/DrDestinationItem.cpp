// Item 7110 of the apply request: the folder the central server writes its
// DR database dumps to (the ER destination). A new folder is checked as the
// ER destination's user when the Halvorn keeps one: logged on and acting as
// that user on this thread only for this step, the folder is created, or an
// existing one must be empty. A share is reached at the local mount the
// platform settings name for it.

#include "catalogue/items/HalvornProperties.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/PathConfinement.h"
#include "halvorn/HalvornApply.h"
#include "platform/base/FXFolder.h"
#include "platform/log/EvDebug.h"
#include "platform/security/LoggedOnUser.h"
#include "platform/settings/KZPI_Base.h"
#include "subclient/EditorItems.h"

#include <strings.h>

#include <cstring>
#include <string>

using namespace halvorn_apply;

namespace {

constexpr size_t kStoredFolderLimit = 1023;

// Checks the new folder, reached at `local`, as the ER destination's user;
// false, with the failure collected (or only logged), when it may not be
// stored. The user acts as itself again when this returns.
bool checkedAsErUser(ApplyRequest& request, const std::string& folder, const std::string& local,
                     const std::string& user) {
    std::string password;
    if (int status = request.halvorn().getUserPassword(password)) {
        EvDebug::Error(request.tag(), "Error [%lu] returned by getUserPassword.", static_cast<unsigned long>(status));
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERDESTPW);
        return false;
    }
    CLoggedOnUser logon;
    logon.Init(user, password, true);
    if (int status = logon.Logon()) {
        EvDebug::Error(request.tag(), "Failed to Logon as ER user with error [%d]", status);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERLOGON);
        return false;
    }
    if (!KZImpersonateLoggedOnUser(logon.GetToken())) {
        EvDebug::Error(request.tag(), "%s", "Failed to Impersonate ER user.");
        request.event() << user.c_str();
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERIMP);
        return false;
    }
    const CYulError created = FXFolder::CreateFolder(local, nullptr);
    if (!created.IsError()) return true;
    switch (const unsigned error = FXFolder::errorNumber(created)) {
    case FXFolder::kAccessDenied:
        EvDebug::Error(request.tag(),
                       "Failed to create ER Destination. User [%s] does not have permission to access Folder [%s].",
                       user.c_str(), folder.c_str());
        request.event() << user.c_str() << folder.c_str();
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERPERM);
        return false;
    case FXFolder::kAlreadyExists: {
        FXFile::CFileData entry;
        const CYulError found = FXFolder::FindFirstEntry(local, entry);
        if (!found.IsError()) {
            EvDebug::Error(request.tag(), "ER Destination [%s] is already being used for ER.", folder.c_str());
            request.event() << folder.c_str();
            request.collect(Msg::GUIMSG_HJPROP_FAIL_ERALREADY);
            return false;
        }
        if (FXFolder::errorNumber(found) == FXFolder::kAccessDenied) {
            EvDebug::Error(request.tag(), "Failed to access ER Destination [%s].", folder.c_str());
            request.event() << user.c_str() << folder.c_str();
            request.collect(Msg::GUIMSG_HJPROP_FAIL_ERACCESS);
            return false;
        }
        return true;  // an empty folder
    }
    default:
        EvDebug::Error(request.tag(),
                       "Failed to save DR Destination in Rarazize database. Unable to create DR directory %d, %s.",
                       static_cast<int>(error), strerror(static_cast<int>(error)));
        // A folder that could not be made is not stored, and the request says so.
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERDEST);
        return false;
    }
}

Flow drDestination(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const std::string wanted = itemText(value, length);
    const unsigned id = itemId(item);
    EvDebug::DebugLvl(request.tag(), 7, "recvd [%d] [%s] = [%s]", id, getMessageName(static_cast<int>(id)),
                      wanted.c_str());
    std::string stored;
    if (int status = request.settings().get(DR_DUMP_LOCATION_PARAM, stored); status && status != KZGP_NOT_FOUND) {
        EvDebug::Error(request.tag(), "%s", "Error getting existing ER Path; unable to set new ER Path.");
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERDEST);
        return Flow::Next;
    }
    stored.resize(std::min(stored.size(), kStoredFolderLimit));
    EvDebug::DebugLvl(request.tag(), 7, "existing DR path = [%s]", stored.c_str());
    if (strcasecmp(stored.c_str(), wanted.c_str()) == 0) return Flow::Next;
    EvDebug::DebugLvl(request.tag(), 7, "new path [%s] . . .", wanted.c_str());
    if (wanted.size() <= 3 && wanted.size() >= 2 && wanted[1] == ':') {
        EvDebug::Error(request.tag(), "%s",
                       "Failed to create ER Destination. Root dir of a drive is invalid for ER Destination.");
        request.event() << wanted.c_str();
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERFOLDER);
        return Flow::Next;
    }
    std::string local;
    if (const int check = KZGlobalParam::isERPathValid(wanted);
        check > 1 || !KZPI_Base().getLocalFolder(wanted, local)) {
        if (check == KZGlobalParam::kERPathShare)
            EvDebug::Error(request.tag(),
                           "Share path [%s] is not reached: section [ShareMounts] of the platform settings names "
                           "no local mount of it, or the path leads out of the mount.",
                           wanted.c_str());
        EvDebug::Error(request.tag(), "%s", "Failed to save ER destination.");
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERPATH);
        return Flow::Next;
    }
    if (pathOutsideServerFolders(local).empty()) {
        EvDebug::Error(request.tag(), "ER destination [%s] lies in the server's own folders.", wanted.c_str());
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERPATH);
        return Flow::Next;
    }
    std::string user;
    if (int status = request.halvorn().getUserName(user)) {
        EvDebug::Error(request.tag(), "Error [%lu] returned by getUserName.", static_cast<unsigned long>(status));
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERDESTU);
        return Flow::Next;
    }
    // Without an ER destination user the folder is stored unchecked.
    if (!user.empty() && !checkedAsErUser(request, wanted, local, user)) return Flow::Next;
    if (request.settings().set(DR_DUMP_LOCATION_PARAM, wanted.c_str()) != 0) {
        EvDebug::Error(request.tag(), "Unable to set [%d] [%s] = [%s]", id, getMessageName(static_cast<int>(id)),
                       wanted.c_str());
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERDEST);
        return Flow::Next;
    }
    request.auditChange(0x550002E4, wanted.c_str());
    request.alertChange(0x53000032, wanted);
    return Flow::Next;
}

const ApplyItem kDrDestinationItems[] = {
    {Item::DrDumpLocation, drDestination},
};

}  // namespace

namespace halvorn_apply {

ItemHandler drDestinationItem(uint32_t id) { return handlerIn(kDrDestinationItems, id); }

}  // namespace halvorn_apply
