/*
 * Builds the notice that announces an advertisement, a card with a line of text and a round dial.
 * CoffeeBreakPanel receives the dimmer, the card and the dial's label, and so has all it needs to
 * show the notice and count down.
 */
#include "content/screens/coffee_break_screen.h"

#include "content/scenes/layout.h"
#include "services/ads/coffee_break_panel.h"

namespace content {

void AddCoffeeBreak(Stage& stage) {
  SceneObject& layer = Layer(stage.canvas, "CoffeeBreak", layout::kCoffeeBreak);
  const PanelParts parts = Panel(layer, "Ad break", palette::kAdvertisement, {760, 560});
  auto& panel = layer.AddComponent<CoffeeBreakPanel>();
  panel.dimeBG = parts.dimmer;
  panel.panelGO = parts.card;

  Caption(parts.card, "Line", "A short ad is coming up. Your town will wait for you!", 44,
          {{0, -190}, {620, 130}, anchor::kTop});
  SceneObject& dial = Picture(parts.card, "Countdown", sprites::Circle(),
                              {{0, 150}, {200, 200}, anchor::kBottom}, palette::kAdvertisement)
                          .Object();
  Picture(dial, "Ring", sprites::Ring(), {{}, {184, 184}}, engine::kWhite);
  // Starts empty, as the number comes from the panel. Its width of 150 keeps it inside the ring of
  // 184.
  panel.countdownText = Label(dial, "Seconds", "", 110, {{0, 4}, {150, 130}});
}

}  // namespace content
