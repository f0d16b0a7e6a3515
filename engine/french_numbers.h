// Numbers written the French way.
#pragma once

#include <string>

namespace hanoi {

// A whole number with its thousands apart, a no-break space between them:
// "7", "1\u00a0000", "200\u00a0000" (UTF-8).
std::string frenchNumber(long long value);

}  // namespace hanoi
