/*
 * Draws the "No Connection" card and hands its parts to any ConnectionPanel, so that different
 * controllers can share one look. AddConnectionWatch uses it for the panel of the game scene.
 */
#include "content/screens/connection_screen.h"

#include "content/scenes/layout.h"
#include "foundation/network/network_error_panel.h"
#include "foundation/network/network_listener.h"

namespace content {

void BuildConnectionPanel(ConnectionPanel& controller) {
  // Everything is built below the controller's own object, so the component must already be on its
  // layer when this is called.
  const PanelParts panel = Panel(controller.Object(), "No Connection", palette::kRed, {860, 820});
  Picture(panel.card, "Icon", engine::Sprite::Icon("📡"), {{0, 150}, {240, 240}});
  Caption(panel.card, "Message", "The signal is lost. Check your connection and try again.", 46,
          {{0, -60}, {720, 150}});
  controller.dimeBG = panel.dimmer;
  controller.panelGO = panel.card;
  controller.retryConnectionButton =
      TextButton(panel.card, "Retry", "Retry", palette::kConfirm, {{0, 145}, {420, 150}, anchor::kBottom})
          .button;
}

void AddConnectionWatch(Stage& stage) {
  SceneObject& layer = Layer(stage.canvas, "Connection", layout::kConnection);
  BuildConnectionPanel(layer.AddComponent<NetworkErrorPanel>());
  layer.AddComponent<NetworkListener>();
}

}  // namespace content
