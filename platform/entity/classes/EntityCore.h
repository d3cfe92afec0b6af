#pragma once
// Everything the generated entity classes build on.

#include "platform/entity/ApplBackupContent.h"
#include "platform/entity/ApplProperties.h"
#include "platform/entity/ContentCallBack.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityEnums.h"
#include "platform/entity/EntityState.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/PropCallBack.h"
#include "platform/entity/classes/EntityRoot.h"
