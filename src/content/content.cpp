#include "content/content.h"

namespace content {

void Register() {}

}  // namespace content
