/*
 * Builds the services of one launch, registers them as the current ones, and stores what is
 * unsaved when they end.
 */
#include "platform/services.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "platform/ads/house_ads.h"

namespace platform {
namespace {

Services* current = nullptr;

}  // namespace

// The members are built in the order of their declaration, which the later ones need: the remote
// backend takes the settings and the network.
Services::Services(std::filesystem::path dataFolder, Settings launchSettings)
    : settings(std::move(launchSettings)),
      files(std::move(dataFolder)),
      preferences(files),
      saving(files, preferences),
      network(settings, callbacks),
      remoteConfig(MakeRemoteBackend(settings, network), callbacks),
      analytics(std::make_unique<AnalyticsFile>(files)),
      publisher(MakeEmbeddedPublisher(files, callbacks)),
      adMediation(std::make_unique<HouseAds>(callbacks)),
      storeReview(std::make_unique<AbsentStoreReview>(callbacks)),
      permissions(std::make_unique<Permissions>()),
      haptics(std::make_unique<Haptics>()) {
  // Throwing here skips this object's destructor, so the services registered before stay current.
  if (current) throw std::logic_error("There are platform services already");
  current = this;
}

Services::~Services() {
  try {
    // An exception that left the destructor would end the program, so a failed last commit is only
    // logged.
    saving.Commit(/*now=*/true);
  } catch (const std::exception& error) {
    engine::log::Error(error.what());
  }
  current = nullptr;
}

void Services::Poll() {
  network.web->Poll();
  callbacks.Deliver();
}

void Services::Commit() { saving.Commit(); }

Services& Current() {
  if (!current) throw std::logic_error("There are no platform services");
  return *current;
}

}  // namespace platform
