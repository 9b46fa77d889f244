#pragma once

namespace content {

struct Catalog;

/// The pool of every gun in the arsenal, and the guns' plain and golden materials.
void RegisterGuns(Catalog& catalog);

}  // namespace content
