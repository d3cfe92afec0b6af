#pragma once
// Instance 31 of client 5 set as an instance of a given vendor through the
// router, with its stored properties read back (see VirtualServerFixture);
// instance 33 sits beside it on the same client. The password key lives in
// the test's folder.

#include "msg/Common.h"
#include "platform/db/DbSql.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

class VendorSettingsFixture : public VirtualServerFixture {
protected:
    static constexpr unsigned long kOtherInstance = 33;

    void SetUp() override {
        VirtualServerFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedInstance(33, "admin");
        seedSubclient(5, 106, 33, 41, "default");
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        VirtualServerFixture::TearDown();
    }

    // A settings request for instance 31 with the vendor value.
    static EVGui::SetApplicationPropertyReq request(int64_t vendor) {
        EVGui::SetApplicationPropertyReq r;
        auto* prop = r.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp);
        auto* appId = prop->getObjectAccessor(true, EVGui::ApplicationPropFields::appId);
        appId->setint64(EVGui::AppIdFields::clientId, 5);
        appId->setint64(EVGui::AppIdFields::appType, 106);
        appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(kVCenter));
        prop->getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo)
            ->setint64(EVGui::VirtaulServerInstanceInfoFields::vsVendor, vendor);
        return r;
    }
    static FkMessageBase& info(EVGui::SetApplicationPropertyReq& r) {
        return *r.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp)
                    ->getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo);
    }
    // The vendor object at `field` of the instance info.
    static FkMessageBase& object(EVGui::SetApplicationPropertyReq& r, const FkField& field) {
        return *info(r).getObjectAccessor(true, field);
    }
    static void account(FkMessageBase& holder, const FkField& field, const char* user, const char* password) {
        FkMessageBase& a = *holder.getObjectAccessor(true, field);
        if (user) a.setstring(Common::UserPasswordFields::userName, user);
        if (password) a.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{password, 1});
    }
    static XmlAnswer set(const EVGui::SetApplicationPropertyReq& r) {
        Envelope env;
        caller(env);
        return callXml("onMsgVirtualServer", r, env);
    }
    // The lookup's answer for instance 31, as text.
    static std::string lookupText() {
        EVGui::GetApplicationPropertyReq r;
        auto* appId = r.getObjectAccessor(true, EVGui::GetApplicationPropertyReqFields::appId);
        appId->setint64(EVGui::AppIdFields::clientId, 5);
        appId->setint64(EVGui::AppIdFields::appType, 106);
        appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(kVCenter));
        Envelope env;
        caller(env);
        XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
        EXPECT_EQ(answer.result, 0) << answer.xml;
        return answer.xml;
    }
    // A current property of an instance (APP_InstanceProp) or a client (APP_ClientProp); "" when none.
    static std::string property(const char* table, unsigned long id, const std::string& name) {
        std::vector<DbRow> rows = ::rows(std::string("SELECT attrVal FROM ") + table +
                                             " WHERE componentNameId = ?1 AND modified = 0 AND attrName = ?2",
                                         {id, name});
        return rows.empty() ? "" : rows[0][0].asText();
    }
    static std::string stored(const std::string& name) { return property("APP_InstanceProp", kVCenter, name); }
    static std::vector<std::string> comments() {
        return column("SELECT printf('%X', commentMessageId) FROM EvAlertComments WHERE commentMessageId <> 0");
    }
    static bool has(const std::vector<std::string>& ids, const std::string& id) {
        for (const std::string& one : ids)
            if (one == id) return true;
        return false;
    }
};
