// The quick-run tool store: add, modify or delete one tool in one
// transaction (its row of APP_QuickRunTools, a public tool's grants in
// APP_QuickRunToolAssoc, the audit record), the list of a user's tools, and
// whether a tool of a name exists.

#include "Db/Proc/AppGetQuickRunTools.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/entity/configuration/EntityInformation.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/rows/QuickRunToolRows.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/security/EvSecurityCheck.h"
#include "tools/QuickRunToolFrames.h"
#include "tools/ToolsHandlers.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Req = App::ToolOperationReqFields;
namespace Ex = App::ToolInfoExFields;
namespace Tool = App::ToolInfoFields;
namespace Entity = KzEntities::GenericEntityFields;

constexpr int kAdd = 1;
constexpr int kDelete = 2;
constexpr int kModify = 3;
constexpr long kRefused = 1;
constexpr size_t kMaxToolName = 512;
// The user group every public tool is granted to besides the master group.
constexpr long long kDefaultToolGroup = 3;
constexpr long long kHalvornId = 2;

constexpr auto kToolOperation =
    XmlFrame::generic("EvAppMgr::onMsgCommandOperationReq")
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem, Common::RegisterSubsystem)
        .owned()
        .lines(kErrorLines)
        .onLayerFailure({kXmlStepMessageCode, kXmlStepText});

constexpr auto kGetAllTools = quickRunToolFrame("EvAppMgr::onMsgGetAllCommandsReq");

std::string xmlOf(const FkMessageBase& message) {
    std::string xml;
    message.serialize(xml, true);
    return xml;
}

// The audit's document of a tool: an App::ToolInfoEx holding its record.
std::string auditXmlOf(const App::ToolInfo& tool) {
    App::ToolInfoEx document;
    document.setObjectAccessor(Ex::tool, tool);
    return xmlOf(document);
}

// The localized names of the tool's entity kinds, each in brackets, joined by ",".
std::string entityKindsText(EvEvent& event, App::ToolInfo& tool) {
    std::string text;
    const auto* kinds = tool.getlistint64(Tool::entityKinds, false);
    if (!kinds) return text;
    for (int64_t kind : *kinds) {
        const unsigned long name = kind == 1    ? Msg::ToolEntityKindHalvorn
                                   : kind == 3  ? Msg::ToolEntityKindClient
                                   : kind == 11 ? Msg::ToolEntityKindBrankel
                                                : 0;
        if (!text.empty()) text += ",";
        text += "[" + (name ? event.evPrintf(name) : std::to_string(kind)) + "]";
    }
    return text;
}

void addEntityKindsParam(EvGuiAudit& audit, const std::string& text) {
    EvMessageContainer kinds;
    kinds.SetMessageID(static_cast<int>(Msg::QuickRunToolEntityKinds), true);
    kinds << text.c_str();
    audit.addGUIAuditParam(kinds, 0, 0, nullptr, nullptr);
}

// The users and groups of the directory that the associations name and the
// Halvorn does not know yet.
struct UnknownDirectoryEntities {
    std::vector<std::string> users, groups;
    bool empty() const { return users.empty() && groups.empty(); }
};

// Calls `each` with every entity of the tool's security associations.
template <class Each>
void forEachAssociatedEntity(App::ToolInfo& tool, Each&& each) {
    auto* associations = tool.getObjectAccessor<App::ToolSecurityAssociations>(false, Tool::securityAssociations);
    auto* list = associations ? associations->getlistobject<App::ToolSecurityAssociation>(
                                    App::ToolSecurityAssociationsFields::associations, false)
                              : nullptr;
    if (!list) return;
    for (App::ToolSecurityAssociation& association : *list)
        if (auto* entities = association.getlistobject<KzEntities::GenericEntity>(
                App::ToolSecurityAssociationFields::entities, false))
            for (const KzEntities::GenericEntity& entity : *entities) each(entity);
}

UnknownDirectoryEntities unknownDirectoryEntities(App::ToolInfo& tool) {
    UnknownDirectoryEntities unknown;
    forEachAssociatedEntity(tool, [&](const KzEntities::GenericEntity& entity) {
        const int64_t type = entity.getint64(Entity::entityType);
        if (type == 13 && entity.getint64(Entity::userId) < 1 && !entity.getstring(Entity::userName).empty())
            unknown.users.push_back(entity.getstring(Entity::userName));
        else if (type == 62 && entity.getint64(Entity::groupId) < 1)
            unknown.groups.push_back(entity.getstring(Entity::domainName) + "\\" + entity.getstring(Entity::groupName));
        else if (type == 15 && entity.getint64(Entity::userGroupId) < 1 &&
                 entity.getstring(Entity::userGroupName).find('\\') != std::string::npos)
            unknown.groups.push_back(entity.getstring(Entity::userGroupName));
    });
    return unknown;
}

// The (user group, user) pairs a public tool is granted to by its record.
std::vector<std::pair<long long, long long>> requestedGrants(App::ToolInfo& tool, bool newModel) {
    std::vector<std::pair<long long, long long>> grants;
    if (!newModel) {
        auto* groups = tool.getObjectAccessor<App::ToolUserGroups>(false, Tool::userGroups);
        auto* list =
            groups ? groups->getlistobject<KzEntities::UserGroupEntity>(App::ToolUserGroupsFields::userGroups, false)
                   : nullptr;
        if (list)
            for (const KzEntities::UserGroupEntity& group : *list)
                grants.emplace_back(group.getint64(KzEntities::UserGroupEntityFields::userGroupId), 0);
        return grants;
    }
    forEachAssociatedEntity(tool, [&](const KzEntities::GenericEntity& entity) {
        const int64_t type = entity.getint64(Entity::entityType);
        if (type == 15 && entity.getint64(Entity::userGroupId) >= 1)
            grants.emplace_back(entity.getint64(Entity::userGroupId), 0);
        else if (type == 13 && entity.getint64(Entity::userId) >= 1)
            grants.emplace_back(0, entity.getint64(Entity::userId));
        else if (type == 62 && entity.getint64(Entity::groupId) >= 1)
            grants.emplace_back(entity.getint64(Entity::groupId), 0);
    });
    return grants;
}

// One tool operation of a decoded request, on the frame's transaction.
class ToolOperation {
public:
    ToolOperation(ToolsHandlers& manager, XmlCall& call, App::ToolOperationReq& request)
        : m_manager(manager), m_call(call), m_request(request), m_audit(call.tran) {}

    long run() {
        const char* tag = m_call.frame.tag;
        std::string text = m_call.xml;
        if (populateEntityInformation(text, false) != 0) {
            m_call.event.Error(tag, "%s",
                               "Failed to convert entity id to names, continuing.. New AD groups might not get added ");
            text = m_call.xml;
        }
        if (!EvExternal(0).preProcessXMLStringForPassword(m_call.info, m_request, text))
            return notDecoded("The request's passwords could not be sealed.");
        if (!toolInfo()) return refuse("Tool info is not set.");
        if (m_call.userId == 0) return refuse("User Id is not set.");
        m_user = static_cast<long long>(m_call.userId);
        m_toolId = m_request.getObjectAccessor<App::ToolInfoEx>(false, Req::tool)->getint64(Ex::toolId);
        m_name = toolInfo()->getstring(Tool::name);
        m_public = toolInfo()->getint64(Tool::isPublic) == 1;
        // A public tool asks the right to manage the Halvorn, which refuses a
        // disabled caller; a private one asks none, so its caller is asked here.
        if (std::string refusal; !m_public && !callerServed(m_call.userId, refusal)) return refuse(refusal);
        if (m_name.size() > kMaxToolName)
            return refuse("The tool name is longer than " + std::to_string(kMaxToolName) + " characters.");
        if (m_public && !mayManagePublicTools()) return refusedPublic();
        m_newModel = m_call.security.isNewSecurity();
        if (m_newModel)
            if (long status = addDirectoryEntities(text)) return status;

        long long operation = m_request.getint64(Req::operation);
        if (operation == kModify && m_toolId == 0 && !m_manager.doesToolExists(m_user, m_name, m_public, nullptr)) {
            m_request.setint64(Req::operation, kAdd);
            operation = kAdd;
            m_call.event.Error(tag, "Command [%s] does not exists in DB, adding it.", m_name.c_str());
        }
        switch (operation) {
        case kAdd: return add();
        case kDelete: return remove();
        case kModify: return modify();
        default:
            m_call.event.Error(tag, "Undefined Operation Type [%lld]", static_cast<long long>(operation));
            return m_call.respond(m_response);
        }
    }

private:
    App::ToolInfo* toolInfo() {
        auto* ex = m_request.getObjectAccessor<App::ToolInfoEx>(false, Req::tool);
        return ex ? ex->getObjectAccessor<App::ToolInfo>(false, Ex::tool) : nullptr;
    }

    long refuse(const std::string& text) {
        m_call.event.Error(m_call.frame.tag, "%s", text.c_str());
        return m_call.answerFailure(kRefused, text);
    }
    long notDecoded(const char* line) {
        m_call.event.Error(m_call.frame.tag, "%s", line);
        return m_call.answerFailure(static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR),
                                    m_call.event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
    }
    // Answers the failure; its code, so that the steps after it are not run.
    long databaseFailure(const char* line, long status, const std::string& error) {
        m_call.event.Error(m_call.frame.tag, line, error.c_str());
        m_call.answerFailure(status, m_call.event.evPrintf(Msg::GUIMSG_DBERROR));
        return status;
    }

    bool mayManagePublicTools() { return m_call.security.canManageRarazize(m_call.userId, kHalvornId) == 1; }
    long refusedPublic() {
        m_call.event.Error(m_call.frame.tag, "%s", "User can not add, delete or modify public tool");
        return m_call.answerFailure(kRefused, m_call.security.getResponseString());
    }

    // The directory users and groups the associations name, added to the
    // Halvorn, and the request read again with their ids.
    long addDirectoryEntities(std::string& text) {
        UnknownDirectoryEntities unknown = unknownDirectoryEntities(*toolInfo());
        if (unknown.empty()) return 0;
        EntityProperties properties(m_call.userId, static_cast<unsigned long>(m_call.info->requestValue()), false,
                                    m_call.tran);
        if (int status =
                properties.discoverAndAddExternalUserAndGroup(m_call.userId, unknown.users, unknown.groups, false)) {
            m_call.event.Error(m_call.frame.tag, "%s", "Failed to discover newly added AD users and groups");
            m_call.answerFailure(status, properties.getErrorMessage());
            return status;
        }
        // Each failure answered here ends the operation: its code stops the steps after it.
        if (populateEntityInformation(text, true) != 0) {
            m_call.event.Error(m_call.frame.tag, "%s", "Failed to convert entity names to id");
            m_call.answerFailure(kRefused, "");
            return kRefused;
        }
        App::ToolOperationReq completed;
        if (completed.unserialize(text) != 0) {
            notDecoded("Error [-1] returned from unserialize.");
            return kRefused;
        }
        m_call.event.Error(m_call.frame.tag, "populateEntityInformation returned XML [%s]", completed.logXML().c_str());
        m_request = std::move(completed);
        if (!toolInfo()) {
            refuse("Tool info is not set.");
            return kRefused;
        }
        return 0;
    }

    // The grants of a public tool: those of its record, then the master
    // group and user group 3 unless it has them; each pair once.
    long writeGrants(long long toolId) {
        std::set<std::pair<long long, long long>> written;
        std::string error;
        auto grant = [&](long long group, long long user) -> long {
            if (!written.insert({group, user}).second) return 0;
            if (long status = QuickRunToolRows::grant(m_call.tran, toolId, group, user, error))
                return databaseFailure("error while inserting in DB [%s]", status, error);
            return 0;
        };
        for (const auto& [group, user] : requestedGrants(*toolInfo(), m_newModel))
            if (long status = grant(group, user)) return status;
        if (!m_newModel) return 0;
        bool granted = false;
        if (long status = QuickRunToolRows::grantedToMasterGroup(m_call.tran, toolId, granted, error))
            return databaseFailure("error while inserting in DB [%s]", status, error);
        if (!granted) {
            long long master = 0;
            if (long status = QuickRunToolRows::masterGroupId(m_call.tran, master, error)) {
                m_call.event.Error(m_call.frame.tag, "%s", "error getting master group ID");
                m_call.answerFailure(status, m_call.event.evPrintf(Msg::GUIMSG_DBERROR));
                return status;
            }
            if (long status = grant(master, 0)) return status;
        }
        if (long status = QuickRunToolRows::grantedToGroup(m_call.tran, toolId, kDefaultToolGroup, granted, error))
            return databaseFailure("error while inserting in DB [%s]", status, error);
        return granted ? 0 : grant(kDefaultToolGroup, 0);
    }

    long audit(int operation, const std::string& before, const std::string& after, const char* line) {
        const int status =
            KzXmlDiffManagedAudit(operation, m_call.userId, before.c_str(), after.c_str(), &m_audit, 1, 0);
        if (status) return databaseFailure("The audit could not be written [%s]", status, "");
        m_call.event.DebugLvl(m_call.frame.tag, 7, line, operation);
        return 0;
    }

    // The stored tool of the request's id that the caller owns or that is
    // public, with its record decoded.
    long readStored(QuickRunToolRows::StoredTool& stored, App::ToolInfo& storedTool) {
        std::string error;
        if (long status = QuickRunToolRows::readOwnOrPublic(m_call.tran, m_toolId, m_user, stored, error))
            return databaseFailure("error while Accessing DB [%s]", status, error);
        if (storedTool.unserialize(stored.commandInfo) != 0)
            m_call.event.Error(m_call.frame.tag, "The stored record of tool [%lld] does not decode", stored.id);
        return 0;
    }

    long add() {
        const int operation = static_cast<int>(Msg::QuickRunToolAdded);
        m_audit.setGUIAuditOperation(operation, static_cast<int>(m_user));
        addEntityKindsParam(m_audit, entityKindsText(m_call.event, *toolInfo()));
        std::string error;
        long long existing = 0;
        if (QuickRunToolRows::findByName(m_call.tran, m_name, m_user, m_public, existing, error) !=
            QuickRunToolRows::kNoRow) {
            m_call.event.Error(m_call.frame.tag, "Command [%s] Already Present in the DB", m_name.c_str());
            return m_call.answerFailure(kRefused, "Command Already Present in the DB");
        }
        long long toolId = 0;
        if (long status =
                QuickRunToolRows::add(m_call.tran, m_user, xmlOf(*toolInfo()), m_name, m_public, toolId, error))
            return databaseFailure("error while inserting in DB [%s]", status, error);
        m_response.setint64(App::ToolOperationRespFields::toolId, toolId);
        if (m_public)
            if (long status = writeGrants(toolId)) return status;
        if (long status = audit(operation, "", auditXmlOf(*toolInfo()),
                                "The Audit Operation Id for adding Quick run tool is [%d]"))
            return status;
        return m_call.respond(m_response);
    }

    long remove() {
        const int operation = static_cast<int>(Msg::QuickRunToolDeleted);
        m_audit.setGUIAuditOperation(operation, static_cast<int>(m_user));
        QuickRunToolRows::StoredTool stored;
        App::ToolInfo storedTool;
        if (long status = readStored(stored, storedTool)) return status;
        addEntityKindsParam(m_audit, entityKindsText(m_call.event, storedTool));
        if (stored.isPublic && !mayManagePublicTools()) return refusedPublic();
        std::string error;
        long status = QuickRunToolRows::removeGrants(m_call.tran, stored.id, error);
        if (status == 0) status = QuickRunToolRows::remove(m_call.tran, stored.id, error);
        if (status) return databaseFailure("Error while deleting in DB [%s]", status, error);
        if (long failed = audit(operation, auditXmlOf(storedTool), "",
                                "The Audit Operation Id for deleting Quick run tool is [%d]"))
            return failed;
        return m_call.respond(m_response);
    }

    long modify() {
        const int operation = static_cast<int>(Msg::QuickRunToolModified);
        m_audit.setGUIAuditOperation(operation, static_cast<int>(m_user));
        std::string error;
        if (m_toolId == 0) {
            const long status = QuickRunToolRows::findByName(m_call.tran, m_name, m_user, m_public, m_toolId, error);
            if (status) {
                m_call.event.Error(m_call.frame.tag, "Command [%s] is not Present in the DB, ErrorCode: [%ld]",
                                   m_name.c_str(), status);
                return m_call.answerFailure(kRefused, "Command is not present in the DB.");
            }
        }
        QuickRunToolRows::StoredTool stored;
        App::ToolInfo storedTool;
        if (long status = readStored(stored, storedTool)) return status;
        App::ToolInfo& tool = *toolInfo();
        if (!tool.isSet(Tool::entityKinds)) {
            addEntityKindsParam(m_audit, "Not Set");
        } else {
            const std::string before = entityKindsText(m_call.event, storedTool);
            const std::string after = entityKindsText(m_call.event, tool);
            addEntityKindsParam(m_audit, before == after ? "No Change" : before + " changed to " + after);
        }
        if (stored.isPublic && !mayManagePublicTools()) return refusedPublic();
        // A public tool that stays public keeps its users and groups unless
        // the request names them.
        const FkField& kept = m_newModel ? Tool::securityAssociations : Tool::userGroups;
        if (stored.isPublic && m_public && !tool.isSet(kept))
            if (FkMessageBase* storedGrants = storedTool.getObjectAccessor(false, kept.pos, kept.num))
                tool.setObjectAccessor(*storedGrants, kept.pos, kept.num);
        if (long status = QuickRunToolRows::update(m_call.tran, stored.id, m_name, m_public, xmlOf(tool), error))
            return databaseFailure("Error while modifying in DB [%s]", status, error);
        if (stored.isPublic)
            if (long status = QuickRunToolRows::removeGrants(m_call.tran, stored.id, error))
                return databaseFailure("Error while deleting in DB [%s]", status, error);
        if (m_public)
            if (long status = writeGrants(stored.id)) return status;
        if (long status = audit(operation, auditXmlOf(storedTool), auditXmlOf(tool),
                                "The Audit Operation Id for modifying Quick run tool is [%d]"))
            return status;
        return m_call.respond(m_response);
    }

    ToolsHandlers& m_manager;
    XmlCall& m_call;
    App::ToolOperationReq& m_request;
    EvGuiAudit m_audit;
    App::ToolOperationResp m_response;
    long long m_user = 0;
    long long m_toolId = 0;
    std::string m_name;
    bool m_public = false;
    bool m_newModel = true;
};

}  // namespace

long ToolsHandlers::onMsgToolOperationReq(MessageInfo* info, std::string& xml) {
    App::ToolOperationReq request;
    runXmlFrame(kToolOperation, info, xml, &request,
                [&](XmlCall& call) { return ToolOperation(*this, call, request).run(); });
    return 0;
}

long ToolsHandlers::onMsgGetAllToolsReq(MessageInfo* info, std::string& xml) {
    App::GetAllToolsReq request;
    runXmlFrame(kGetAllTools, info, xml, &request, [&](XmlCall& call) -> long {
        if (call.userId == 0) {
            call.event.Error(call.frame.tag, "%s", "User Id is not set.");
            return call.answerFailure(kRefused, "User Id is not set.");
        }
        SprocWrapper<AppGetQuickRunTools, AppGetQuickRunTools_t> procedure(call.frame.tag, nullptr);
        procedure.getCursor()->setValues(static_cast<int>(call.userId),
                                         request.getint64(App::GetAllToolsReqFields::includePublic) != 0 ? 1 : 0);
        std::string answer;
        if (procedure.getXMLFromCursor(answer, nullptr, false, true) != 0 || answer.empty()) {
            call.event.Error(call.frame.tag, "%s",
                             "Error in opening cursor for the store procedure[AppGetQuickRunTools], Failed to get all "
                             "tools");
            return call.answerFailure(kRefused, "DB Error");
        }
        call.xml = std::move(answer);
        return 0;
    });
    return 0;
}

bool ToolsHandlers::doesToolExists(int userId, std::string& name, bool isPublic, DBtran* tran) {
    long long id = 0;
    std::string error;
    return QuickRunToolRows::findByName(tran, name, userId, isPublic, id, error) != QuickRunToolRows::kNoRow;
}
