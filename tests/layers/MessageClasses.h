#pragma once
// The check that every message class the library's code names defines
// fields in platform/msgdefs/: a class without fields decodes no element and
// encodes what it holds under the names of unknown fields, so a handler that
// reads or writes it loses its content. Classes known to carry no named
// field are kept in the check's own list.

#include <string>
#include <vector>

// What is wrong, one line each ("FILE:LINE: what"); empty when every class
// the code names has fields. `withoutFields` names ("Set::Class") the
// classes known to carry none.
std::vector<std::string> messageClassesWithoutFields(const std::string& root,
                                                     const std::vector<std::string>& withoutFields);

// The classes the library's code names that define no field.
const std::vector<std::string>& messageClassesOfNoField();
