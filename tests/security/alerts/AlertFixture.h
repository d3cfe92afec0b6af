/*
 * Seeds an alert catalogue before each test and builds the alert records that tests send or store.
 * SetUp runs the base fixture first, then inserts the catalogue rows and makes user 1 the
 * envelope's user; TearDown withdraws the environment variable before the base cleans up. The
 * builders are static and use no fixture state, so they can also be called from case tables and
 * from lambdas without a capture. They nest: detail() is put together from idName(), recipient(),
 * client() and treeOf(), and createRequest() or modifyRequest() wraps the result.
 */
#pragma once
// The rights fixture's users with an alert catalogue:
//   categories 1 "Job Management", 2 "Configuration"
//   alert types 3 "Job failed" (criteria 1, 2, 3; watches clients), 4 "Job delayed" (criterion 2),
//     74 "Media" (criterion 4), 20 "Quiet" (no criteria)
//   criteria 1 (one '<' mark), 2 (two), 3 (three), 4 (none)
//   default texts of type 3, locale 0, with token sections: e-mail (type 4)
//   "Job <JOB ID> <MsgTokSep 1 failed MsgTokSep> <MsgTokSep 2,3 ran long MsgTokSep> on <CLIENT>", and
//   for type 1 the main text "Job failed &lt;MsgTokSep 2 late MsgTokSep&gt; now" and the second "Long text"
// and builders of the alert requests.

#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "tests/support/Envelope.h"
#include "tests/support/RightsFixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

class AlertFixture : public RightsFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the next lines already use tempDir() and sql(), which
        // this class does not define itself.
        RightsFixture::SetUp();
        // The last argument 1 overwrites a value inherited from the shell, so the key directory is
        // the one under the test's own directory. The variable belongs to the whole process, which
        // is why TearDown has to remove it.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        sql("INSERT INTO NTcategory (id, name, nameID) VALUES (1, 'Job Management', 0), (2, 'Configuration', 0)");
        // The last column refers to the category ids inserted just above. A create for type 74 is
        // expected to come out under "Configuration", so moving a type to another category changes
        // expected requests.
        sql("INSERT INTO NTAlertType (id, name, nameID, categoryID) VALUES (3, 'Job failed', 0, 1), "
            "(4, 'Job delayed', 0, 1), (74, 'Media', 0, 2), (20, 'Quiet', 0, 2)");
        // The nameID selects the text whose '<' marks are counted against the parameters of a
        // rule. A test that gives several criteria the same nameID thereby gives them the same
        // number of parameters.
        sql("INSERT INTO NTcriteria (id, name, nameID) VALUES (1, 'Job failed', 1242497025), "
            "(2, 'Long backup', 1242497026), (3, 'Low space', 1242497027), (4, 'Library offline', 1242497028)");
        // Each pair is criterion, then type. Criterion 2 stands under types 3 and 4, so it does
        // not settle the type alone, while criterion 4 stands only under 74 and does. Type 20 has
        // no pair.
        sql("INSERT INTO NTAvailCriteria (criteriaid, alertTypeId) VALUES (1, 3), (2, 3), (3, 3), (2, 4), (4, 74)");
        // Only type 3 gets a row here. That makes an empty entity list an error for type 3 and
        // acceptable for type 74.
        sql("INSERT INTO NTalertNodeTypeMap (NTalertTypeID, nodeType) VALUES (3, 3)");
        // The two rows with message type 1 differ only in messageFormatType, 0 for the main text
        // and 1 for the second.
        sql("INSERT INTO NTnotificationTemplate (NTalertTypeID, messageType, locale, defaultformatString, "
            "messageFormatType) VALUES (3, 4, 0, 'Job <JOB ID> <MsgTokSep 1 failed MsgTokSep> <MsgTokSep 2,3 ran "
            "long MsgTokSep> on <CLIENT>', 0), (3, 1, 0, 'Job failed &lt;MsgTokSep 2 late MsgTokSep&gt; now', 0), "
            "(3, 1, 0, 'Long text', 1)");
        envelope->userId = 1;
        // The sizeof gives the capacity only as long as userName is an array; snprintf cuts a
        // longer name and still terminates it.
        std::snprintf(envelope->userName, sizeof envelope->userName, "admin");
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }

    // Entity type and client id are the only fields set, so two clients with the same id serialise
    // to the same text. The merge and exclude tests compare lists through that text.
    static KzEntities::GenericEntity client(long long id) {
        KzEntities::GenericEntity entity;
        entity.setint64(KzEntities::GenericEntityFields::entityType, 3);
        entity.setint64(KzEntities::GenericEntityFields::clientId, id);
        return entity;
    }

    // The detail keeps its entities as a string, not as nested records. A request that carries
    // this text therefore shows it escaped, with &lt; in place of each opening mark.
    static std::string treeOf(const std::vector<KzEntities::GenericEntity>& entities) {
        KZGui::HalvornTreeNode node;
        node.setlistobject(KZGui::HalvornTreeNodeFields::entities, entities);
        return node.getSerializedXMLString(true);
    }

    static KZGui::IdName idName(long long id, const std::string& name) {
        KZGui::IdName record;
        record.setint64(KZGui::IdNameFields::id, id);
        record.setstring(KZGui::IdNameFields::name, name);
        return record;
    }

    // An e-mail recipient has no id of its own: it is passed with id 0 and the address as its
    // name.
    static KZGui::IdIdName recipient(long long id, long long level, const std::string& name) {
        KZGui::IdIdName entry;
        entry.setint64(KZGui::IdIdNameFields::id, id);
        entry.setint64(KZGui::IdIdNameFields::escalationLevel, level);
        entry.setstring(KZGui::IdIdNameFields::name, name);
        return entry;
    }

    // Security associations giving user 10 `permission` on the alert.
    static App::SecurityAssociationForEntityList associations(long long permission) {
        // The right carries just the permission and the holder just the user. Lists built with
        // different permissions compare unequal, so a test can tell which one was taken.
        KzEntities::GenericEntity right, holder;
        right.setint64(KzEntities::GenericEntityFields::permissionId, permission);
        holder.setint64(KzEntities::GenericEntityFields::userId, 10);
        App::SecurityPermissionSet permissions;
        permissions.setlistobject(App::SecurityPermissionSetFields::permissions,
                                  std::vector<KzEntities::GenericEntity>{right});
        App::SecurityAssociation association;
        association.setObjectAccessor(App::SecurityAssociationFields::permissions, permissions);
        association.setlistobject(App::SecurityAssociationFields::userOrGroup,
                                  std::vector<KzEntities::GenericEntity>{holder});
        App::SecurityAssociationForEntityList list;
        list.setlistobject(App::SecurityAssociationForEntityListFields::associations,
                           std::vector<App::SecurityAssociation>{association});
        return list;
    }

    // A detail of alert `name` of type 3 on clients 5 and 7.
    static KZGui::AlertDetail detail(const std::string& name, long long alertId = 0) {
        namespace Detail = KZGui::AlertDetailFields;
        namespace Item = KZGui::AlertListItemFields;
        KZGui::AlertDetail detail;
        KZGui::AlertListItem item;
        // The default id 0 suits a create, where the alert has no id yet; the service's response
        // supplies the real one.
        item.setObjectAccessor(Item::alert, idName(alertId, name));
        item.setObjectAccessor(Item::category, idName(1, "Job Management"));
        item.setObjectAccessor(Item::alertType, idName(3, "Job failed"));
        item.setObjectAccessor(Item::owner, idName(1, "admin"));
        item.setint64(Item::requestTime, 1700000000);
        item.setint64(Item::notifTypeMask, 1);
        // This is the 16 seen as status in the expected modify requests.
        item.setint64(Item::status, 0x10);
        item.setint64(Item::state, 2);
        detail.setObjectAccessor(Detail::listItem, item);
        detail.setlistobject(Detail::users, std::vector<KZGui::IdIdName>{recipient(10, 1, "alice")});
        // The second user goes to a separate list with escalation level 2, so a test can see that
        // both lists survive a conversion.
        detail.setlistobject(Detail::users1, std::vector<KZGui::IdIdName>{recipient(12, 2, "carol")});
        detail.setlistobject(Detail::userGroups, std::vector<KZGui::IdIdName>{recipient(5, 1, "operators")});
        detail.setlistobject(Detail::emailRecipients, std::vector<KZGui::IdIdName>{recipient(0, 1, "ops@example.com")});
        KZGui::AlertCriteria criterion;
        criterion.setint64(KZGui::AlertCriteriaFields::criteriaId, 1);
        criterion.setint64(KZGui::AlertCriteriaFields::escalationLevel, 1);
        criterion.setint64(KZGui::AlertCriteriaFields::repeatSetting1, 1);
        KZGui::AlertCriteriaParam param;
        // One parameter, as criterion 1 has one mark in its text.
        param.setstring(KZGui::AlertCriteriaParamFields::value, "client5");
        criterion.setlistobject(KZGui::AlertCriteriaFields::params, std::vector<KZGui::AlertCriteriaParam>{param});
        detail.setlistobject(Detail::criteria, std::vector<KZGui::AlertCriteria>{criterion});
        // Clients 5 and 7 are the stored side of the merge and exclude cases: adding 5 leaves
        // both, taking 5 away leaves 7.
        detail.setstring(Detail::entityList, treeOf({client(5), client(7)}));
        KZGui::AlertLocale locale;
        locale.setint64(KZGui::AlertLocaleFields::localeId, 3);
        detail.setObjectAccessor(Detail::locale, locale);
        KZGui::AlertNotifMsg message;
        message.setint64(KZGui::AlertNotifMsgFields::notifType, 1);
        message.setstring(KZGui::AlertNotifMsgFields::text, "Job <JOB ID> failed");
        detail.setlistobject(Detail::notifications, std::vector<KZGui::AlertNotifMsg>{message});
        KzEntities::GenericEntity filter;
        filter.setint64(KzEntities::GenericEntityFields::entityType, 79);
        filter.setint64(KzEntities::GenericEntityFields::appTypeId, 33);
        KZGui::Record33 filters;
        filters.setlistobject(KZGui::Record33Fields::entities, std::vector<KzEntities::GenericEntity>{filter});
        detail.setObjectAccessor(Detail::appTypeFilters, filters);
        detail.setstring(Detail::tokenRule, "<TokenRule/>");
        detail.setstring(Detail::senderEmail, "alerts@example.com");
        detail.setstring(Detail::senderDisplayName, "Alerts");
        return detail;
    }

    static KZGui::AlertCreateReq createRequest(const KZGui::AlertDetail& detail) {
        KZGui::AlertCreateReq request;
        request.setObjectAccessor(KZGui::AlertCreateReqFields::detail, detail);
        request.setint64(KZGui::AlertCreateReqFields::userId, 1);
        return request;
    }

    static KZGui::AlertModifyReq modifyRequest(const KZGui::AlertDetail& detail) {
        KZGui::AlertModifyReq request;
        request.setint64(KZGui::AlertModifyReqFields::userId, 1);
        // 0x7F sets the low seven flag bits, 127 in decimal.
        request.setint64(KZGui::AlertModifyReqFields::modificationFlags, 0x7F);
        request.setObjectAccessor(KZGui::AlertModifyReqFields::detail, detail);
        return request;
    }

    static KZGui::AlertDetailReq detailRequest(long long alertId) {
        KZGui::AlertDetailReq request;
        request.setint64(KZGui::AlertDetailReqFields::alertId, alertId);
        return request;
    }

    // As a member of the base class it is constructed before the members of a derived fixture,
    // whose initialisers may therefore take the address of its info.
    Envelope envelope;
};
