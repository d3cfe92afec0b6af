#pragma once
// What the alert requests' steps share: the fields of the rule and of the
// detail, the catalogue's messages, and list access.

#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/services/AppAlert.h"

#include <vector>

namespace alerts {

namespace Rule = KZGui::AlertRuleDetailFields;
namespace Detail = KZGui::AlertDetailFields;
namespace Item = KZGui::AlertListItemFields;

// Messages of the catalogue.
constexpr unsigned long kStoredDetailUnavailable = 0x4A0000AC;
constexpr unsigned long kServiceFailed = 0x4A0000AE;
constexpr unsigned long kSecurityFailedOnCreate = 0x4A000317;
constexpr unsigned long kAlertTypeNotFound = 0x4A00046C;
constexpr unsigned long kAlertTypeNotGiven = 0x4A00046D;
constexpr unsigned long kInvalidCriteriaParams = 0x4A00046F;
constexpr unsigned long kNoEntities = 0x4A000470;
constexpr unsigned long kEmptyAlertName = 0x4A000474;
constexpr unsigned long kNoRecipients = 0x4A000479;
constexpr unsigned long kConversionFailed = 0x4A00047B;
constexpr unsigned long kStatusNeedsType3 = 0x4A0004C1;
constexpr unsigned long kInvalidEntities = 0x4A0004C3;
constexpr unsigned long kStatusNeedsType3Or4 = 0x4A000504;

// The list of `field`, made empty when absent.
template <class T>
std::vector<T>& listOf(FkMessageBase& message, const FkField& field) {
    return *message.getlistobject<T>(field, true);
}

// Whether every recipient list of `detail` is empty.
inline bool noRecipients(KZGui::AlertDetail& detail) {
    for (const FkField& list : kAlertRecipientLists) {
        const auto* entries = detail.getlistobject<KZGui::IdIdName>(list, false);
        if (entries && !entries->empty()) return false;
    }
    return true;
}

}  // namespace alerts
