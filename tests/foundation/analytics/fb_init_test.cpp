/*
 * Checks which calls the analytics facade makes to the analytics and publisher services, with
 * which arguments and in which order. The fixture puts mocks in place of both services before a
 * test body runs, and the tests then set expectations and call the facade.
 */
#include "foundation/analytics/fb_init.h"

#include <gmock/gmock.h>

#include "support/platform_test.h"

namespace {

using platform::AnalyticsParameters;
using platform::LevelNotice;

struct MockAnalytics : platform::Analytics {
  MOCK_METHOD(void, LogEvent, (std::string_view, const AnalyticsParameters&), (override));
};

struct MockPublisher : platform::Publisher {
  MOCK_METHOD(void, AddReadyListener, (engine::Action<>), (override));
  MOCK_METHOD(void, Initialize, (), (override));
  MOCK_METHOD(void, LevelStarted, (const LevelNotice&), (override));
  MOCK_METHOD(void, LevelCompleted, (const LevelNotice&), (override));
  MOCK_METHOD(void, LevelFailed, (const LevelNotice&), (override));
};

class AnalyticsFacade : public PlatformTest {
 protected:
  // The service pointer keeps ownership of the mock. The returned reference stays valid as long as
  // nobody replaces that service again.
  template <class Mock, class Service>
  static Mock& Replace(std::unique_ptr<Service>& service) {
    service = std::make_unique<Mock>();
    return static_cast<Mock&>(*service);
  }

  void ExpectEvent(std::string_view name, const AnalyticsParameters& parameters) {
    EXPECT_CALL(analytics, LogEvent(name, parameters));
  }

  // While this object lives, new expectations must be met in the order in which they are set. That
  // proves that analytics is told of a level before the publisher is.
  testing::InSequence inOrder;
  MockAnalytics& analytics = Replace<MockAnalytics>(services.analytics);
  MockPublisher& publisher = Replace<MockPublisher>(services.publisher);
};

TEST_F(AnalyticsFacade, LevelEventsGoToBothServices) {
  ExpectEvent("level_started_12", {{"level", 12}});
  EXPECT_CALL(publisher, LevelStarted(LevelNotice{.level = 12}));
  ExpectEvent("level_completed_13", {{"level", 13}});
  EXPECT_CALL(publisher, LevelCompleted(LevelNotice{.level = 13}));
  ExpectEvent("level_failed_14", {{"level", 14}});
  EXPECT_CALL(publisher, LevelFailed(LevelNotice{.level = 14}));
  FB_Init::Instance().StartLevelEvent(12);
  FB_Init::Instance().CompletedLevelEvent(13);
  FB_Init::Instance().FailedLevelEvent(14);
}

TEST_F(AnalyticsFacade, ACustomEventHasTheLevelFirstAsANumberAndLastAsAText) {
  ExpectEvent("spin_panel_open", {{"level", 3}, {"level", "3"}});
  FB_Init::Instance().CustomEvent("spin_panel_open", 3);

  FB_Init::Parameters reused{{"gift_name", "Deal1"}};
  for (const int level : {4, 5}) {
    ExpectEvent("gift", {{"level", level}, {"gift_name", "Deal1"}, {"level", std::to_string(level)}});
    FB_Init::Instance().CustomEvent("gift", level, reused);
    // The call writes the level's text into the caller's own parameters: one entry becomes two.
    // The second round replaces that text, so the count stays at two and the event carries 5, not
    // 4.
    EXPECT_EQ(reused.size(), 2u);
  }
}

}  // namespace
