// The text form of GUI event payloads: how the typed publishers write floats and
// booleans, and how the typed listeners read them back. Both sides use these
// functions, so a value survives the trip exactly.
//
// Floats: the shortest text that reads back to the same float, with '.' as the
// decimal point, no group separators, and an exponent when shorter
// ("3.5", "100", "-0.25", "1e+20", "inf", "nan"), whatever the device's locale.
// Reading ignores surrounding white space and accepts a leading '+'; anything
// else that is not a whole number text gives 0.
// Booleans: "True" / "False"; reading ignores case and surrounding white space;
// anything else gives false.
#pragma once

#include <string>
#include <string_view>

namespace ZUM::Managers::GuiEventText {

std::string FromFloat(float value);
float ToFloat(std::string_view text);

std::string FromBool(bool value);
bool ToBool(std::string_view text);

}  // namespace ZUM::Managers::GuiEventText
