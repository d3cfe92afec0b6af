#pragma once
// The comparisons that smart-group rules allow for each kind of property.

#include <vector>

namespace App {
class SCGFilter;
// A comparison code and a property type; their numbers are the stored values.
enum SCGFilterLabel : int {};
enum SCGPropType : int {};
}  // namespace App

// Appends the whole table of comparisons, in the console's order.
void InitFilters(std::vector<App::SCGFilter>& filters);
// Appends one comparison; the form without a value uses the label as its value.
void AppendFilter(std::vector<App::SCGFilter>& filters, int value, App::SCGFilterLabel label, App::SCGPropType type);
void AppendFilter(std::vector<App::SCGFilter>& filters, App::SCGFilterLabel label, App::SCGPropType type);
