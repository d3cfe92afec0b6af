#include "entity/setting/PropertyRoutes.h"

#include "catalogue/PropertyChange.h"
#include "catalogue/PropertyFailure.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/SubclientEdit.h"
#include "framework/LegacyFrame.h"
#include "platform/event/EvMessageContainer.h"
#include "subclient/EvSubClient.h"

#include <cstring>

namespace {

using H = PropertyHandler;
using F = RouteFailure;
using S = RouteSuccess;

const uint32_t kSubCoded = itemId(Item::PropertyRequest);

const PropertyRoute kRoutes[] = {
    {itemId(Item::SubclientRequestOption), 0, H::SubclientItems, F::Pending, 0, S::HandlerResult},
    {itemId(Item::SubclientRequest), 0, H::SubclientItems, F::Pending, 0, S::HandlerResult},
    {itemId(Item::SubclientRequestKind), 0, H::SubclientItems, F::Pending, 0, S::HandlerResult},
    {itemId(Item::SqlBackupSetProperties), 0, H::SqlBackupSet, F::None, 0, S::HandlerResult},
    {itemId(Item::SqlInstanceProperties), 0, H::SqlInstance, F::None, 0, S::HandlerResult},
    {itemId(Item::SqlSubclientProperties), 0, H::SqlSubclient, F::None, 0, S::HandlerResult},
    {itemId(Item::SqlAppTypeProperties), 0, H::SqlAppType, F::None, 0, S::HandlerResult},
    {itemId(Item::CleanClient), 0, H::CleanClient, F::None, 0, S::HandlerResult},
    {kSubCoded, PropertyChange::ClientProperties, H::ClientProperties, F::Message, PropertyFailure::ClientProperties,
     S::UnlessZeroOr100},
    {kSubCoded, PropertyChange::AppTypeProperties, H::AppTypeProperties, F::PendingThenMessage,
     PropertyFailure::AppTypeProperties, S::UnlessZeroOr100},
    {kSubCoded, PropertyChange::BackupSetProperties, H::BackupSetProperties, F::PendingThenMessage,
     PropertyFailure::BackupSetProperties, S::OnlyOne},
    {kSubCoded, PropertyChange::SubclientItems, H::SubclientItems, F::Pending, 0, S::HandlerResult},
    {kSubCoded, PropertyChange::SubclientRequest, H::SubclientItems, F::Pending, 0, S::HandlerResult},
    {kSubCoded, PropertyChange::InstanceProperties, H::InstanceProperties, F::Instance,
     PropertyFailure::InstanceProperties, S::OnlyOne},
    {itemId(Item::XmbBackupSetFlag), 0, H::BackupSetProperties, F::Message, PropertyFailure::XmbBackupSetProperties,
     S::OnlyOne},
    {itemId(Item::AgentTypeSelector9), 0, H::AppTypeProperties, F::Message, PropertyFailure::AppTypeProperties,
     S::UnlessZeroOr100},
    {itemId(Item::AgentTypeSelector8), 0, H::AppTypeProperties, F::Message, PropertyFailure::AppTypeProperties,
     S::UnlessZeroOr100},
};

// The message a failed route answers with, 0 when it answers nothing more.
unsigned long failureAnswer(const PropertyRoute& route, const RouteAnswer& answer) {
    auto pendingSent = [&] {
        return answer.subclient.checkToSendResponse(false, static_cast<long long>(answer.info->requestValue()),
                                                    answer.info->socket);
    };
    switch (route.failure) {
    case F::None:
    case F::Pending: return 0;
    case F::Message: return route.failureMessage;
    case F::PendingThenMessage: return pendingSent() ? 0 : route.failureMessage;
    case F::Instance:
        if (answer.container.GetMessageID() != 0) return static_cast<unsigned long>(answer.container.GetMessageID());
        return pendingSent() ? 0 : answer.pendingErrorMessageId;
    }
    return 0;
}

}  // namespace

const PropertyRoute* findPropertyRoute(uint32_t item, uint32_t subCode) {
    for (const PropertyRoute& route : kRoutes)
        if (route.item == item && route.subCode == subCode) return &route;
    return nullptr;
}

const PropertyRoute* findPropertyRoute(uint32_t item, const char* value, unsigned length) {
    uint32_t subCode = 0;
    if (item == kSubCoded) std::memcpy(&subCode, value, length < sizeof subCode ? length : sizeof subCode);
    return findPropertyRoute(item, subCode);
}

bool answerPropertyRoute(const PropertyRoute& route, long result, const RouteAnswer& answer) {
    if (route.failure == F::Pending)
        answer.subclient.checkToSendResponse(result != 0, static_cast<long long>(answer.info->requestValue()),
                                             answer.info->socket);
    else if (result == 0)
        if (unsigned long messageId = failureAnswer(route, answer))
            sendLegacyFailure(answer.info, answer.event, messageId);
    switch (route.success) {
    case S::HandlerResult: return result != 0;
    case S::UnlessZeroOr100: return result != 0 && result != 100;
    case S::OnlyOne: return result == 1;
    }
    return false;
}
