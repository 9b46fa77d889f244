/*
 * Checks small shared pieces of the interface in the running game: toasts, level locks, counters
 * below a notch, button feedback and panel size. The fixture only skips the introductions; each
 * test launches for itself, because some must replace a service before that or change the screen
 * while the game is still booting.
 */
#include "content/kit/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "panels/uikit/ui_button_lock.h"
#include "support/game_test.h"

namespace {

class UiKitTest : public GameTest {
 protected:
  UiKitTest() { SkipIntroductions(); }
};

TEST_F(UiKitTest, ANewToastStartsAgainWithItsOwnText) {
  Launch();
  // The game is paused first, so the toast has to rise and vanish without game time.
  ActionManager::ChangeTimeScaleStatus(true);
  const auto height = [] { return Find("Toast").RectTransform().AnchoredPosition().y; };
  const float start = height();
  ActionManager::ShowToastMessage("First");
  Wait(0.8);
  EXPECT_FLOAT_EQ(height(), start + 200);

  ActionManager::ShowToastMessage("Second");
  EXPECT_FLOAT_EQ(height(), start);
  // The first toast would be 1.7 seconds old by now. The second is still visible 0.9 seconds after
  // its own start and gone at 1.1, so it did not inherit the remaining time.
  Wait(0.9);
  EXPECT_EQ(TextOf("Toast"), "Second");
  Wait(0.2);
  EXPECT_FALSE(IsVisible("Toast"));
}

TEST_F(UiKitTest, ALockOpensAtItsLevel) {
  Launch();
  // The settings button merely hosts the overlay, which is why TextOf("Settings") reads the lock's
  // label.
  UIButtonLock& lock = content::LockOverlay(Find("Settings/Face"));
  PrefManager::SetLevel(3);
  EXPECT_TRUE(lock.CheckUnlockStatus(UIButtonType::Shop));
  // Level 3 is one short of what Spin asks for, while Shop is already open.
  EXPECT_FALSE(lock.CheckUnlockStatus(UIButtonType::Spin));
  EXPECT_EQ(TextOf("Settings"), "Lv. 4");
  EXPECT_EQ(lock.LockMessage(), "Unlock at Lv. 4");

  PrefManager::SetLevel(4);
  EXPECT_TRUE(lock.CheckUnlockStatus(UIButtonType::Spin));
  EXPECT_EQ(TextOf("Settings"), "");
}

TEST_F(UiKitTest, TheCountersKeepBelowANotch) {
  Boot();
  screen.info.safeArea.height -= 90;
  Until("CounterRow");
  Frames(2);
  const float top = engine::ui::ScreenRect(Find("CounterRow").RectTransform()).Max().y;
  // The tolerance equals the offset, so the row's top may lie anywhere from the safe area's edge
  // to 20 below it.
  EXPECT_NEAR(top, screen.info.safeArea.Max().y - 10, 10);
}

TEST_F(UiKitTest, AButtonTapsAndClicks) {
  struct Motor final : platform::Haptics {
    std::vector<platform::HapticPreset> played;
    void Vibrate(platform::HapticPreset preset) override { played.push_back(preset); }
  };
  // The hook has to be set before Launch(); the static_cast below is valid only because it put a
  // Motor in place.
  setup.prepareServices = [](platform::Services& services) { services.haptics = std::make_unique<Motor>(); };
  Launch();
  Tap("Settings");
  EXPECT_EQ(static_cast<Motor&>(*platform::Current().haptics).played,
            std::vector{platform::HapticPreset::LightImpact});
  EXPECT_TRUE(Find<engine::AudioSource>("AudioPool/Click").IsPlaying());
}

TEST_F(UiKitTest, AClickRingsOutThroughAPauseAndIsNotHeardAgain) {
  Launch();
  Tap("Settings");
  const auto& click = Find<engine::AudioSource>("AudioPool/Click");
  // The click must sound on through the pause, give its source back when it ends, and not start
  // again when time resumes.
  ActionManager::ChangeTimeScaleStatus(true);
  EXPECT_TRUE(click.IsPlaying());
  Wait(1);
  EXPECT_FALSE(click.Object().ActiveSelf()) << "Each click of a long pause would need a source of its own";
  ActionManager::ChangeTimeScaleStatus(false);
  EXPECT_FALSE(click.IsPlaying());
}

TEST_F(UiKitTest, APanelIsALittleSmallerOnATablet) {
  // Both rounds use the same 3:4 screen, so only the density decides: the same pixels at 100 dpi
  // span six times the length they do at 600, and that one counts as a tablet.
  for (const auto& [dpi, scale] : {std::pair{600.f, 1.f}, {100.f, 0.95f}}) {
    Boot();
    // Multiplying before dividing matters with whole numbers, where 3 / 4 alone would be 0.
    screen.info.width = screen.info.height * 3 / 4;
    screen.info.dpi = dpi;
    Until([] { return CanPress("Settings"); });
    Tap("Settings");
    Wait(1);
    EXPECT_FLOAT_EQ(Find("SettingsPanel/Panel").Transform().LocalScale().x, scale);
  }
}

}  // namespace
