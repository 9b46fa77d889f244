#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

namespace engine {
class Canvas;
}

/// Where the flights of one currency end.
struct StatusBarField {
  CurrencyType currencyType = CurrencyType::None;
  engine::Ref<engine::Transform> fieldTR;
};

/// Knows where each counter stands, and lifts them above the panels that pay. It sits on their canvas.
class StatusBarFieldsController final : public engine::Component {
 public:
  static constexpr int kRaisedOrder = 10;

  std::vector<StatusBarField> statusBarFields;

  /// Empty for a currency without a counter.
  engine::Ref<engine::Transform> GetCurrencyPlaceTR(CurrencyType cType) const;

  /// The counters stay raised until every request has been released: the shop can open over another panel.
  void ChangeCurrencyFieldsVisibilityPriority(bool highestPriority);

 private:
  void OnCreate() override;

  engine::Ref<engine::Canvas> fieldsCanvas;
  int defaultCanvasOrder = 0;
  int openRequests = 0;
};
