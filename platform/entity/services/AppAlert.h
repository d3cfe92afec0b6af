#pragma once
// The alert service: one alert request by message type (the class key of the
// request's message class), its answer written over the request text, its
// database work inside the caller's transaction.
//
// A rule is its NTnotificationRule row, its recipients (NTnotificationUsers,
// NTnotificationGroups, NTnotificationExternalGroups,
// NTnotificationNonOmbrelUsers), its criteria (NTSelCriteria), its
// application filters and token rule (NTnotificationProp) and, for what no
// table holds, one document of NTAlertDetailStore (passwords in stored form).

#include "platform/entity/classes/AdaptersBase.h"
#include "platform/msg/FkMessageBase.h"

#include <string>
#include <vector>

// The twelve recipient lists of a KZGui::AlertDetail.
extern const FkField kAlertRecipientLists[12];

// The entries of the list `field` of an alert message, without making the
// list; none when it is absent (that empty list is never changed).
template <class T>
std::vector<T>& alertEntries(FkMessageBase& message, const FkField& field) {
    static std::vector<T> none;
    std::vector<T>* list = message.getlistobject<T>(field, false);
    return list ? *list : none;
}

class AppAlert : public AdaptersBase {
public:
    // The requests the service answers.
    static constexpr unsigned long kDetailRequest = 0x10003ED;
    static constexpr unsigned long kCreateRequest = 0x10003EF;
    static constexpr unsigned long kModifyRequest = 0x10003F1;
    // A modify answered with this code was stored; its text is a notice.
    static constexpr long kChangedWithNotice = 0x4A0004AA;

    AppAlert();
    ~AppAlert() override;

    // 0 on success with the answer in `xml` (a create: KZGui::AlertCreateResp;
    // a modify: KZGui::GenericResp; a detail: KZGui::AlertDetailResp); else
    // the failure code with getErrorString(), and in `xml` the answer for the
    // console or the empty text. A create or modify is one savepoint inside
    // the caller's open transaction `tran` (the thread's), a transaction of
    // its own without one; a detail is read inside it.
    int controlALertsSystem(unsigned long halvornId, unsigned long localeId, unsigned long userId,
                            unsigned long messageType, std::string& xml, void* tran);
};
