/*
 * Returns the folder path that the build supplies through a macro.
 */
#include "platform/serverdb/ServerDbSourceDir.h"

const char* serverDbSourceDir() { return APPMGR_SERVERDB_DIR; }
