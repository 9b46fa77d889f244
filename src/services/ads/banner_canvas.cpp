#include "services/ads/banner_canvas.h"

#include <algorithm>

#include "engine/engine.h"
#include "foundation/framework/kept_instance.h"
#include "foundation/remote/remote_manager.h"

namespace {

constexpr float kStandardBannerHeight = 50;
constexpr float kLargestPhoneInches = 6.5f;
constexpr float kLowPhoneMinRatio = 1.7f;
constexpr float kLowPhoneMaxRatio = 1.8f;

}  // namespace

engine::Ref<BannerCanvas> BannerCanvas::Instance() { return StoredInstance<BannerCanvas>(); }

void BannerCanvas::OnCreate() {
  if (KeepFirstInstance(*this)) SetBannerSize();
}

void BannerCanvas::ActivateBanner(bool active) { bannerArea->Object().SetActive(active); }

void BannerCanvas::SetBannerSize() {
  const RemoteManager& remote = RemoteManager::Instance();
  const float phoneFactor = CheckAboveIphone8() ? remote.BannerHighPhone() : remote.BannerLowPhone();
  const float factor = CheckIsIpad() ? remote.BannerIPad() : phoneFactor;
  bannerArea->SetSizeDelta({bannerArea->SizeDelta().x, kStandardBannerHeight * factor});
}

float BannerCanvas::DeviceDiagonalSizeInInches() {
  const engine::ScreenInfo screen = engine::CurrentScreen();
  return glm::length(engine::Vec2(screen.width, screen.height) / screen.dpi);
}

bool BannerCanvas::CheckIsIpad() {
  const engine::ScreenInfo screen = engine::CurrentScreen();
  const auto [shortSide, longSide] = std::minmax(screen.width, screen.height);
  return DeviceDiagonalSizeInInches() > kLargestPhoneInches && longSide < 2 * shortSide;
}

bool BannerCanvas::CheckAboveIphone8() {
  const engine::ScreenInfo screen = engine::CurrentScreen();
  const double ratio = static_cast<double>(screen.height) / screen.width;
  return !(ratio > kLowPhoneMinRatio && ratio < kLowPhoneMaxRatio);
}
