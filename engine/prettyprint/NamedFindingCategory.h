#pragma once

#include <string_view>

#include "tresslo/Finding.h"

namespace tresslo {

// A finding category that is just its name; the printer's and the whitespace linter's categories are tables
// of these, one static instance per case.
class NamedFindingCategory final : public FindingCategorizing {
 public:
  explicit NamedFindingCategory(std::string_view name) : name_(name) {}
  std::string_view description() const override { return name_; }

 private:
  std::string_view name_;
};

}  // namespace tresslo
