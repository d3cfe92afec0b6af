#include "virtualization/VendorTable.h"

#include <cstddef>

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

// The restore destinations' vendor selector, for an instance without a type:
// 1 is always a vCenter; 2, 14, 19, 20, 21 and values not listed give 102.
constexpr VendorRow kDestinationSelectors[] = {
    {1, VsInstanceType::VMwareVCenter}, {3, VsInstanceType::Xen},          {4, VsInstanceType::Amazon},
    {5, VsInstanceType::Azure},         {6, VsInstanceType::Vendor6},      {7, VsInstanceType::AzureV2},
    {8, VsInstanceType::Vendor8},       {9, VsInstanceType::NutanixAhv},   {10, VsInstanceType::Vendor10},
    {11, VsInstanceType::Docker},       {12, VsInstanceType::Vendor12},    {13, VsInstanceType::OracleCloud},
    {15, VsInstanceType::VCloud},       {16, VsInstanceType::GoogleCloud}, {17, VsInstanceType::AzureV2Second},
    {18, VsInstanceType::AlibabaCloud},
};

template <size_t N>
VsInstanceType lookUp(const VendorRow (&rows)[N], int64_t value) {
    for (const VendorRow& row : rows)
        if (row.vendorValue == value) return row.type;
    return VsInstanceType::DefaultVendor;
}

}  // namespace

VsInstanceType instanceTypeOfVendor(int64_t vendorValue, bool isVirtualCenter) {
    if (vendorValue == kVMware) return isVirtualCenter ? VsInstanceType::VMwareVCenter : VsInstanceType::VMwareHost;
    return lookUp(kVendors, vendorValue);
}

VsInstanceType instanceTypeOfDestinationSelector(int64_t selector) { return lookUp(kDestinationSelectors, selector); }
