// The cross-account settings of a cloud database subclient, as the console's
// App::RDSSubclient document carries them: only the fields it holds are
// written.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityProperties.h"

int EntityProperties::setAwsSharedProperties(FkMessageBase& document, Subclient* subclient) {
    namespace Rds = App::RDSSubclientFields;
    namespace Account = App::Record2152Fields;
    if (!subclient) return failWith(kEntityNotFound, "no subclient to set the cross-account settings of");
    auto checked = [&](int rc, const char* what) {
        if (rc) failWith(rc, std::string("Unable to set ") + what + ": " + subclient->getErrorString(rc));
        return rc == 0;
    };
    if (document.isSet(Rds::enableCrossAccount) &&
        !checked(subclient->setEnableCrossAccount(document.getint64(Rds::enableCrossAccount) != 0, m_tran),
                 "the cross-account mark"))
        return m_errorCode;
    if (document.isSet(Rds::enableCrossAccountFullCopy) &&
        !checked(
            subclient->setEnableCrossAccountFullCopy(document.getint64(Rds::enableCrossAccountFullCopy) != 0, m_tran),
            "the cross-account full copy"))
        return m_errorCode;
    if (FkMessageBase* account = document.getObjectAccessor(false, Rds::crossAccount)) {
        FkMessageBase* client = account->getObjectAccessor(false, Account::destinationClient);
        if (client && client->isSet(KzEntities::ClientEntityFields::clientId) &&
            !checked(
                subclient->setCADestClient(
                    static_cast<unsigned long>(client->getint64(KzEntities::ClientEntityFields::clientId)), m_tran),
                "the destination client"))
            return m_errorCode;
        if (account->isSet(Account::destinationAccountId) &&
            !checked(subclient->setCADestAccountId(account->getint64(Account::destinationAccountId), m_tran),
                     "the destination account"))
            return m_errorCode;
        if (account->isSet(Account::destinationAccessKey) &&
            !checked(subclient->setCADestAccessKey(account->getstring(Account::destinationAccessKey), m_tran),
                     "the destination access key"))
            return m_errorCode;
    }
    return commitOwn();
}
