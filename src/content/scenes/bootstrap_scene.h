#pragma once

namespace content {

/// The logo, shown while start-up checks the connection and fetches the remote values.
void BuildBootstrapScene();

}  // namespace content
