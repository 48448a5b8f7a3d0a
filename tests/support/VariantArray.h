#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Array.h"
#include "framework/core/Variant.h"

namespace testsupport {

// The texts as the array of variants a booking is handed on in, in their order. Kept to
// this header so that the benchmarks can use it without the test library.
inline std::shared_ptr<fw::Array<fw::Variant>> VariantArray(const std::vector<std::string>& texts) {
    auto array = fw::CreateArray<fw::Variant>(static_cast<int>(texts.size()) - 1);
    for (std::size_t i = 0; i < texts.size(); ++i) array->Store(static_cast<int>(i), fw::StringToVariant(fw::String(texts[i])));
    return array;
}

}  // namespace testsupport
