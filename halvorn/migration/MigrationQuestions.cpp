// The migration console's questions and answers: the question files of a
// folder, one Halvorn's questions read from its file, the answers stored with
// the libraries made accessible to the mapped media servers, and the
// deduplication stores the questions offer.
//
// The files are read as the server process (doImpersonateUser does nothing),
// so reading a file's questions and storing answers ask the caller to manage
// this Halvorn; the listings of file names and stores ask nothing. The
// folder is the caller's choice, outside the server's own folders, and a
// question file is read only inside it.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornMigration.h"
#include "framework/CentralServerRight.h"
#include "framework/PathConfinement.h"
#include "framework/UserImpersonation.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/migration/HalvornMigrationHandlers.h"
#include "msg/Common.h"
#include "msg/EVGui.h"

#include "Db/Proc/HJMGetAllHalvornSIDBXML.h"
#include "Db/Proc/HJMReadQuestionFileXML.h"
#include "Db/Proc/HJMSetAnswersXML.h"
#include "Db/Proc/HJMSetLibrariesAccessible.h"
#include "db/wrappers/SprocWrapper.h"
#include "platform/base/FXFile.h"
#include "platform/base/FXPath.h"
#include "platform/base/FXString.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"

#include <sys/stat.h>

#include <string>

namespace {

constexpr const char* kListTag = "EvAppMgr::onMsgHJMProcessQuestionFile";
constexpr const char* kQuestionsTag = "EvAppMgr::onMsgGetHJMQuestions";
constexpr const char* kAnswersTag = "EvAppMgr::onMsgSetHJMAnswers";
constexpr const char* kStoresTag = "EvAppMgr::onMsgGetAllSIDBQuestions";

constexpr const char* kQuestionsSuffix = "Questions.xml";
constexpr const char* kSysDiscoveryFile = "KZSysDiscovery_Questions.xml";

namespace ListReq = EVGui::HJMProcessQuestionFileReqFields;
namespace ListResp = EVGui::HJMProcessQuestionFileRespFields;
namespace ReadReq = EVGui::HJMReadQuestionFileReqFields;
namespace Halvorn = EVGui::HJMHalvornFields;
namespace Account = Common::UserPasswordFields;

// Every failure of the questions answers the failure flag.
int questionsFailed(long, const std::string&, std::string& xml) {
    EVGui::HJMReadQuestionFileResp response;
    response.setint64(EVGui::HJMReadQuestionFileRespFields::failed, 1);
    return response.serialize(xml);
}

// A failure of the store list answers nothing.
int noStores(long, const std::string&, std::string& xml) {
    xml.clear();
    return 0;
}

// Every failure of the listing answers the empty list.
constexpr auto kProcessQuestionFile =
    XmlFrame::ownResponse(kListTag, encodeEmptyAnswer<EVGui::HJMProcessQuestionFileResp>)
        .sets(EVGui::RegisterSubsystem);
constexpr auto kGetQuestions =
    XmlFrame::ownResponse(kQuestionsTag, questionsFailed).sets(EVGui::RegisterSubsystem).rights(mayManageCentralServer);
constexpr auto kSetAnswers = XmlFrame::console(kAnswersTag)
                                 .sets(EVGui::RegisterSubsystem)
                                 .owned()
                                 .rights(mayManageCentralServer)
                                 .lines(kDefaultLines.withEncode("Error [%d] returned from genericResp::serialize."));
constexpr auto kGetStores = XmlFrame::ownResponse(kStoresTag, noStores);

// Impersonates the user of `account` when it names both a user and a password.
void impersonate(const Common::UserPassword* account) {
    if (!account) return;
    const std::string user = account->getstring(Account::userName);
    const std::string& password = account->getpstringobjectByRef(Account::password).value;
    if (!user.empty() && !password.empty()) doImpersonateUser(user.c_str(), password.c_str());
}

// The prefix and the name of question file `file` (prefix_name_Questions.xml,
// the suffix in any case); false for any other file or an empty name.
bool questionFileParts(const std::string& file, std::string& prefix, std::string& name) {
    const size_t first = file.find('_');
    const size_t last = file.rfind('_');
    if (first == std::string::npos || FXString::CompareNoCase(file.substr(last + 1), kQuestionsSuffix) != 0)
        return false;
    prefix = file.substr(0, first);
    name = first < last ? file.substr(first + 1, last - first - 1) : std::string();
    return !name.empty();
}

// Whether a search entry matches "*_*.*": an underscore with a dot after it.
bool matchesSearch(const std::string& file) {
    const size_t underscore = file.find('_');
    return underscore != std::string::npos && file.find('.', underscore + 1) != std::string::npos;
}

}  // namespace

void HalvornMigrationHandlers::onMsgHJMProcessQuestionFile(MessageInfo* info, std::string& xml) {
    EVGui::HJMProcessQuestionFileReq request;
    runXmlFrame(kProcessQuestionFile, info, xml, &request, [&](XmlCall& call) -> long {
        impersonate(request.getObjectAccessor<Common::UserPassword>(false, ListReq::credentials));
        EVGui::HJMProcessQuestionFileResp response;
        const std::string requested = request.getstring(ListReq::folder);
        const std::string folder = pathOutsideServerFolders(requested);
        if (folder.empty() || !FXPath::DoesPathExist(folder)) {
            EvDebug::Debug(kListTag, "Failed to access DIR [%s].", requested.c_str());
            return call.respond(response);
        }
        FXFile::CFileData entry;
        auto_find_handle search(FXFile::KZFindFirstFile(folder, entry));
        if (!search.valid()) {
            EvDebug::Debug(kListTag, "%s", "FindFirstFile failed ");
            return call.respond(response);
        }
        do {
            const std::string& file = entry.getFileNameAsString();
            if (!matchesSearch(file) || S_ISDIR(entry.getAttributes())) continue;
            if (FXString::CompareNoCase(file, kSysDiscoveryFile) == 0) {
                response.setint64(ListResp::sysDiscoveryFile, 1);
                break;
            }
            std::string prefix, name;
            if (!questionFileParts(file, prefix, name)) continue;
            EVGui::HJMHalvorn halvorn;
            halvorn.setstring(Halvorn::name, name);
            halvorn.setstring(Halvorn::prefix, prefix);
            response.getlistobject<EVGui::HJMHalvorn>(ListResp::halvorns, true)->push_back(halvorn);
        } while (FXFile::KZFindNextFile(search.get(), entry));
        return call.respond(response);
    });
}

void HalvornMigrationHandlers::onMsgGetHJMQuestions(MessageInfo* info, std::string& xml) {
    EVGui::HJMReadQuestionFileReq request;
    runXmlFrame(kGetQuestions, info, xml, &request, [&](XmlCall& call) -> long {
        impersonate(request.getObjectAccessor<Common::UserPassword>(false, ReadReq::credentials));
        const std::string requested = request.getstring(ReadReq::folder);
        const std::string folder = pathOutsideServerFolders(requested);
        if (folder.empty() || !FXPath::DoesPathExist(folder)) {
            EvDebug::Debug(kQuestionsTag, "Failed to access DIR [%s] .", requested.c_str());
            return 1;
        }
        const auto* halvorn = request.getObjectAccessor<EVGui::HJMHalvorn>(false, ReadReq::halvorn);
        const std::string prefix = halvorn ? halvorn->getstring(Halvorn::prefix) : std::string();
        const std::string name = halvorn ? halvorn->getstring(Halvorn::name) : std::string();
        std::string path = folder;
        FXPath::Append(path, prefix + "_" + name + "_" + kQuestionsSuffix, 0);
        std::string content;
        ConfinedFile file = openInside(path, {folder}, FileUse::read);
        if (!file.isOpen() || !file.readAll(content)) {
            EvDebug::Debug(kQuestionsTag, "%s", "Question File is invalid");
            return 1;
        }
        SprocWrapper<HJMReadQuestionFileXML, HJMReadQuestionFileXML_t> questions(kQuestionsTag, nullptr);
        questions.getCursor()->setValues(prefix.c_str(), content.c_str());
        std::string answer;
        if (questions.getXMLFromCursor(answer, nullptr, false, true) != 0) {
            EvDebug::Error(kQuestionsTag, "%s", questions.getErrorString().c_str());
            return 1;
        }
        call.xml = answer;
        return 0;
    });
}

bool HalvornMigrationHandlers::onMsgSetHJMAnswers(MessageInfo* info, std::string& xml) {
    const std::string answers = xml;
    const long result = runXmlFrame(kSetAnswers, info, xml, nullptr, [&](XmlCall& call) -> long {
        SprocWrapper<HJMSetAnswersXML, HJMSetAnswersXML_t> store(kAnswersTag, call.tran);
        store.getCursor()->setValues(answers.c_str());
        if (const int status = getOneRow(store.getCursor(), false, -1, 0);
            status != 0 || store.getDataPtr()->errorCode) {
            EvDebug::Debug(kAnswersTag, "Error. Failed to set answers in Rarazize DB.  ErrorCode[%d] ErrorMessage[%s]",
                           status ? status : static_cast<int>(store.getDataPtr()->errorCode),
                           status ? store.getCursor()->getErrorStr(status).c_str() : store.getDataPtr()->errorString);
            return call.fail(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE);
        }
        SprocWrapper<HJMSetLibrariesAccessible, HJMSetLibrariesAccessible_t> libraries(kAnswersTag, call.tran);
        libraries.getCursor()->setValues(0, 0);
        if (const int status = getOneRow(libraries.getCursor(), false, -1, 0);
            status != 0 || libraries.getDataPtr()->errorCode) {
            EvDebug::Error(
                kAnswersTag, "Error. Failed to attach libraries to the mapped Brankels. Error [%s]",
                status ? libraries.getCursor()->getErrorStr(status).c_str() : libraries.getDataPtr()->errStr);
            return call.fail(Msg::LibrariesNotAccessibleToBrankel);
        }
        return call.respondGeneric();
    });
    return result == 0;
}

void HalvornMigrationHandlers::onMsgGetAllSIDBQuestions(MessageInfo* info, std::string& xml) {
    runXmlFrame(kGetStores, info, xml, nullptr, [&](XmlCall& call) -> long {
        call.xml.clear();
        SprocWrapper<HJMGetAllHalvornSIDBXML, HJMGetAllHalvornSIDBXML_t> stores(kStoresTag, nullptr);
        if (stores.getXMLFromCursor(call.xml, nullptr, false, true) != 0) {
            EvDebug::Error(kStoresTag, "%s", stores.getErrorString().c_str());
            return 1;
        }
        return 0;
    });
}
