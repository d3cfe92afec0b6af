#pragma once
// Completes the entities of a request text: every KzEntities::GenericEntity
// it holds, at any depth, that names a user (13), a user group (15), a
// directory group (62) or a client by id or by name. With `namesToIds` false
// an id of 1 or more whose name is missing gets its stored name (an id not
// stored stays as it is); with true a missing id (or one below 1) is taken
// from the name: a user by its name, or a plain name by the login of a
// directory user; a user group by its name, "DOMAIN\name" as a directory
// group of that domain's provider; a directory group by its name and
// domain; a client by its name. A name that names nothing fails.
// The text is rewritten without its declaration. 0, or non-zero with the
// text as it was (a text that does not decode, a failed read, an unknown
// name).

#include <string>

int populateEntityInformation(std::string& xml, bool namesToIds);
