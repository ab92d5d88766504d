#pragma once

#include <QString>

#include <string_view>

namespace vexlo {

// The display title of an option or rule, made from its raw value: "lineLength" gives "Line Length".
QString titleFromRawValue(std::string_view rawValue);

// Whether `searchText` occurs in `rawValue`, ignoring case.
bool rawValueContains(std::string_view rawValue, QStringView searchText);

}  // namespace vexlo
