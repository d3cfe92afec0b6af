// The notification messages of a rule, their default texts and token
// sections, and its run-command action.

#include "Db/Tbl/NTnotificationProp.h"
#include "Db/Tbl/NTnotificationTemplate.h"
#include "catalogue/messages/SecurityAlerts.h"
#include "msg/Common.h"
#include "platform/entity/services/AppAlert.h"
#include "platform/log/EvDebug.h"
#include "security/alerts/AlertFields.h"
#include "security/alerts/AlertMsgManager.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

namespace Message = KZGui::AlertNotifMsgFields;
namespace Content = KZGui::NotifMessageContentFields;
namespace Command = KZGui::CmdBrowseInfoFields;

constexpr int kLookupIsolation = 4;
constexpr int kRunCommand = 16;
constexpr int kWorkflow = 0x10000;
// Does not count as a configured type when it is the only bit of the normal level's mask.
constexpr int kNoNotification = 0x20000;
constexpr int kSecondTextLimit = 50;

// Where a type's second text comes from.
enum class SecondText { None, LongText, PagerText };

// What setNotifMsgs has to know about one notification type. The type's value is also its bit in
// the list item's masks, so a new type has to be a power of two of its own. `refusal` is used only
// where acceptedAtCreation is false.
struct NotifTypeRow {
    int type;
    bool acceptedAtCreation;
    const char* refusal;
    SecondText second;
    bool sendsFlag;          // 9/15 is 1
    bool keptOnOverwrite;    // its previous content is the base of the new message
    bool survivesOverwrite;  // stays though the overwrite does not name it
};

constexpr const char* kUnknown = " Unknown notification";

// rowOf takes the first row that matches, so list each type once. acceptedAtCreation does more
// than guard a create: an overwrite drops stored messages of the accepted types and builds the
// requested ones anew, while messages of other types may stay as they are.
const NotifTypeRow kNotifTypes[] = {
    {1, true, "", SecondText::LongText, true, false, false},
    {2, false, " Pager notification", SecondText::None, true, false, false},
    {4, true, "", SecondText::None, false, false, false},
    {8, true, "", SecondText::None, false, false, false},
    {16, true, "", SecondText::None, true, false, false},
    {32, false, " Qsm notification", SecondText::None, true, false, false},
    {64, false, "Scheduler notification", SecondText::None, true, false, false},
    {128, false, " Content indexing notification", SecondText::None, true, false, false},
    {256, false, "Advisory notification", SecondText::None, true, false, false},
    {512, false, kUnknown, SecondText::LongText, true, true, false},
    {1024, false, kUnknown, SecondText::None, false, true, false},
    {4096, false, " Comments notification", SecondText::None, true, false, false},
    {8192, true, "", SecondText::PagerText, true, false, false},
    {0x8000, true, "", SecondText::None, false, true, false},
    {kWorkflow, true, "", SecondText::LongText, true, false, false},
    {kNoNotification, true, "", SecondText::None, true, false, false},
    {0x40000, false, kUnknown, SecondText::None, true, false, true},
    {0x80000, false, kUnknown, SecondText::None, true, false, true},
};

// A type without a row, such as 2048, gets the fallback: refused on a create, no second text, 9/15
// set to 1. The rows are static, so the returned reference stays valid.
const NotifTypeRow& rowOf(int64_t type) {
    static const NotifTypeRow unknown{0, false, kUnknown, SecondText::None, true, false, false};
    for (const NotifTypeRow& row : kNotifTypes)
        if (row.type == type) return row;
    return unknown;
}

std::vector<KZGui::AlertNotifMsg>& messagesOf(KZGui::AlertDetail& detail) {
    return alerts::listOf<KZGui::AlertNotifMsg>(detail, alerts::Detail::notifications);
}

// Type and level identify a message; text and locale play no part. Type 1 can therefore stand in
// the detail twice, at level 1 and at level 2.
bool sameMessage(const KZGui::AlertNotifMsg& a, const KZGui::AlertNotifMsg& b) {
    return a.getint64(Message::notifType) == b.getint64(Message::notifType) &&
           a.getint64(Message::escalationLevel) == b.getint64(Message::escalationLevel);
}

std::string given(const KZGui::NotifMessageContent& content, const FkField& field) {
    return content.isSet(field) ? content.getstring(field) : std::string();
}

}  // namespace

// Each pass removes one pair of markers and searches again from the start. A section that lacks a
// space after its marker or numbers, or its closing marker, ends the loop and stays as it is, with
// all that follows. Example: x, directly followed by a section with numbers 5,7 and text hi, then
// a space and y. Ids {7} give "x hi y", ids {9} give "xy".
int processTokenForAlert(std::string& text, std::vector<int> ids, bool escaped) {
    const std::string open = escaped ? "&lt;MsgTokSep" : "<MsgTokSep";
    const std::string close = escaped ? "MsgTokSep&gt;" : "MsgTokSep>";
    for (std::string::size_type start = text.find(open); start != std::string::npos; start = text.find(open)) {
        const std::string::size_type first = text.find(' ', start + 1);
        if (first == std::string::npos) break;
        const std::string::size_type second = text.find(' ', first + 1);
        if (second == std::string::npos) break;
        std::vector<std::string> numbers;
        splitString(text.substr(first + 1, second - first - 1), numbers, ',');
        const std::string::size_type end = text.find(close, second);
        if (end == std::string::npos) break;
        // One matching number is enough to keep the section. atoi turns a piece that is not a
        // number into 0, which matches if `ids` holds 0.
        const bool keep = std::any_of(numbers.begin(), numbers.end(), [&](const std::string& number) {
            return std::find(ids.begin(), ids.end(), std::atoi(number.c_str())) != ids.end();
        });
        // The one character after the closing marker goes with it.
        const std::string::size_type after = std::min(end + close.size() + 1, text.size());
        text = text.substr(0, start) + (keep ? text.substr(second, end - second) : std::string()) + text.substr(after);
    }
    return 1;
}

int processTokenForAlert(std::string& text, std::vector<int> ids) {
    processTokenForAlert(text, ids, true);
    return processTokenForAlert(text, ids, false);
}

// Serves two purposes in setNotifMsgs: refusing types on a create, and telling which stored
// messages an overwrite drops. An accepted type leaves `description` untouched.
bool AlertMsgManager::isSuportedNotifType(int type, std::string& description) {
    const NotifTypeRow& row = rowOf(type);
    if (row.acceptedAtCreation) return true;
    description = row.refusal;
    return false;
}

// `formatType` 0 selects the main text and 1 the second text. A failure is logged but records no
// message, and it ends the setNotifMsgs call that asked for the text.
bool AlertMsgManager::fetchDefaultNotifMsg(std::string& text, int locale, int alertTypeId, int notifType,
                                           int formatType) {
    const char* tag = "fetchDefaultNotifMsg";
    EvDebug::DebugLvl(tag, 4, "Getting  Default notification message ");
    NTnotificationTemplate templates(nullptr);
    templates.setWhere("locale = %d and NTalertTypeID = %d and messageType = %d and messageFormatType = %d", locale,
                       alertTypeId, notifType, formatType);
    templates.setIsolationType(kLookupIsolation);
    const int rc = getOneRow(&templates, false, -1, 0);
    // 1004, an error for fetchAlertTypeFromCriteria, is accepted here: when several templates
    // match, the row that was fetched serves. Any other status but 0 fails.
    if (rc != 0 && rc != 1004) {
        EvDebug::Error(tag,
                       "Error : Unable to fetch unique default message format from DB for alertTypeId  [%d] localeId "
                       "[%d] notiftype [%d] and messageFormatType [%d]",
                       alertTypeId, locale, notifType, formatType);
        return false;
    }
    // The column may be null, and a std::string must not be assigned from a null pointer.
    const char* found = templates.getDataPtr()->defaultformatString;
    text = found ? found : "";
    return true;
}

// A message already present for the same type and level wins, and the new one is dropped without
// an error. An add therefore never changes a stored text. An overwrite gets its new texts in
// because setNotifMsgs has erased the old messages first.
bool AlertMsgManager::addNotfMsg(KZGui::AlertNotifMsg& message) {
    std::vector<KZGui::AlertNotifMsg>& messages = messagesOf(alertDetail);
    if (std::none_of(messages.begin(), messages.end(), [&](const auto& m) { return sameMessage(m, message); }))
        messages.push_back(message);
    return true;
}

// Removes the first message of the same type and level. Finding none counts as success too.
bool AlertMsgManager::deleteNotfMsg(KZGui::AlertNotifMsg& message) {
    EvDebug::DebugLvl("deleteNotfMsg", 4, "removing [%d] notifType from existing alert rule ",
                      static_cast<int>(message.getint64(Message::notifType)));
    std::vector<KZGui::AlertNotifMsg>& messages = messagesOf(alertDetail);
    auto found = std::find_if(messages.begin(), messages.end(), [&](const auto& m) { return sameMessage(m, message); });
    if (found != messages.end()) messages.erase(found);
    return true;
}

KZGui::CmdBrowseInfo AlertMsgManager::ConvertRunCommandInfoToCmdBrowseInfo(KZGui::RunCommandInfo info) {
    namespace Run = KZGui::RunCommandInfoFields;
    namespace Account = Common::UserPasswordFields;
    KZGui::CmdBrowseInfo command;
    command.setint64(Command::kind, 1);
    command.setstring(Command::secondText, info.getstring(Run::secondText));
    const std::string path = info.getstring(Run::path);
    command.setstring(Command::path, path);
    // rfind with position 0 matches at the very start or not at all: a path that begins with two
    // backslashes gives 1, one that begins with a drive letter gives 0.
    command.setint64(Command::networkPath, path.rfind("\\\\", 0) == 0 ? 1 : 0);
    const auto* account = info.getObjectAccessor<Common::UserPassword>(false, Run::account);
    const std::string user = account ? account->getstring(Account::userName) : std::string();
    // A non-empty user name also proves that `account` is not null, which the lines below rely on.
    // Without a user name, no account field is written at all.
    if (!user.empty()) {
        const std::string domain = account->getstring(Account::domainName);
        command.setint64(Command::hasAccount, 1);
        command.setstring(Command::account, domain.empty() ? user : domain + "\\" + user);
        FkProtectedText password{
            account->isSet(Account::password) ? account->getpstringobjectByRef(Account::password).value : std::string(),
            1};
        command.setpstringobject(Command::password, password);
    }
    return command;
}

namespace {

// What both front ends take from a rule: its criteria, locale, run command
// and list operation.
struct RuleTexts {
    std::vector<int> criteriaIds;
    int locale;
    KZGui::RunCommandInfo runCommand;
    int listOperation;
};

// Replaces absent parts so that the worker needs no null checks: the criteria list becomes {0},
// the locale 0, and the run command an empty one, which the worker neither adds nor counts because
// it has no path. The criteria list always has exactly one entry.
RuleTexts textsOf(KZGui::AlertRuleDetail& rule) {
    const auto* criterion = rule.getObjectAccessor<KZGui::AlertRuleCriterion>(false, alerts::Rule::criterion);
    const auto* locale = rule.getObjectAccessor<KZGui::AlertLocale>(false, alerts::Rule::locale);
    const auto* command = rule.getObjectAccessor<KZGui::RunCommandInfo>(false, alerts::Rule::runCommand);
    return {{criterion ? static_cast<int>(criterion->getint64(KZGui::AlertRuleCriterionFields::criteriaId)) : 0},
            locale ? static_cast<int>(locale->getint64(KZGui::AlertLocaleFields::localeId)) : 0,
            command ? *command : KZGui::RunCommandInfo(),
            static_cast<int>(rule.getint64(alerts::Rule::notifListOperation))};
}

// An absent list reads as no types. For an overwrite of the normal level this ends in the error
// for a rule without notification types, unless a stored message that stays supplies a bit.
std::vector<KZGui::NotificationType> typesOf(FkMessageBase& message, const FkField& field) {
    std::vector<KZGui::NotificationType> types;
    if (const auto* list = message.getlistint64(field.pos, field.num, field.classKey, field.fieldKey, false))
        for (int64_t type : *list) types.push_back(static_cast<KZGui::NotificationType>(type));
    return types;
}

KZGui::NotifMessageContent contentOf(FkMessageBase& message, const FkField& field) {
    const auto* content = message.getObjectAccessor<KZGui::NotifMessageContent>(false, field);
    return content ? *content : KZGui::NotifMessageContent();
}

}  // namespace

// One flag covers types, texts and run command together, so a modify cannot change the command
// alone without passing through the message steps.
bool AlertMsgManager::setNotifMsgs(KZGui::AlertRuleDetail rule) {
    if (!acts(rule, kNotificationTexts, "setNotifMsgs", "Not setting notification messages")) return true;
    RuleTexts texts = textsOf(rule);
    return setNotifMsgs(typesOf(rule, alerts::Rule::notifTypes), texts.criteriaIds, texts.locale,
                        contentOf(rule, alerts::Rule::content), texts.runCommand, texts.listOperation, false);
}

bool AlertMsgManager::setNotifMsgs(KZGui::AlertRuleAdvancedDetail advanced) {
    namespace Advanced = KZGui::AlertRuleAdvancedDetailFields;
    // These are the flags of the advanced detail, not those of the rule: in ModificationFlag the
    // bit 0x4 names the user groups.
    if (isModification() && !(advanced.getint64(Advanced::modificationFlags) & 0x4)) {
        EvDebug::DebugLvl("setNotifMsgs", 4, "Not setting escalated notification messages");
        return true;
    }
    // The escalated types and content come from the advanced detail, while criteria, locale, run
    // command and list operation come from the rule inside it.
    auto* rule = advanced.getObjectAccessor<KZGui::AlertRuleDetail>(true, Advanced::rule);
    RuleTexts texts = textsOf(*rule);
    return setNotifMsgs(typesOf(advanced, Advanced::escalatedNotifTypes), texts.criteriaIds, texts.locale,
                        contentOf(advanced, Advanced::escalatedContent), texts.runCommand, texts.listOperation, true);
}

// Works on one level, 1 normal or 2 escalated, in four stages: the run command, the clearing for
// an overwrite, one message per requested type, and the type mask. The list item must already hold
// the alert type, since default texts are looked up by it. A failure midway leaves alertDetail
// partly changed, so it must not be used after a false.
bool AlertMsgManager::setNotifMsgs(std::vector<KZGui::NotificationType> types, std::vector<int> criteriaIds, int locale,
                                   KZGui::NotifMessageContent content, KZGui::RunCommandInfo runCommand,
                                   int listOperation, bool escalated) {
    const char* tag = "setNotifMsgs";
    EvDebug::DebugLvl(tag, 4, "Getting notification messages ");
    const int level = escalated ? 2 : 1;
    // Collects the types this call has dealt with. For a removal these are the types to take away,
    // until the last stage turns them into the types that remain.
    int64_t mask = 0;
    // Old messages of types marked keptOnOverwrite, saved before they are erased so that the new
    // message can start from them.
    std::map<int64_t, KZGui::AlertNotifMsg> kept;
    const auto requested = [&](int64_t type) { return std::find(types.begin(), types.end(), type) != types.end(); };

    // The run command is stored as a command record and not as a message, so it is settled here
    // and skipped by the loop over the types. Each level has its own command.
    if (requested(kRunCommand)) {
        KZGui::CmdBrowseInfo command = ConvertRunCommandInfoToCmdBrowseInfo(runCommand);
        command.setint64(Command::escalationLevel, level);
        std::vector<KZGui::CmdBrowseInfo>& commands =
            alerts::listOf<KZGui::CmdBrowseInfo>(alertDetail, alerts::Detail::commands);
        const auto ofLevel = std::find_if(commands.begin(), commands.end(), [&](const KZGui::CmdBrowseInfo& c) {
            return c.getint64(Command::escalationLevel) == level;
        });
        // Except for a removal, a command without a path is neither stored nor counted. A create
        // that asks for type 16 alone and gives no path therefore fails the final check.
        const bool hasText = !command.getstring(Command::path).empty();
        if (listOperation == 3) {
            if (ofLevel != commands.end()) commands.erase(ofLevel);
            // The bit is set even when no command was found, since the last stage uses it to clear
            // the type from the previous mask.
            mask |= kRunCommand;
        } else if (listOperation == 2) {
            if (hasText) {
                // An add leaves an existing command of this level as it is, but the type still
                // counts as present.
                if (ofLevel == commands.end()) commands.push_back(std::move(command));
                mask |= kRunCommand;
            }
        } else if (hasText) {
            // Erase before appending: push_back may move the elements and make `ofLevel` invalid.
            if (ofLevel != commands.end()) commands.erase(ofLevel);
            commands.push_back(std::move(command));
            mask |= kRunCommand;
        }
    }

    std::vector<KZGui::AlertNotifMsg>& messages = messagesOf(alertDetail);
    // Every operation other than 2 and 3 is an overwrite, 0 included, and on a create as well.
    if (listOperation != 2 && listOperation != 3) {
        std::string ignored;
        for (auto message = messages.begin(); message != messages.end();) {
            const int64_t type = message->getint64(Message::notifType);
            // Example: an overwrite with types {1, 2} meets stored messages of types 1, 2, 32 and
            // 0x40000 at this level. 1 is accepted at creation, so it is erased and rebuilt below.
            // 2 stays because it is requested, 32 goes, and 0x40000 stays because it survives
            // unnamed. The mask is then 0x40002, and the loop over the types brings it to 0x40003.
            const NotifTypeRow& row = rowOf(type);
            if (message->getint64(Message::escalationLevel) != level) {
                ++message;
            } else if (type == 512 || type == 1024 || isSuportedNotifType(static_cast<int>(type), ignored)) {
                // Copy before the erase, which destroys the element. 512 and 1024 take this branch
                // although a create refuses them, so their old content becomes the base of the new
                // message.
                if (row.keptOnOverwrite) kept[type] = *message;
                message = messages.erase(message);
            } else if (!requested(type) && !row.survivesOverwrite) {
                message = messages.erase(message);
            } else {
                mask |= type;
                ++message;
            }
        }
    }

    for (KZGui::NotificationType type : types) {
        if (type == kRunCommand) continue;
        const NotifTypeRow& row = rowOf(type);
        std::string description;
        // Only a create refuses these types. A modify lets them through, since a stored alert may
        // already carry them.
        if (!isSuportedNotifType(type, description) && !isModification()) {
            // Goes into the event before recordMessage formats the text; type 2 adds "2: Pager
            // notification , ".
            event << (std::to_string(type) + ":" + description + " , ").c_str();
            return recordMessage(Msg::NotificationTypesNotSupported);
        }
        mask |= type;
        // Starting from the saved message preserves those of its fields that are not set below.
        // All other types start blank.
        KZGui::AlertNotifMsg message = row.keptOnOverwrite && kept.count(type) ? kept[type] : KZGui::AlertNotifMsg();
        message.setint64(Message::notifType, type);
        message.setint64(Message::escalationLevel, level);
        message.setint64(Message::localeId, locale);
        message.setint64(Message::f4_4, 0);
        message.setint64(Message::f9_15, row.sendsFlag ? 1 : 0);
        const auto* alertType = listItem().getObjectAccessor<KZGui::IdName>(false, alerts::Item::alertType);
        const int alertTypeId = alertType ? static_cast<int>(alertType->getint64(KZGui::IdNameFields::id)) : 0;
        // Token sections are resolved in default templates only. A text given by the rule is
        // stored as it came, markers included.
        const auto resolvedDefault = [&](int format, std::string& text) {
            if (!fetchDefaultNotifMsg(text, locale, alertTypeId, type, format)) return false;
            processTokenForAlert(text, criteriaIds);
            return true;
        };
        const std::string mainText = given(content, Content::textMessage);
        if (mainText.empty()) {
            std::string text;
            if (!resolvedDefault(0, text)) return false;
            message.setstring(Message::text, text);
        } else {
            message.setstring(Message::text, mainText);
            // For this type the given main text must be a serialized entity. It is stored twice,
            // as text and as the parsed entity; a default text is not parsed.
            if (type == kWorkflow) {
                KzEntities::GenericEntity workflow;
                if (workflow.unserialize(mainText) != 0) {
                    EvDebug::Error(tag,
                                   "workflow entity info was not set properly in notificationcontent->textMessage[%s]",
                                   mainText.c_str());
                    return false;
                }
                message.setObjectAccessor(Message::entity, workflow);
            }
        }
        if (row.second != SecondText::None) {
            const std::string second = row.second == SecondText::PagerText ? given(content, Content::pagerText)
                                                                           : given(content, Content::secondText);
            // A pager text is used whenever it is not empty. The other kind has to be longer than
            // the limit: 50 characters are replaced by the default of format 1, 51 are kept.
            const bool takesGiven =
                row.second == SecondText::PagerText ? !second.empty() : second.size() > kSecondTextLimit;
            std::string text = second;
            if (!takesGiven && !resolvedDefault(1, text)) return false;
            message.setstring(Message::secondText, text);
        }
        // On a create the message is added whatever the list operation says. For a removal,
        // deleteNotfMsg looks only at the type and level of the message built above.
        if (!isModification() || listOperation == 2) {
            addNotfMsg(message);
        } else if (listOperation == 3) {
            deleteNotfMsg(message);
        } else {
            // Logged for an overwrite (1) too: only the mask below tells 1 apart.
            EvDebug::DebugLvl(tag, 4, " Invalid notification listoperationType it will work as overWrite");
            addNotfMsg(message);
        }
    }

    // Turns the handled types into the resulting mask, for which previousNotifTypes must already
    // hold the stored mask of this level. With 0x5 stored, adding type 8 gives 0xD and removing
    // type 4 gives 0x1. An overwrite uses the mask as collected.
    if (isModification()) {
        if (listOperation == 2)
            mask |= previousNotifTypes;
        else if (listOperation == 3)
            mask = previousNotifTypes & ~mask;
        else if (listOperation != 1)
            EvDebug::DebugLvl(tag, 4, " Invalid notification listoperationType it will work as overWrite");
    }
    // The escalated level may end up without any type, so mask 0 is stored and accepted here.
    if (escalated) {
        listItem().setint64(alerts::Item::escalatedNotifTypeMask, mask);
        return true;
    }
    // The normal level needs a type besides kNoNotification: 0 and 0x20000 are refused, 0x20001
    // passes. Removing the last type of an alert is refused in the same way, with the messages
    // already taken out of alertDetail.
    if (mask != 0 && mask != kNoNotification) {
        listItem().setint64(alerts::Item::notifTypeMask, mask);
        return true;
    }
    EvDebug::Error(tag,
                   "Validation error while processing :  The alertRule does not have any notification type "
                   "configured ");
    return recordMessage(Msg::AlertRuleNoNotificationType);
}

// Fetches the whole stored detail but takes over its message list alone, replacing the one in
// alertDetail. Call it before messages are added or removed, or those changes are lost. A reply
// without a detail gives an empty list, and a false comes without a recorded text.
bool AlertMsgManager::getPreviousNotifMsgs(int alertId, int localeId) {
    const char* tag = "getPreviousNotifMsgs";
    KZGui::AlertDetailReq request;
    request.setint64(KZGui::AlertDetailReqFields::alertId, alertId);
    std::string text;
    if (request.serialize(text, true) != 0) {
        EvDebug::Error(tag, "Error : Xml serialization failed for alertDetailReq");
        return false;
    }
    AppAlert service;
    service.controlALertsSystem(2, static_cast<unsigned long>(localeId), static_cast<unsigned long>(userId),
                                AppAlert::kDetailRequest, text, dbTran);
    KZGui::AlertDetailResp response;
    if (response.unserialize(text) != 0) {
        EvDebug::Error(tag, "Error : Unserialization failed of xml alertDetailReqRespString %s", text.c_str());
        return false;
    }
    EvDebug::DebugLvl(tag, 4, "Alert detail response obtained [ %s]", response.logXML().c_str());
    auto* stored = response.getObjectAccessor<KZGui::AlertDetail>(true, KZGui::AlertDetailRespFields::detail);
    alertDetail.setlistobject(alerts::Detail::notifications, messagesOf(*stored));
    return true;
}

// Reads the property by ruleId, which must be set beforehand. With status 1004 the row that was
// fetched is used, as for the default texts.
bool AlertMsgManager::retrieveTokenRuleForAlert() {
    NTnotificationProp property(nullptr);
    property.setWhere("componentNameId =  %d and attrName = '%s'", ruleId, "Alert Token Rule Xml");
    property.setIsolationType(kLookupIsolation);
    const int rc = getOneRow(&property, false, -1, 0);
    if (rc == 0 || rc == 1004) {
        const char* value = property.getDataPtr()->attrVal;
        alertDetail.setstring(alerts::Detail::tokenRule, value ? value : "");
        return true;
    }
    // No row is a normal case: the alert has no token rule, and the field is emptied so that no
    // earlier value remains.
    if (rc == 100) {
        alertDetail.setstring(alerts::Detail::tokenRule, "");
        return true;
    }
    EvDebug::Error("retrieveTokenRuleForAlert", "Error : While getting Token rule details from NTnotificationProp [%d]",
                   rc);
    return false;
}
