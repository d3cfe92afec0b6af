#pragma once
// The admin account of an Amazon or vCloud instance: its switch and its admin
// instance. An instance that another instance names as its admin instance may
// not switch its own admin account on; an instance linked to an admin
// instance keeps no access nodes of its own.

#include "msg/EVGui.h"
#include "platform/entity/classes/EntityClasses.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/SettingWriter.h"

// The rows of the switch and of the admin instance, where a vendor's object keeps them.
struct AdminAccountRows {
    SettingRow<InstanceTypeVirtualServer> rows[2];
};

// `object` is the vendor's field of the instance info, `flag` and `instance` its fields.
constexpr AdminAccountRows adminAccountRows(FkField object, FkField flag, FkField instance) {
    using Vs = InstanceTypeVirtualServer;
    constexpr FkField kInfo = EVGui::ApplicationPropFields::vsInstanceInfo;
    return {{{"admin account",
              {kInfo, object, flag},
              3,
              SettingKind::Flag,
              SettingSkip::Never,
              readFlag<Vs, &Vs::getAmazonEnableAdminAccount>,
              writeFlag<Vs, &Vs::setAmazonEnableAdminAccount>,
              nullptr,
              "Error returned from [setAmazonEnableAdminAccount]",
              {},
              {}},
             {"admin instance",
              {kInfo, object, instance},
              3,
              SettingKind::Number,
              SettingSkip::Never,
              readNumber<Vs, unsigned long, &Vs::getAmazonAdminInstanceId>,
              writeNumber<Vs, unsigned long, &Vs::setAmazonAdminInstanceId>,
              nullptr,
              "Error returned from [setAmazonAdminClientId]",
              {}}}};
}

// Writes the switch and the admin instance; switching the account on is
// checked first. 0 goes on; else the request stops with code 1.
long writeAdminAccount(InstanceSettingRequest& state, SettingRecord& record, FkMessageBase& prop,
                       const AdminAccountRows& account);

// Whether the request switches the account on with an admin instance (both fields present and not 0).
bool linksAdminInstance(FkMessageBase& prop, const AdminAccountRows& account);

// The request's access-node list emptied and an empty member-server list
// stored; false, logged and named in `record`, when it could not be stored.
bool dropOwnAccessNodes(InstanceSettingRequest& state, SettingRecord& record, FkMessageBase& settings);
