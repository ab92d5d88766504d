/*
 * Converts between a set of names and an object whose members are lists of strings, one of them
 * named valueKey.
 */
#include "model/ConfigValueKeyList.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vexlo {

namespace {

bool isListOfTexts(const nlohmann::json& value) {
  return value.is_array() &&
         std::ranges::all_of(value, [](const nlohmann::json& item) { return item.is_string(); });
}

}  // namespace

std::optional<std::set<QString>> ConfigValueKeyList::decode(const nlohmann::json& member) const {
  // Every member must be a list of strings, not only valueKey's: {"allowedFunctions": ["f"], "x":
  // 1} decodes to nothing.
  if (!member.is_object() || !std::ranges::all_of(member, isListOfTexts)) return std::nullopt;
  const auto list = member.find(valueKey.toStdString());
  if (list == member.end()) return std::nullopt;
  std::set<QString> names;
  // Duplicate names in the file collapse into one.
  for (const nlohmann::json& name : *list) names.insert(QString::fromStdString(name.get<std::string>()));
  return names;
}

nlohmann::json ConfigValueKeyList::encode(const std::set<QString>& value) const {
  auto list = nlohmann::json::array();
  // std::set iterates in QString order, so the written list comes out sorted.
  for (const QString& name : value) list.push_back(name.toStdString());
  return {{valueKey.toStdString(), std::move(list)}};
}

}  // namespace vexlo
