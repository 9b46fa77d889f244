/*
 * Keeps one banner strip for the launch: the first instance to be created sizes the strip from
 * remote factors, and showing or hiding it switches the strip's object rather than the canvas. The
 * questions about the screen are passed on to SystemControlManager.
 */
#include "services/ads/banner_canvas.h"

#include "foundation/framework/kept_instance.h"
#include "foundation/framework/system_control_manager.h"
#include "foundation/remote/remote_manager.h"

namespace {

constexpr float kStandardBannerHeight = 50;

}  // namespace

engine::Ref<BannerCanvas> BannerCanvas::Instance() { return StoredInstance<BannerCanvas>(); }

void BannerCanvas::OnCreate() {
  if (KeepFirstInstance(*this)) SetBannerSize();
}

void BannerCanvas::ActivateBanner(bool active) { bannerArea->Object().SetActive(active); }

void BannerCanvas::SetBannerSize() {
  const RemoteManager& remote = RemoteManager::Instance();
  const float phoneFactor = CheckAboveIphone8() ? remote.BannerHighPhone() : remote.BannerLowPhone();
  // The tablet factor wins over both phone factors. A factor of 1.5 gives a height of 50 * 1.5 =
  // 75, and the width stays as it was.
  const float factor = CheckIsIpad() ? remote.BannerIPad() : phoneFactor;
  bannerArea->SetSizeDelta({bannerArea->SizeDelta().x, kStandardBannerHeight * factor});
}

float BannerCanvas::DeviceDiagonalSizeInInches() {
  return SystemControlManager::DeviceDiagonalSizeInInches();
}
bool BannerCanvas::CheckIsIpad() { return SystemControlManager::CheckIsIpad(); }
bool BannerCanvas::CheckAboveIphone8() { return SystemControlManager::CheckAboveIphone8(); }
