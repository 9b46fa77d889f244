/*
 * Drives the settings pop-up and the small sliding variant by tapping their rows, then compares
 * what reaches audio and haptics with the icons and the stored preferences. Both tests share one
 * routine that needs all three switches on at entry and leaves only the music on. The pop-up test
 * boots again afterwards to see that same state restored.
 */
#include "content/screens/settings_screen.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "support/game_test.h"

namespace {

class SettingsTest : public GameTest {
 protected:
  using Switches = std::array<bool, 3>;

  SettingsTest() {
    SkipIntroductions();
    Launch();
  }

  /// Whether effects, music and haptics reach the player.
  static Switches Noticed() {
    using namespace engine;
    const auto heard = [](AudioBus bus) { return audio::BusVolume(bus) * audio::MasterVolume() > 0; };
    return {heard(AudioBus::Effects), heard(AudioBus::Music), platform::Current().haptics->Enabled()};
  }

  static engine::Sprite Icon(const std::string& row) {
    return Find<engine::Image>(row + "/Face/Icon").ShownSprite();
  }

  /// Presses the switches of an open panel, leaving only the music on.
  void ExpectEachSwitchGovernsItsOwn() {
    EXPECT_EQ(Noticed(), (Switches{true, true, true}));
    const engine::Sprite musicOn = Icon("Music");
    Tap("Music");
    EXPECT_EQ(Noticed(), (Switches{true, false, true}));
    EXPECT_NE(Icon("Music"), musicOn);
    // The music is off and the other two are on here, so one tap on each row turns {true, false,
    // true} into {false, true, false}.
    for (const char* row : {"Sound", "Music", "Vibration"}) Tap(row);
    EXPECT_EQ(Noticed(), (Switches{false, true, false}));
    EXPECT_EQ(Icon("Music"), musicOn);
    // The fallback of 1 differs from the expected 0, so a key that was never written fails the
    // check.
    EXPECT_EQ(Prefs().GetInt("pref_sound", 1), 0);
    EXPECT_EQ(Prefs().GetInt("pref_music"), 1);
    EXPECT_EQ(Prefs().GetInt("pref_vibration", 1), 0);
  }
};

TEST_F(SettingsTest, ThePopUpPausesAndItsSwitchesOutlastTheLaunch) {
  Tap("Settings");
  Wait(0.5);
  EXPECT_EQ(engine::time::Scale(), 0);
  EXPECT_EQ(TextOf("SettingsPanel"), "Settings Sound Music Vibration");
  ExpectEachSwitchGovernsItsOwn();
  Tap("Close");
  EXPECT_EQ(engine::time::Scale(), 1);

  Boot();
  EXPECT_EQ(Noticed(), (Switches{false, true, false}));
  Until("Settings");
  Tap("Settings");
  Wait(0.5);
  EXPECT_EQ(Noticed(), (Switches{false, true, false}));
  // The sign of x tells the sides apart: an off handle sits at a negative x, an on handle at a
  // positive one.
  EXPECT_LT(Find("Sound/Face/Toggle/Handle").RectTransform().AnchoredPosition().x, 0);
  EXPECT_GT(Find("Music/Face/Toggle/Handle").RectTransform().AnchoredPosition().x, 0);
}

TEST_F(SettingsTest, TheSmallStyleSlidesOutAndIn) {
  engine::SceneObject& hud = Find("Hud/SafeArea");
  // The pop-up's button and panel go first, because the small style's button is looked up by the
  // same name, "Settings".
  engine::DestroyNow(Find("Settings"));
  engine::DestroyNow(Find("SettingsPanel"));
  engine::Wired([&] { content::AddSmallSettings(hud); });
  Frame();
  EXPECT_FALSE(CanPress("Vibration"));
  Tap("Settings");
  Wait(0.4);
  EXPECT_EQ(engine::time::Scale(), 1);
  ExpectEachSwitchGovernsItsOwn();
  Tap("Settings");
  Wait(0.4);
  EXPECT_FALSE(CanPress("Vibration"));
}

}  // namespace
