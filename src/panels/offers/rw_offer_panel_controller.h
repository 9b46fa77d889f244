#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/scene_object.h"
#include "foundation/state/enums.h"
#include "foundation/ui/pausing_pop_up.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class OfferScriptable;
class RWOfferPanelButton;

/// The pop-up that presents one offer while play stands still. A free offer cannot be refused.
/// It belongs on an object above the panel.
class RWOfferPanelController final : public PausingPopUp {
 public:
  RWOfferPanelController();

  engine::Ref<engine::Text> panelTitleTMP;
  engine::Ref<engine::Text> panelDescriptionTMP;
  engine::Ref<engine::Image> panelOfferImage;
  engine::Ref<engine::Image> panelOfferBackdrop;  ///< Takes the offer's colour.
  engine::Ref<engine::Button> panelNoThanksButton;
  engine::Ref<engine::CanvasGroup> panelCanvasGroup;
  float panelTweenScaleTime = 0.35f;  ///< Seconds of real time, from a tenth of its size, with no overshoot.

  /// Does nothing for an offer without an asset. The end of the level closes it without an answer.
  void SetPanel(OfferType requestedOffer, engine::Action<OfferActivationStatus> callback);

 private:
  void OnStart() override;
  void SetNoThanksButton(bool shown);
  /// Its buttons take presses once it has popped in.
  void ActivatePanel(bool active, engine::Action<> onComplete = {}) override;
  void OnButtonProcessCompleted() { Answer(OfferActivationStatus::Success); }
  void Answer(OfferActivationStatus status);

  std::vector<std::shared_ptr<OfferScriptable>> availableOffers;
  engine::Ref<RWOfferPanelButton> offerPanelRWButton;
  engine::Action<OfferActivationStatus> panelButtonCallback;
};
