#pragma once

namespace bench {

// Of this process, the graphics driver included.
double ResidentMb();
double PeakResidentMb();

}  // namespace bench
