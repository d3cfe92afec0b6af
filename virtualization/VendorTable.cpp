#include "virtualization/VendorTable.h"

namespace {

struct VendorRow {
    int64_t vendorValue;
    VsInstanceType type;
};

// Vendor value 1 is told apart by the vCenter flag.
constexpr VendorRow kVendors[] = {
    {3, VsInstanceType::Xen},
    {4, VsInstanceType::Amazon},
    {5, VsInstanceType::Azure},
    {6, VsInstanceType::Vendor6},
    {7, VsInstanceType::AzureV2},
    {8, VsInstanceType::Vendor8},
    {9, VsInstanceType::NutanixAhv},
    {10, VsInstanceType::Vendor10},
    {11, VsInstanceType::Docker},
    {12, VsInstanceType::Vendor12},
    {13, VsInstanceType::OracleCloud},
    {14, VsInstanceType::Vendor14},
    {15, VsInstanceType::VCloud},
    {16, VsInstanceType::GoogleCloud},
    {17, VsInstanceType::AzureV2Second},
    {18, VsInstanceType::AlibabaCloud},
    {19, VsInstanceType::OracleCloudInfrastructure},
    {20, VsInstanceType::Kubernetes},
    {21, VsInstanceType::RedHatOpenShift},
};

constexpr int64_t kVMware = 1;

}  // namespace

VsInstanceType instanceTypeOfVendor(int64_t vendorValue, bool isVirtualCenter) {
    if (vendorValue == kVMware) return isVirtualCenter ? VsInstanceType::VMwareVCenter : VsInstanceType::VMwareHost;
    for (const VendorRow& row : kVendors)
        if (row.vendorValue == vendorValue) return row.type;
    return VsInstanceType::DefaultVendor;
}
