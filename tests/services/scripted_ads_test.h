#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "foundation/state/action_manager.h"
#include "support/game_test.h"

/// A mediation service that only notes what it is asked. The test raises its callbacks.
class ScriptedMediation final : public platform::AdMediation {
 public:
  struct Call {
    std::string name;
    double time;
  };

  std::vector<Call> calls;
  bool available = false;

  int Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(calls, name, &Call::name));
  }

  std::string PlatformName() const override { return "scripted"; }
  void Start(std::string_view appKey) override { Note("Start " + std::string(appKey)); }
  void LoadBanner() override { Note("LoadBanner"); }
  void DisplayBanner() override { Note("DisplayBanner"); }
  void HideBanner() override { Note("HideBanner"); }
  void LoadInterstitial() override { Note("LoadInterstitial"); }
  void ShowInterstitial() override { Note("ShowInterstitial"); }
  void LoadRewarded() override { Note("LoadRewarded"); }
  bool IsRewardedAvailable() const override { return available; }
  void ShowRewarded() override { Note("ShowRewarded"); }
  void SetConsent(bool consent) override { Note(consent ? "Consent" : "NoConsent"); }
  void ValidateIntegration() override { Note("Validate"); }
  void LaunchTestSuite() override { Note("TestSuite"); }

 private:
  void Note(std::string name) {
    calls.push_back({std::move(name), engine::Engine::Current().Devices().clock.Seconds()});
  }
};

/// The real game in its menu, over a `ScriptedMediation`.
class ScriptedAdsTest : public GameTest, public engine::Tracked {
 protected:
  using Lines = std::vector<std::string>;

  const platform::AdInfo kBanner{platform::AdMediation::kBannerUnit};
  const platform::AdInfo kInterstitial{platform::AdMediation::kInterstitialUnit};
  const platform::AdInfo kRewarded{platform::AdMediation::kRewardedUnit};
  const platform::AdError kError{7, "No fill"};

  ScriptedAdsTest() {
    SkipIntroductions();
    setup.prepareServices = [](platform::Services& services) {
      services.adMediation = std::make_unique<ScriptedMediation>();
    };
  }

  static ScriptedMediation& Ads() {
    return static_cast<ScriptedMediation&>(*platform::Current().adMediation);
  }
  static bool Paused() { return engine::time::Scale() == 0; }

  /// The service has started and has an advertisement of each full-screen kind.
  void LaunchStocked() {
    Launch();
    Ads().startCompleted();
    Ads().available = true;
    Ads().interstitial.ready(kInterstitial);
  }

  void RequestRewarded(bool allowTicket = false) {
    const auto complete = [this](RewardedAdResult result, ActivationFieldType paidWith) {
      answers.push_back(engine::EnumName(result) + ' ' + engine::EnumName(paidWith));
    };
    ActionManager::ShowRewardedAd(NoteReady(), {this, complete}, allowTicket);
  }

  void RequestInterstitial() { ActionManager::ShowInterstitialAd(NoteReady(), NoteOver()); }

  /// Asks for an ad break as the cadence does, and notes the answers as for an interstitial.
  void RequestCoffeeBreak() { ActionManager::OnInterstitialCoffeeBreakRequested(NoteReady(), NoteOver()); }

  void EndRewarded(bool earned) {
    Ads().rewarded.opened(kRewarded);
    if (earned) Ads().rewarded.rewardGranted({}, kRewarded);
    Ads().rewarded.closed(kRewarded);
  }

  /// A rewarded advertisement watched to its end, which starts the interstitials' cadence.
  void WatchRewarded() {
    RequestRewarded();
    EndRewarded(true);
  }

  /// Closes the interstitial on screen, and has the next one ready.
  void CloseInterstitial() {
    Ads().interstitial.closed(kInterstitial);
    Ads().interstitial.ready(kInterstitial);
  }

  /// Interstitials 4 s after the first reward, and 2 s apart once one has been recorded.
  void QuickCadence() {
    setup.remoteKeys.emplace_back("interstitial_first_time", "4");
    setup.remoteKeys.emplace_back("interstitial_time", "2");
  }

  /// What the requests were told since the last call.
  Lines TakeAnswers() { return std::exchange(answers, {}); }

  /// Steps until the service gets that call once more.
  double SecondsUntil(std::string_view call) {
    const double began = Elapsed();
    Until([&, before = Ads().Count(call)] { return Ads().Count(call) > before; }, 20);
    return Elapsed() - began;
  }

  Lines answers;

 private:
  engine::Action<bool> NoteReady() {
    return {this, [this](bool ready) { answers.push_back(ready ? "ready" : "not ready"); }};
  }
  engine::Action<> NoteOver() {
    return {this, [this] { answers.push_back("over"); }};
  }
};
