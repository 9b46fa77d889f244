#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/ui/sprite.h"
#include "foundation/state/activation_field_data.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// The pop-up's button that takes the offer: free the first time where the offer allows it, and otherwise
/// for a ticket or an advertisement.
class RWOfferPanelButton final : public engine::Component {
 public:
  engine::Ref<engine::Button> panelRWButton;
  engine::Ref<engine::Image> buttonImage;
  std::vector<ActivationFieldData> activationFields;
  engine::Action<> OnButtonProcessCompleted;  ///< The offer was granted.

  void SetButtonValues(OfferType offer, engine::Sprite sprite);

 private:
  void OnCreate() override;
  void OnButtonClicked();

  OfferType currentOfferType = OfferType::None;
  ActivationFieldType currentActivationFieldType = ActivationFieldType::None;
};
