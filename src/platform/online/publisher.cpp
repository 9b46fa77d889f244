/*
 * Stands in for a publisher's service by turning level notices into analytics events. Readiness is
 * announced through the callback queue, while notices are written at once and do not wait for
 * Initialize.
 */
#include "platform/online/publisher.h"

#include "platform/callback_queue.h"

namespace platform {
namespace {

class EmbeddedPublisher final : public Publisher {
 public:
  // Both are kept by reference, the folder inside log, so they must outlive this object.
  EmbeddedPublisher(const DataFolder& folder, CallbackQueue& callbacks) : log(folder), callbacks(callbacks) {}

  void AddReadyListener(engine::Action<> listener) override { listeners.Add(listener); }
  // The exchange empties the list, so a second Initialize does not call the same listeners again.
  // One added afterwards waits for the next Initialize.
  void Initialize() override { callbacks.Post(std::exchange(listeners, {})); }

  void LevelStarted(const LevelNotice& notice) override { Write("publisher_level_started", notice); }
  void LevelCompleted(const LevelNotice& notice) override { Write("publisher_level_completed", notice); }
  void LevelFailed(const LevelNotice& notice) override { Write("publisher_level_failed", notice); }

 private:
  void Write(std::string_view name, const LevelNotice& notice) {
    AnalyticsParameters parameters{{"level_type", engine::EnumName(notice.levelType)},
                                   {"level", notice.level}};
    // The extra data keeps its order between the level and the text, and a name that repeats one
    // of those is kept as well.
    parameters.insert(parameters.end(), notice.extraData.begin(), notice.extraData.end());
    if (!notice.text.empty()) parameters.push_back({"text", notice.text});
    log.LogEvent(name, parameters);
  }

  AnalyticsFile log;
  CallbackQueue& callbacks;
  engine::Action<> listeners;
};

}  // namespace

std::unique_ptr<Publisher> MakeEmbeddedPublisher(const DataFolder& folder, CallbackQueue& callbacks) {
  return std::make_unique<EmbeddedPublisher>(folder, callbacks);
}

}  // namespace platform
