#pragma once
// What a writer may store from a request: an id that can name an entity. An
// id column holds a signed 32-bit number, so -1 and 2^32-1 name nothing, as
// the message fields of range "id" hold.

bool isEntityId(long long id);
