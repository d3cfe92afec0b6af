#include "entity/commit/GlobalFilterSections.h"

#include "platform/entity/stores/KZHalvorn.h"

#include <iterator>

namespace GlobalFilters {

namespace {

using H = KZHalvorn;

const WrittenSection kWrittenSections[] = {
    {21, &H::setWindowsFSExcludeFilters, nullptr, &H::getWindowsFSExcludeFilters, nullptr, 0x530001A8, 0x530005EC,
     nullptr},
    {20, &H::setUnixFSExcludeFilters, nullptr, &H::getUnixFSExcludeFilters, nullptr, 0x530001A9, 0x530005EF, nullptr},
    {118, &H::setIBMiFSExcludeFilters, nullptr, &H::getIBMiFSExcludeFilters, nullptr, 0x530001A9, 0x530005EE, nullptr},
    {49, &H::setOpenVMSExcludeFilters, nullptr, nullptr, nullptr, 0x530001A9, 0, nullptr},
    {32, &H::setNetwareFSExcludeFilters, nullptr, &H::getNetwareFSExcludeFilters, nullptr, 0x530001AA, 0x530005F0,
     nullptr},
    {99, &H::setNetwareFSExcludeFilters, nullptr, &H::getNetwareFSExcludeFilters, nullptr, 0x530001AA, 0x530005F0,
     nullptr},
    {16, &H::setNASAgentExcludeFilters, nullptr, nullptr, nullptr, 0x530005DC, 0, nullptr},
    {12, &H::setExchangeMBExcludeFilters, &H::setExchangeMBNoFilesFilters, &H::getExchangeMBExcludeFilters,
     &H::getExchangeMBNoFilesFilters, 0x530001AB, 0x530005F1, "Invalid filter type[%d] for WIN2K MB Global filter"},
    {473, &H::setExchangeDAExcludeFilters, &H::setExchangeDANoFilesFilters, &H::getExchangeDAExcludeFilters,
     &H::getExchangeDANoFilesFilters, 0x530001AD, 0x530005F2, "Invalid filter type[%d] for Exchange DA Global filters"},
    {472, &H::setExchangeDMExcludeFilters, &H::setExchangeDMNoFilesFilters, nullptr, nullptr, 0x530001AE, 0,
     "Invalid filter type[%d] for WIN2K DM Global filter"},
    {10001, &H::setExchangeOnlineCI_ExcludeFilters, &H::setExchangeOnlineCI_NoFilesFilters, nullptr, nullptr,
     0x530001AC, 0, "Invalid filter type[%d] for Exchange Online CI Global Filter"},
    {20000, &H::setVirtualServerExcludeFilters, &H::setVirtualServerNoFilesFilters, nullptr, nullptr, 0x530001B0, 0,
     "Invalid filter type[%d] for Virtual Server Global Filter"},
    {20001, &H::setFSDMExcludeFilters, &H::setFSDMNoFilesFilters, &H::getFSDMExcludeFilters, &H::getFSDMNoFilesFilters,
     0x530001AF, 0x530005ED, "Invalid filter type[%d] for FSDM Global Filter"},
    {20002, &H::setWBAExcludeFilters, &H::setWBANoFilesFilters, nullptr, nullptr, 0x530001BA, 0,
     "Invalid filter type[%d] for WBA Global Filter"},
    {20003, &H::setContentIndexingExcludeFilters, &H::setContentIndexingNoFilesFilters,
     &H::getContentIndexingExcludeFilters, &H::getContentIndexingNoFilesFilters, 0x5300032B, 0x530005F3,
     "Invalid filter type[%d] for Content Indexing Global Filter"},
};

const ChangedSection kChangedSections[] = {
    {21, &H::getWindowsFSExcludeFilters, &H::setWindowsFSExcludeFilters, "Set Windows Filters Completed", 0x530005EC,
     0x530001A8},
    {20, &H::getUnixFSExcludeFilters, &H::setUnixFSExcludeFilters, "Set Unix Filters Completed.", 0x530005EF,
     0x530001A9},
    {16, &H::getNASAgentExcludeFilters, &H::setNASAgentExcludeFilters, "Set NAS Filters Completed.", 0x530005F4,
     0x530005DC},
};

template <class Row, size_t N>
const Row* find(const Row (&rows)[N], uint32_t code) {
    for (const Row& row : rows)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

const ReadSection kReadSections[18] = {
    {21, &H::getWindowsFSExcludeFilters, &H::getSarrowenWindowsFSExcludeFilters, kExcludeEntry},
    {20, &H::getUnixFSExcludeFilters, &H::getSarrowenUnixFSExcludeFilters, kExcludeEntry},
    {118, &H::getIBMiFSExcludeFilters, &H::getSarrowenUnixFSExcludeFilters, kExcludeEntry},
    {49, &H::getOpenVMSExcludeFilters, &H::getSarrowenUnixFSExcludeFilters, kExcludeEntry},
    {32, &H::getNetwareFSExcludeFilters, &H::getSarrowenNetwareFSExcludeFilters, kExcludeEntry},
    {12, &H::getExchangeMBExcludeFilters, &H::getSarrowenExchangeMBExcludeFilters, kExcludeEntry},
    {12, &H::getExchangeMBNoFilesFilters, &H::getSarrowenExchangeMBNoFilesFilters, kNoFilesEntry},
    {473, &H::getExchangeDAExcludeFilters, &H::getSarrowenExchangeDAExcludeFilters, kExcludeEntry},
    {473, &H::getExchangeDANoFilesFilters, &H::getSarrowenExchangeDANoFilesFilters, kNoFilesEntry},
    {472, &H::getExchangeDMExcludeFilters, &H::getSarrowenExchangeDMExcludeFilters, kExcludeEntry},
    {472, &H::getExchangeDMNoFilesFilters, &H::getSarrowenExchangeDMNoFilesFilters, kNoFilesEntry},
    {10001, &H::getExchangeOnlineCI_ExcludeFilters, &H::getSarrowenExchangeOnlineCI_ExcludeFilters, kExcludeEntry},
    {10001, &H::getExchangeOnlineCI_NoFilesFilters, &H::getSarrowenExchangeOnlineCI_NoFilesFilters, kNoFilesEntry},
    {20000, &H::getVirtualServerExcludeFilters, &H::getSarrowenVirtualServerExcludeFilters, kExcludeEntry},
    {20001, &H::getFSDMExcludeFilters, &H::getSarrowenFSDMExcludeFilters, kExcludeEntry},
    {20002, &H::getWBAExcludeFilters, &H::getSarrowenWBAExcludeFilters, kExcludeEntry},
    {20003, &H::getContentIndexingExcludeFilters, &H::getSarrowenContentIndexingExcludeFilters, kExcludeEntry},
    {16, &H::getNASAgentExcludeFilters, &H::getSarrowenNASAgentExcludeFilters, kExcludeEntry},
};

const WrittenSection* writtenSection(uint32_t code) { return find(kWrittenSections, code); }
const ChangedSection* changedSection(uint32_t code) { return find(kChangedSections, code); }

}  // namespace GlobalFilters
