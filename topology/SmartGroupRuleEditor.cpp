// The lists of the smart-group rule editor: the comparison table built here,
// the property list and a property's values from their procedures.

#include "topology/SmartGroupFilters.h"

#include "Db/Proc/AppSCGGetEnumValues.h"
#include "Db/Proc/AppSCGGetPropertyDetails.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "topology/TopologyHandlers.h"

#include <string>

namespace {

// Comparison code and property type, in the console's order.
struct FilterRow {
    int label, propType;
};
constexpr FilterRow kFilters[] = {
    {1, 1},   {2, 1},   {10, 2},  {11, 2},  {12, 2},  {13, 2},  {14, 2},  {15, 2},  {100, 4}, {101, 4}, {100, 3},
    {101, 3}, {102, 3}, {103, 3}, {104, 3}, {105, 3}, {106, 3}, {111, 3}, {108, 6}, {109, 6}, {108, 7}, {109, 7},
    {100, 8}, {101, 8}, {100, 9}, {101, 9}, {102, 9}, {103, 9}, {104, 9}, {105, 9}, {12, 10}, {13, 10},
};

// The rule editor's lists: the message layer's and the decoder's own codes
// answered as an App::GenericResp.
constexpr XmlFrame editorList(const char* tag) { return XmlFrame::appGeneric(tag).onLayerFailure(kXmlStepCodes); }
constexpr auto kFilterList = editorList("onMsgSCGFiltersReq");
constexpr auto kPropertyList = editorList("onMsgSCGPropListReq");
constexpr auto kEnumValues = editorList("onMsgSCGGetEnumValuesReq");

// A procedure's XML answer into `xml`; 0, or -1 on a database error.
template <class Procedure, class Row, class... Args>
long procedureAnswer(const char* tag, std::string& xml, const Args&... args) {
    SprocWrapper<Procedure, Row> procedure(tag, nullptr);
    procedure.getCursor()->setValues(args...);
    xml.clear();
    return procedure.getXMLFromCursor(xml, nullptr, false, true);
}

int localeOf(const MessageInfo* info) { return static_cast<int>(EvReturnData::returnLocaleId(info->requestValue())); }

}  // namespace

void AppendFilter(std::vector<App::SCGFilter>& filters, int value, App::SCGFilterLabel label, App::SCGPropType type) {
    App::SCGFilter& filter = filters.emplace_back();
    filter.setint64(App::SCGFilterFields::value, value);
    filter.setint64(App::SCGFilterFields::label, label);
    filter.setint64(App::SCGFilterFields::propType, type);
}

void AppendFilter(std::vector<App::SCGFilter>& filters, App::SCGFilterLabel label, App::SCGPropType type) {
    AppendFilter(filters, label, label, type);
}

void InitFilters(std::vector<App::SCGFilter>& filters) {
    for (const FilterRow& row : kFilters)
        AppendFilter(filters, static_cast<App::SCGFilterLabel>(row.label), static_cast<App::SCGPropType>(row.propType));
}

long TopologyHandlers::onMsgSCGFiltersReq(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kFilterList, info, xml, nullptr, [&](XmlCall& call) {
        std::vector<App::SCGFilter> filters;
        InitFilters(filters);
        App::SCGFiltersResp response;
        response.setlistobject(App::SCGFiltersRespFields::filters, filters);
        return call.respond(response);
    });
}

long TopologyHandlers::onMsgSCGPropListReq(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kPropertyList.tag, 6, "Input request [%s]", xml.c_str());
    App::SCGPropListReq request;
    return runXmlFrame(kPropertyList, info, xml, &request, [&](XmlCall& call) {
        const long status = procedureAnswer<AppSCGGetPropertyDetails, AppSCGGetPropertyDetails_t>(
            kPropertyList.tag, call.xml, static_cast<int>(call.userId), localeOf(info), 0);
        EvDebug::DebugLvl(kPropertyList.tag, 6, "Output response [%s]", call.xml.c_str());
        return status;
    });
}

long TopologyHandlers::onMsgSCGGetEnumValuesReq(MessageInfo* info, std::string& xml) {
    App::SCGGetEnumValuesReq request;
    return runXmlFrame(kEnumValues, info, xml, &request, [&](XmlCall& call) {
        const std::string property = request.getstring(App::SCGGetEnumValuesReqFields::property);
        const long status = procedureAnswer<AppSCGGetEnumValues, AppSCGGetEnumValues_t>(
            kEnumValues.tag, call.xml, static_cast<int>(call.userId), localeOf(info), property.c_str());
        EvDebug::DebugLvl(kEnumValues.tag, 6, "Output response [%s]", call.xml.c_str());
        return status;
    });
}
