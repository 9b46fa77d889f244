#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/remote/funnel_records.h"
#include "foundation/state/activation_field_data.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class OfferScriptable;
class OfferTimer;

/// An offer's button in the level view. It sells the offer, counts it down whoever started it, and raises
/// `OnRWOfferCompleted` at its end. It appears once the run has begun and the tutorials are over.
/// Its object needs a `Button` and a `CanvasGroup`, with an `OfferTimer` below.
class RWOfferButton final : public engine::Component {
 public:
  std::shared_ptr<const OfferScriptable> relatedOfferScriptable;
  std::vector<ActivationFieldData> activationFields;
  engine::Ref<engine::Image> buttonBG;
  engine::Ref<engine::Image> buttonIcon;
  engine::Ref<engine::Text> buttonNameTMP;

 private:
  void OnCreate() override;
  void ShowAsset();
  void OnGameStart();
  void Appear();
  void OnRWButtonClicked();
  void OnRWOfferActivated(OfferType type);
  void SetOfferActive(bool active);
  void ShowPaymentSign();
  void Unlock();

  engine::Ref<OfferTimer> offerTimer;
  engine::Ref<engine::CanvasGroup> offerButtonCanvasGroup;
  std::optional<OfferRemoteData> offerRemoteData;  ///< Without one, the button never appears.
  bool isOfferActive = false;
};
