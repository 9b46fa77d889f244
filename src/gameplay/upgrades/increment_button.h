#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "foundation/remote/funnel_records.h"
#include "foundation/state/activation_field_data.h"

namespace engine {
class Button;
class Image;
class Material;
class Text;
}  // namespace engine

class IncrementButtonScriptable;

/// A button of the upgrade row. A press is paid with money, a ticket or an advertisement; it raises the
/// upgrade's stored level and is announced by `IncrementButtonProcessCompleted`. Its object needs a `Button`.
class IncrementButton : public engine::Component {
 public:
  std::shared_ptr<const IncrementButtonScriptable> buttonScriptable;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> priceText;
  std::vector<ActivationFieldData> activationFields;     ///< A badge for each way of paying.
  std::vector<engine::Ref<engine::Image>> buttonImages;  ///< These turn grey; there is at least one.
  std::shared_ptr<engine::Material> monochromeMat;
  float animationDelay = 0.05f;  ///< Seconds by which each place in the row appears later.

  IncrementButtonType ButtonType() const;
  int Price() const { return price; }
  bool IsClickable() const { return isClickable; }

  /// The badge that shows: how a press would be paid.
  ActivationFieldType CurrentActivationFieldType() const { return currentActivationFieldType; }

  /// Shows it at that place in the row, priced by that entry.
  void Init(IncrementButtonFunnel data, int index, engine::Action<> callback);
  void SetFields();

  virtual void RegionChanged() { UpdateFields(); }

  /// `callback` follows once it has popped in or is hidden, but not when it was in that state already.
  virtual void SetVisibilityStatus(bool active, int index, engine::Action<> callback);
  virtual void ChangeClickableStatus(bool clickable) { isClickable = clickable; }

 protected:
  void OnCreate() override;
  virtual void UpdateFields();
  virtual void OnButtonProcessCompleted();
  virtual void ChangeButtonMaterial();

  bool isClickable = true;

 private:
  void OnButtonClicked();
  void OnClickIncrementButton(IncrementButtonType type);
  void OnPaid(ActivationFieldType source);
  void UpdateActivationFieldInfo();
  void AnimateButton();

  engine::Ref<engine::Button> incrementButton;
  IncrementButtonFunnel buttonData;
  ActivationFieldType currentActivationFieldType = ActivationFieldType::None;
  std::shared_ptr<engine::Material> defaultButtonMaterial;
  int price = 0;
};
