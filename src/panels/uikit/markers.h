#pragma once

#include "engine/scene/component.h"

/// Marks an object; it does nothing itself.
class TransferRequiredScripts final : public engine::Component {};

/// Has no members.
class InterfaceUtils {};
