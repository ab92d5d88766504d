#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tresslo {

// Who reported a finding. Categories are long-lived objects (one per rule, a few for the printer and the
// whitespace linter); findings refer to them by address.
class FindingCategorizing {
 public:
  virtual ~FindingCategorizing() = default;
  // The name shown with the finding.
  virtual std::string_view description() const = 0;
};

// One diagnostic of a run.
struct Finding {
  struct Message {
    std::string text;
    friend bool operator==(const Message&, const Message&) = default;
  };
  struct Location {
    std::string file;
    int line = 0;    // 1-based
    int column = 0;  // 1-based, in UTF-8 bytes
    friend bool operator==(const Location&, const Location&) = default;
  };
  struct Note {
    Message message;
    std::optional<Location> location;
    friend bool operator==(const Note&, const Note&) = default;
  };

  const FindingCategorizing* category = nullptr;
  Message message;
  std::optional<Location> location;
  std::vector<Note> notes;
};

using FindingConsumer = std::function<void(const Finding&)>;

// Hands each finding to the caller's consumer at once, in report order; drops it when there is none.
class FindingEmitter {
 public:
  explicit FindingEmitter(FindingConsumer consumer = {}) : consumer_(std::move(consumer)) {}

  bool hasConsumer() const { return static_cast<bool>(consumer_); }

  void report(Finding::Message message, const FindingCategorizing& category,
              std::optional<Finding::Location> location = std::nullopt, std::vector<Finding::Note> notes = {}) const {
    if (!consumer_) return;
    consumer_(Finding{&category, std::move(message), std::move(location), std::move(notes)});
  }

 private:
  FindingConsumer consumer_;
};

}  // namespace tresslo
