#pragma once

#include "foundation/framework/singleton.h"

// Components that only mark an object as a part of the shop.

class ShopManager final : public Singleton<ShopManager> {};
class ShopController final : public engine::Component {};
class ShopTabButton final : public engine::Component {};
class UIShopTabActivator final : public engine::Component {};

enum class PhonePanelType { LowPhone, HighPhone, Ipad };

/// A panel that is laid out for one class of screen.
struct PhonePanelInfo {
  PhonePanelType phonePanelType = PhonePanelType::LowPhone;
  engine::Ref<engine::SceneObject> panel;
};
