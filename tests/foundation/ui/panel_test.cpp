/*
 * Exercises pop-up panels, a panel's flight into a button, scrolling to a row, and a countdown
 * timer. The panel tests share one rect object and a counter that Count() wraps as the completion
 * callback, so a test sees both when a callback came and that a cancelled one stayed away. The
 * timer tests collect their events in one string, which also fixes the order. A time scale of 0
 * stands for a paused game and shows what runs on regardless.
 */
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/foundation_test.h"
#include "foundation/framework/object_size_setter.h"
#include "foundation/state/action_manager.h"
#include "foundation/ui/pausing_pop_up.h"
#include "foundation/ui/ui_ext.h"
#include "foundation/ui/ui_panel_base.h"
#include "foundation/ui/ui_timer.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

class PanelBaseTest : public FoundationTest {
 protected:
  engine::Action<> Count() {
    return {panel, [this] { ++calls; }};
  }

  SceneObject& panel = SceneObject::CreateRect("Panel");
  int calls = 0;
};

TEST_F(PanelBaseTest, PopsInToItsScreensSizeDuringAPauseAndClosesAtOnce) {
  auto& setter = panel.AddComponent<ObjectSizeSetter>();
  setter.highPhoneScale = Vec3(0.8f);
  setter.setOnStart = false;
  engine::Ref<UIPanelBase> base;
  engine::Wired([&] {
    base = SceneObject::Create("Controller").AddComponent<UIPanelBase>();
    base->panelGO = panel;
  });
  engine::time::SetScale(0);

  base->ActivatePanel(true, Count());
  EXPECT_EQ(panel.Transform().LocalScale(), Vec3(0));
  Wait(0.1);
  // Closes 0.1 s into the opening, before its callback is due. The close reports without any Wait,
  // so calls is already 1.
  base->ActivatePanel(false, Count());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(panel.ActiveSelf());

  base->ActivatePanel(true, Count());
  Wait(0.25);
  // By now 0.1 + 0.25 = 0.35 s have passed since the first opening. Its callback would have
  // arrived too, so a count of 1 shows that closing cancelled it; the second opening reports
  // within the next 0.1 s.
  EXPECT_EQ(calls, 1);
  Wait(0.1);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Near(panel.Transform().LocalScale(), Vec3(0.8f)));
}

/// Like the offer pop-up: from a tenth of its size, without overshoot, holding the offers and the counters.
class GrowingPopUp final : public PausingPopUp {
 public:
  GrowingPopUp()
      : PausingPopUp({.seconds = 0.35f, .fromShare = 0.1f, .ease = engine::Ease::OutQuad},
                     {.offers = true, .currencyPriority = true}) {}
};

TEST_F(PanelBaseTest, APausingPopUpHoldsOnceInOrderAndGrowsInItsOwnTime) {
  std::vector<std::string> raised;
  const auto record = [&](std::string name) {
    return [&raised, name](bool hold) { raised.push_back(name + (hold ? "+" : "-")); };
  };
  const auto nobody = engine::Owner::Nobody();
  ActionManager::ChangeTimeScaleStatus.Add(nobody, record("play"));
  ActionManager::ControlOfferActivatorStatus.Add(nobody, record("offers"));
  ActionManager::ChangeCurrencyFieldsVisibilityPriority.Add(nobody, record("counters"));
  ActionManager::ControlInterstitialTimer.Add(nobody, record("interstitial"));
  SceneObject& dimmer = SceneObject::CreateRect("Dimmer");
  engine::Ref<GrowingPopUp> popUp;
  engine::Wired([&] {
    popUp = SceneObject::Create("Controller").AddComponent<GrowingPopUp>();
    popUp->dimeBG = dimmer;
    popUp->panelGO = panel;
  });

  popUp->ActivatePanel(false, Count());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(raised.empty()) << "closing a closed pop-up releases nobody else's hold";

  popUp->ActivatePanel(true, Count());
  // Opening an open pop-up must neither raise the holds again nor add a second completion: raised
  // ends with one + per name, and calls goes from 1 to 2.
  popUp->ActivatePanel(true, Count());
  EXPECT_TRUE(popUp->IsOpen() && dimmer.ActiveSelf());
  EXPECT_TRUE(Near(panel.Transform().LocalScale(), Vec3(0.1f)));
  // The growth takes 0.35 s, so it is still running at 0.3 s and has reported by 0.4 s.
  Wait(0.3);
  EXPECT_EQ(calls, 1);
  EXPECT_LE(panel.Transform().LocalScale().x, 1) << "no overshoot";
  Wait(0.1);
  EXPECT_EQ(calls, 2);
  popUp->ActivatePanel(false);
  EXPECT_FALSE(popUp->IsOpen() || dimmer.ActiveSelf() || panel.ActiveSelf());
  EXPECT_EQ(raised, (std::vector<std::string>{"play+", "offers+", "counters+", "interstitial+", "play-",
                                              "offers-", "counters-", "interstitial-"}));
}

TEST_F(PanelBaseTest, FliesIntoItsButtonAndIsThenPutBack) {
  auto& group = panel.AddComponent<engine::CanvasGroup>();
  engine::Transform& button = SceneObject::Create("Button").Transform();
  button.SetPosition({4, 0, 0});
  engine::time::SetScale(0);
  UIExt::FlyUIObject(panel, Vec3(1), group, button, Count());

  Wait(0.6);
  EXPECT_LT(panel.Transform().Position().y, -1);
  Wait(0.3);
  EXPECT_TRUE(Near(panel.Transform().Position(), button.Position()));
  EXPECT_TRUE(Near(panel.Transform().LocalScale(), Vec3(0.3f)));
  EXPECT_FALSE(group.interactable);
  Wait(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(group.interactable && !panel.ActiveSelf());
  // A panel left at the button with scale 0.3 would map this point to (4.3, 0.3, 0.3). Getting (1,
  // 1, 1) back shows that position and scale are restored.
  EXPECT_TRUE(Near(panel.Transform().ToWorldPoint(Vec3(1)), Vec3(1)));
}

TEST_F(PanelBaseTest, ScrollingCentresARowAsFarAsTheContentReaches) {
  auto& scroll = panel.AddComponent<engine::ScrollView>();
  scroll.content = SceneObject::CreateRect("Content", panel.Transform()).RectTransform();
  scroll.content->SetSize({100, 500});
  scroll.SetVerticalPosition(1);
  engine::RectTransform& row = SceneObject::CreateRect("Row", scroll.content).RectTransform();
  EXPECT_NEAR(UIExt::ScrollToCenterPosition(scroll, row), 0.5f, 1e-4);
  EXPECT_NEAR(UIExt::ScrollToCenterPosition(scroll, row, {10, 10, 10, 10}), 0.6f, 1e-4);
  row.SetAnchoredPosition({0, -240});
  // Centring a row this low would need a position past the lower end, so the result stops at 0,
  // the bottom; 1 is the top.
  EXPECT_EQ(UIExt::ScrollToCenterPosition(scroll, row), 0);

  scroll.content->SetSize({100, 100});
  EXPECT_EQ(UIExt::NormalizeScrollDistance(scroll, 1, 30), 0);
}

class TimerTest : public EngineTest {
 protected:
  TimerTest() {
    timer.timerFillImage = fill;
    timer.timerCounterText = number;
    timer.OnTimerStarted.Add(timer, [this] { events += "started "; });
    timer.OnTimerCompleted.Add(timer, [this] { events += "completed "; });
  }

  UITimer& timer = Spawn<UITimer>();
  engine::Image& fill = SceneObject::CreateRect("Fill").AddComponent<engine::Image>();
  engine::Text& number = SceneObject::CreateRect("Number").AddComponent<engine::Text>();
  std::string events;
};

TEST_F(TimerTest, CountsDownOnceAndStandsStillWhilePaused) {
  timer.StartTimer(1);
  Wait(0.5);
  // Restarting replaces the running countdown of 1 s. Its completion is not reported, which is why
  // events ends with two starts and one completion.
  timer.StartTimer(5);
  EXPECT_EQ(number.text, "5");
  Wait(2);
  timer.ControlTimerStatus(true);
  Wait(9);
  timer.ControlTimerStatus(false);
  engine::time::SetScale(0);
  Wait(9);
  // Two of five seconds ran. Neither the 9 s under ControlTimerStatus(true) nor the 9 s at scale 0
  // count, so 3 remain and the fill is 3 / 5 = 0.6.
  EXPECT_EQ(number.text, "3");
  EXPECT_NEAR(fill.fillAmount, 0.6f, 0.01);

  engine::time::SetScale(1);
  Wait(3.1);
  EXPECT_EQ(number.text, "0");
  EXPECT_EQ(events, "started started completed ");
}

TEST_F(TimerTest, StoppedInThePulseItKeepsItsNumberAtTheDefaultScale) {
  engine::time::SetScale(0);
  // With true as the second argument the timer runs at scale 0: the number is already pulsing 0.6
  // s later.
  timer.StartTimer(2, true);
  Wait(0.6);
  EXPECT_GT(number.Transform().LocalScale().x, 1.05f);
  // Stopping in mid-pulse has to bring the scale back to exactly 1, and no completion may follow
  // although the wait outlasts the 2 s.
  timer.StopTimer();
  Wait(3);
  EXPECT_EQ(number.text, "1");
  EXPECT_EQ(number.Transform().LocalScale(), Vec3(1));
  EXPECT_EQ(events, "started ");
}

}  // namespace
