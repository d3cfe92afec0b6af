#pragma once
// The one numbering of virtual-server instance types: the vendor value of
// the console's instance settings (with the vCenter flag for vendor value 1)
// selects the instance type that every vendor-specific step is keyed on.

#include <cstdint>

enum class VsInstanceType : uint32_t {
    VMwareHost = 100,  // a VMware host without vCenter
    VMwareVCenter = 101,
    DefaultVendor = 102,  // vendor value 2 and any value not listed
    VCloud = 103,
    Xen = 201,
    Amazon = 301,
    Azure = 401,
    AzureV2 = 402,
    AzureV2Second = 403,
    Vendor6 = 501,
    NutanixAhv = 601,
    Vendor10 = 701,
    Vendor14 = 801,
    Vendor12 = 901,
    Docker = 1001,
    OracleCloud = 1101,
    OracleCloudInfrastructure = 1102,
    Vendor8 = 1201,
    GoogleCloud = 1301,
    AlibabaCloud = 1401,
    Kubernetes = 1501,
    RedHatOpenShift = 1502,
};

// The instance type of a vendor value; the vCenter flag matters for vendor value 1 only.
VsInstanceType instanceTypeOfVendor(int64_t vendorValue, bool isVirtualCenter);
// The instance type the restore destinations' vendor selector names (its own table).
VsInstanceType instanceTypeOfDestinationSelector(int64_t selector);
