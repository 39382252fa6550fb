// The battle-message lines of the type-5 effects, keyed by effect id and
// line number.
#pragma once

#include <cstdint>
#include <string_view>

namespace qrzt::abilities {

// The line, or an empty text for an id or line that has none.
std::string_view EffectText(int32_t id, int32_t line);

}  // namespace qrzt::abilities
