// The software-update download settings changed as one record: each carried
// setting that differs from what the get answers now is written, in the
// table's order, until a write fails; the patch directory and its
// credentials are mirrored into the local settings.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "framework/FrameTransaction.h"
#include "framework/GenericRespAnswers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/install/KZUpdates.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"
#include "tools/DownloadSettingsTable.h"
#include "tools/ServerSoftwareCache.h"
#include "tools/ToolsHandlers.h"

#include <string>

namespace {

namespace Request = EVGui::SetRarazizeSoftwareCacheDetailsReqFields;

constexpr const char* kTag = "onMsgXMLSetAutoPatchUpdateInfo";
constexpr const char* kSignature = "int EvAppMgr::onMsgXMLSetAutoPatchUpdateInfo(std::string&)";

// A request that is not served is answered as an App::GenericResp of its
// code and text, as the get answers; a served one as a KZGui::GenericResp.
constexpr auto kSetDownloadSettings =
    XmlFrame::headerCaller(kSignature)
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, Common::RegisterSubsystem,
              KZGui::RegisterSubsystem)
        .fromHeader()
        .lines(kDefaultLines.withDecode("Unserialize Failed.Input XML[%s]"))
        .onDecodeFailure({static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR), kXmlNoText});

// The settings as the get answers them for the request's caller; false,
// with the get's failure text when it gave one, when there is no record or
// one of the get's reads failed.
bool currentSettings(ToolsHandlers& manager, EVGui::SetRarazizeSoftwareCacheDetailsReq& request,
                     EVGui::RarazizeSoftwareCacheDetails& current, std::string& failureText) {
    EVGui::GetRarazizeSoftwareCacheDetailsReq get;
    if (auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(false, Request::header))
        get.setObjectAccessor(EVGui::GetRarazizeSoftwareCacheDetailsReqFields::header, *header);
    std::string text;
    if (const int rc = get.serialize(text)) {
        EvDebug::Error(kTag, "Error [%d] returned from serialize.", rc);
        return false;
    }
    FailedDownloadReads failedReads;
    manager.onMsgXMLGetAutoPatchUpdateInfo(text);
    if (failedReads.count() != 0) {
        // A value the get could not read is no current value to compare with.
        EvDebug::Error(kTag, "%s", "The current download settings could not be read whole.");
        failureText = "The current download settings could not be read.";
        return false;
    }
    EVGui::GetRarazizeSoftwareCacheDetailsResp answer;
    auto* record = answer.unserialize(text) == 0 ? answer.getObjectAccessor<EVGui::RarazizeSoftwareCacheDetails>(
                                                       false, EVGui::GetRarazizeSoftwareCacheDetailsRespFields::details)
                                                 : nullptr;
    if (record) {
        current = *record;
        return true;
    }
    EvDebug::Error(kTag, "%s", "The current download settings could not be read.");
    App::GenericResp failure;
    if (failure.unserialize(text) == 0) genericResponseCode(failure, &failureText);
    return false;
}

// The value a carried setting is compared with: none for a password (no
// answer carries one), what the settings service holds for a passive flag,
// else the current record's.
DownloadValue currentValue(const DownloadSettingRow& row, EVGui::RarazizeSoftwareCacheDetails& current, DBtran& tran) {
    DownloadValue value;
    if (row.kind == DownloadKind::Secret) return value;
    if (row.kind == DownloadKind::Flag && row.form == DownloadItemForm::FlagBits) {
        if (const int rc = readDownloadSetting(row, value, &tran))
            EvDebug::Error(kTag, "Unable to set %s.ErrorCode [%d]", row.name, rc);
        value.number = value.number != 0 ? 1 : 0;
        return value;
    }
    carriedDownloadSetting(row, current, value);
    return value;
}

// Writes the record's settings in the table's order; false, with the
// failure's text, at the first write that fails.
bool applySettings(XmlCall& call, EVGui::RarazizeSoftwareCacheDetails& wanted,
                   EVGui::RarazizeSoftwareCacheDetails& current, DBtran& tran, std::string& failureText) {
    for (const DownloadSettingRow* row = downloadSettingsBegin(); row != downloadSettingsEnd(); ++row) {
        DownloadValue value;
        if (!carriedDownloadSetting(*row, wanted, value)) continue;
        if (value != currentValue(*row, current, tran)) {
            if (const int rc = row->write(value, &tran)) {
                EvDebug::Error(kTag, "Unable to set %s.ErrorCode [%d]", row->xmlSetName, rc);
                failureText = call.event.evPrintf(row->failureMessage);
                return false;
            }
            if (row->setting == DownloadSetting::PatchDirectory) KZUpdates().UpdateCacheStatistics(false);
        }
        mirrorDownloadSetting(*row, value.text, kTag);
    }
    return true;
}

}  // namespace

int ToolsHandlers::onMsgXMLSetAutoPatchUpdateInfo(std::string& xml) {
    EVGui::SetRarazizeSoftwareCacheDetailsReq request;
    return static_cast<int>(runXmlFrame(kSetDownloadSettings, nullptr, xml, &request, [&](XmlCall& call) -> long {
        if (call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) != 1) {
            call.text = call.security.getResponseString();
            EvDebug::Error(kTag, "Failed security check. Error: [%s].", call.text.c_str());
            return static_cast<long>(Msg::RarazizeManagementRefused);
        }
        if (!EvExternal(0).preProcessXMLStringForPassword(call.info, request, call.xml)) {
            EvDebug::Error(kTag, "%s", "The passwords of the request could not be sealed for storage.");
            return static_cast<long>(Msg::GUIMSG_GENERIC_FAILURE);
        }
        FrameTransaction& tran = call.transaction();
        if (long rc = tran.start()) {
            call.text = tran.errorText();
            EvDebug::Error(kTag, "DBTran::startTran() failed error [%ld/%s].", rc, call.text.c_str());
            return rc;
        }
        std::string failureText;
        EVGui::RarazizeSoftwareCacheDetails current;
        bool applied = currentSettings(*this, request, current, failureText);
        if (auto* wanted = request.getObjectAccessor<EVGui::RarazizeSoftwareCacheDetails>(false, Request::details);
            applied && wanted)
            applied = applySettings(call, *wanted, current, tran, failureText);
        else if (applied)
            EvDebug::Debug(kTag, "%s", "Empty request Passed.");
        if (long rc = tran.commit()) {
            call.text = tran.errorText();
            EvDebug::Error(kTag, "DBTran::commitTran() failed error [%ld/%s].", rc, call.text.c_str());
            return rc;
        }
        KZGui::GenericResp response;
        if (applied) {
            EvDebug::DebugLvl(kSignature, 7, "%s", "Successfully added the AutoPatchUpdateInfo");
            SetGenericResp(response, 0, "Successful");
        } else {
            EvDebug::DebugLvl(kSignature, 7, "Adding the  AutoPatchUpdateInfo Failed. [%s]", failureText.c_str());
            SetGenericResp(response, 1, failureText);
        }
        return call.respond(response);
    }));
}
