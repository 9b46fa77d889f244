#pragma once

#include "platform/services.h"
#include "playtest/temporary_folder.h"
#include "support/engine_test.h"

/// A base of its own, so that the services outlive the engine as they do in the game.
struct TemporaryServices {
  playtest::TemporaryFolder folder;
  platform::Services services;

  explicit TemporaryServices(platform::Settings settings) : services(folder.Path(), std::move(settings)) {}
};

/// The bare engine with the embedded services on a fresh data folder.
class PlatformTest : protected TemporaryServices, public EngineTest {
 protected:
  explicit PlatformTest(platform::Settings settings = {}) : TemporaryServices(std::move(settings)) {
    running.frameBegan.Add(kNobody, [this] { services.Poll(); });
    running.frameEnded.Add(kNobody, [&services = services] { services.Commit(); });
  }

  static inline const engine::Owner kNobody = engine::Owner::Nobody();
};
