#pragma once
// The check a legacy request's tagged items pass before a handler applies any
// of them. A walk stops at an item that does not fit its copy buffer or runs
// past the item data, so the items before it would be applied and the rest
// lost; and a text that names or describes an entity (the catalogue's entity
// texts) is stored as it was sent. Both refuse the whole request instead.

#include "platform/net/MessageInfo.h"

#include <string>

// The reason the first refused item of `info` is refused, naming it, for a
// walk with a copy buffer of `copyCapacity` bytes; "" when every item passes.
std::string refusedRequestItem(const MessageInfo* info, unsigned long copyCapacity);
