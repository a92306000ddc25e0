// The name of a test run once per locale: "de-DE" -> "de_DE" (a test's name may
// not hold a '-'). For INSTANTIATE_TEST_SUITE_P over L10n::DECLARED_LOCALES.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace testing_support {

inline std::string LocaleTestName(const ::testing::TestParamInfo<std::string>& param) {
    std::string name = param.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

}  // namespace testing_support
