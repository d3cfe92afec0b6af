#pragma once
// The storage layout of a database to clone or migrate: the mount points or
// drive letters that hold its files, their sizes and uses. The shared rules
// (mount points, drive letters, sizes, the client's machine configuration)
// and the SQL Server layout live in CloneStorage.cpp, the Oracle layouts in
// OracleCloneStorage.cpp.

#include "msg/Jov.h"
#include "msg/ResponseFile.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

// Case-insensitive descending order in which a text comes before its
// prefixes (/u01/app, /u01, /): true when `a` goes first.
bool compare_nocase(const std::string& a, const std::string& b);
// The first of `mountPoints` (sorted by compare_nocase) under which `path`
// lies: the path itself, or the mount point followed by a separator, or
// "/"; empty when none is.
std::string GetMountPoint(const std::list<std::string>& mountPoints, const std::string& path);
// The part of `path` before its last slash or backslash; empty without one.
std::string ExtractDir(const std::string& path);
// The drive letter of a Windows path ("C:..." gives C): 0, with `driveLetter`
// set only when the path has one; -1 when its second character is a colon
// after something that is no letter.
int GetWinMountPoint(const std::string& path, std::string& driveLetter);
// Each size times `factor` (truncated), raised to `minimum`, with
// `extraForSystemVolume` added to "/" and "C".
void AdjustStorageSize(std::map<std::string, int64_t>& sizes, long double factor, int64_t minimum,
                       int64_t extraForSystemVolume);
// The XML of the client's latest machine configuration: 0, else the entity
// library's error or -1.
int GetQuendalMachineConfig(unsigned long clientId, std::string& xml);
// The client's latest machine configuration, decoded: its hardware record
// and its mount points, in the configuration's order and as names sorted
// by compare_nocase (each logged at level 6 under `tag`).
struct MachineConfig {
    ResponseFile::HardwareConfig hardware;
    std::vector<ResponseFile::MountPoint> mountPoints;
    std::list<std::string> sortedNames;
};
// 0, else GetQuendalMachineConfig's error.
int ReadMachineConfig(unsigned long clientId, const char* tag, MachineConfig& config);
// One volume per mount point of the client's machine configuration that
// holds one of `paths`, in the configuration's order; 0, else nonzero with
// `volumes` untouched.
int GetCloudStorageList(unsigned long clientId, const std::list<std::string>& paths,
                        std::vector<Jov::CloudStorageVolume>* volumes);
// The SQL Server layout: one volume per drive letter of the request's
// database files, sized from them with headroom; -1 without a file list.
int GetSQLStorageConfig(Jov::GetAppStorageConfigReq& req, Jov::GetAppStorageConfigResp& resp);
// The Oracle instance's size in bytes; 0 when it cannot be had.
uint64_t GetOracleDBMaxSize(unsigned long instanceId);
// The Oracle layout (OracleCloneStorage.cpp): ASM answers one volume
// "/OraData" of the database's size; file systems answer the mount points of
// the machine that hold the data files and the recovery, home and archive
// locations, tagged with their uses, and the directories as "DB DIR" facts.
// 1 when the request names no instance, else 0.
int GetOracleStorageConfig(Jov::GetAppStorageConfigReq& req, Jov::GetAppStorageConfigResp& resp);
// The E-Business Suite layout: the request's record with each node's volumes
// of its own machine; 0, else the result of the node that failed, which
// stops the layout.
int GetOraEBSStorageConfig(Jov::GetAppStorageConfigReq& req, Jov::GetAppStorageConfigResp& resp);
