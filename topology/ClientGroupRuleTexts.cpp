#include "topology/ClientGroupRuleTexts.h"

#include "Db/Proc/AppSCGGetPropertyDetails.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/SmartGroupRuleQuery.h"
#include "topology/TopologyHandlers.h"

std::string generateRuleStringForRule(App::SCGRule* rule) {
    const int64_t code = rule->getint64(App::SCGRuleFields::filter);
    const std::string second = rule->getstring(App::SCGRuleFields::secondValue);
    const std::string first = encodeQuoteInXml(rule->getstring(App::SCGRuleFields::value));
    const std::string value = rule->isSet(App::SCGRuleFields::secondValue) ? second : first;
    static const struct {
        int64_t code;
        const char* words;
    } kTexts[] = {{10, " contains "},
                  {11, " does not contain "},
                  {12, " is "},
                  {13, " is not "},
                  {14, " starts with "},
                  {15, " ends with "},
                  {100, " equal to "},
                  {101, " not equal to "},
                  {102, " greater than "},
                  {103, " less than "},
                  {104, " greater than or equal to "},
                  {105, " less than or equal to "},
                  {108, " any in selection "},
                  {109, " not in selection "}};
    if (code == 1) return "is true";
    if (code == 2) return "is false";
    if (code == 106 || code == 107)
        return std::string(code == 106 ? " between " : " not in ") + first + " and " + second + " ";
    for (const auto& entry : kTexts)
        if (entry.code == code) return entry.words + value + " ";
    return "";
}

void TopologyHandlers::ComputeScgRuleString(App::SCGRuleGroup* group, unsigned long index, int localeId, DBtran* tran) {
    static const char* const kTag = "ComputeScgRuleString";
    group->setint64(App::SCGRuleGroupFields::index, static_cast<int64_t>(index));
    if (group->isSet(App::SCGRuleGroupFields::propId) && group->isSet(App::SCGRuleGroupFields::rule)) {
        SprocWrapper<AppSCGGetPropertyDetails, AppSCGGetPropertyDetails_t> procedure(kTag, tran);
        procedure.getCursor()->setValues(1, localeId,
                                         static_cast<int>(group->getint64(App::SCGRuleGroupFields::propId)));
        std::string xml;
        procedure.getXMLFromCursor(xml, nullptr, false, true);
        App::SCGProperty property;
        if (xml.empty() || property.unserialize(xml) != 0) {
            EvDebug::Error(kTag, "%s", "Error. Failed to unserialize App::SCGPropListReq XML object");
            return;
        }
        auto* rule = group->getObjectAccessor<App::SCGRule>(true, App::SCGRuleGroupFields::rule);
        group->setstring(App::SCGRuleGroupFields::ruleString, property.getstring(App::SCGPropertyFields::propName) +
                                                                  " " + generateRuleStringForRule(rule) + " ");
    }
    if (auto* children = group->getlistobject<App::SCGGroupRuleWraper>(App::SCGRuleGroupFields::rules, false)) {
        unsigned long position = 0;
        for (App::SCGGroupRuleWraper& slot : *children) {
            if (slot.isSet(App::SCGGroupRuleWraperFields::rule))
                ComputeScgRuleString(
                    slot.getObjectAccessor<App::SCGRuleGroup>(true, App::SCGGroupRuleWraperFields::rule), position,
                    localeId, tran);
            ++position;
        }
    }
}
