#pragma once

namespace content {

struct Catalog;
struct Stage;

/// The pools of locomotives and wagons, tuned by assets/wagons.json.
void RegisterTrain(Catalog& catalog);

/// What builds and drives the train once the level's rail is ready.
void AddTrain(Stage& stage);

}  // namespace content
