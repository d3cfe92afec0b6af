#include "topology/SmartGroupQueryGenerator.h"

#include "Db/Proc/AppSCGGetPropertyDetails.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "platform/log/EvDebug.h"

bool readScgProperty(const char* tag, int userId, int localeId, int64_t propertyId, App::SCGProperty& property,
                     std::string* xml) {
    SprocWrapper<AppSCGGetPropertyDetails, AppSCGGetPropertyDetails_t> procedure(tag, nullptr);
    procedure.getCursor()->setValues(userId, localeId, static_cast<int>(propertyId));
    std::string text;
    procedure.getXMLFromCursor(text, nullptr, false, true);
    if (xml) *xml = text;
    return !text.empty() && property.unserialize(text) == 0;
}

std::string CreateSCGRulesQuery(int userId, int localeId, App::SCGRuleGroup* node, int depth) {
    static const char* const kTag = "CreateSCGRulesQuery";
    return buildScgRuleQuery(*node, depth, [&](int64_t propertyId, ScgPropertyFunction& function) {
        App::SCGProperty property;
        std::string xml;
        if (!readScgProperty(kTag, userId, localeId, propertyId, property, &xml)) return false;
        EvDebug::DebugLvl(kTag, 6, "Property [%s]", xml.c_str());
        function.functionName = property.getstring(App::SCGPropertyFields::functionName);
        function.multiValue = property.getint64(App::SCGPropertyFields::isMultiValue) != 0;
        return true;
    });
}
