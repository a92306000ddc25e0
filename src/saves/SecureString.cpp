/*
 * Stores text with a seal over its bytes; reads verify the seal before handing out a reference to
 * the stored text.
 */
#include "saves/SecureString.h"

namespace ZUM::Saves {

void SecureString::SetValue(std::string value) {
    coreValue = std::move(value);
    seal_ = seal::Make(coreValue);
}

const std::string& SecureString::GetValue() const {
    if (!seal::Matches(seal_, coreValue))
        throw TamperError("SecureString: the value was changed behind its back");
    return coreValue;
}

void SecureString::AppendValue(std::string_view value) {
    // Working on a copy lets `value` be a view of this string's own text.
    std::string joined = GetValue();
    joined.append(value);
    SetValue(std::move(joined));
}

}  // namespace ZUM::Saves
