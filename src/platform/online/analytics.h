#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class DataFolder;

struct AnalyticsParameter {
  std::string name;
  std::variant<int, double, std::string> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

/// In order; a name may occur twice.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

/// The embedded service: one line `{"name", "parameters": [{"name", "value"}]}` per event, in a file of the
/// data folder. Nothing leaves the device.
class AnalyticsFile final : public Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::size_t kSizeLimit = 512 * 1024;  ///< Bytes; one older file is kept besides.

  explicit AnalyticsFile(const DataFolder& folder) : folder(folder) {}

  /// A line that cannot be written is lost; each spell of failures is logged once.
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

 private:
  const DataFolder& folder;
  bool failing = false;
};

}  // namespace platform
