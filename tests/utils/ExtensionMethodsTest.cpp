/*
 * Exercises helpers for sequences, flag enums and vectors on small literal inputs whose results
 * can be worked out by hand. The flag tests rely on the EnumValues specialisation for Perks, which
 * lists the candidate values. The random-element tests create an engine::Engine first and keep it
 * alive through the draws, while the others run without one.
 */
#include "utils/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/core/Engine.h"

namespace {

enum class Perks { None = 0, Shield = 1, Magnet = 2, Double = 4, ShieldAndMagnet = 3 };

}  // namespace

// A specialisation must be declared in a namespace that encloses the primary template, so the
// unnamed namespace is closed before it and reopened after.
template <>
struct ZUM::Utils::EnumValues<Perks> {
    static constexpr std::array values{Perks::None, Perks::Shield, Perks::Magnet, Perks::Double,
                                       Perks::ShieldAndMagnet};
};

namespace {

using namespace ZUM::Utils;
namespace Ext = ZUM::Utils::ExtensionMethods;

TEST(ExtensionMethods, ForEachVisitsInOrderWithAndWithoutIndexAndReturnsTheSequence) {
    std::vector<int> values{3, 5, 7};
    std::vector<std::string> seen;
    auto& same = Ext::ForEach(values, [&](int v) { seen.push_back(std::to_string(v)); });
    EXPECT_EQ(&same, &values);
    // Taking int& lets the callback change the list: 5 at index 1 becomes 5 + 10 = 15. The strings
    // in seen were made earlier and keep the old values.
    Ext::ForEach(values, [&](int& v, std::size_t i) { v += static_cast<int>(i) * 10; });
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "5", "7"}));
    EXPECT_EQ(values, (std::vector<int>{3, 15, 27}));
}

TEST(ExtensionMethods, GetRandomElementGivesTheEmptyValueForAnEmptyList) {
    engine::Engine e;
    EXPECT_EQ(Ext::GetRandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(Ext::GetRandomElement(std::vector<std::string>{}), "");
    EXPECT_EQ(Ext::GetRandomElement(std::vector<const char*>{}), nullptr);
}

TEST(ExtensionMethods, GetRandomElementReachesEveryElement) {
    engine::Engine e;
    const std::vector<std::string> list{"a", "b", "c"};
    std::set<std::string> seen;
    // With even draws, a given element is missed with a chance of (2/3)^200, so bad luck does not
    // explain a failure here.
    for (int i = 0; i < 200; ++i) seen.insert(Ext::GetRandomElement(list));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST(ExtensionMethods, AddAtAndAddRangeAtInsertAndChain) {
    std::vector<int> list{1, 4};
    // The inner call makes {1, 2, 4} and returns the list, so index 2 of the outer call refers to
    // the already grown list.
    Ext::AddRangeAt(Ext::AddAt(list, 1, 2), 2, std::vector<int>{3, 3});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 3, 4}));
    Ext::AddAt(list, list.size(), 5);  // at the end
    Ext::AddAt(list, 0, 0);            // at the front
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 3, 4, 5}));
}

TEST(ExtensionMethods, RemoveTakesTheFirstOccurrenceOfEachItem) {
    std::vector<int> list{1, 2, 1, 3, 1};
    // Removing 1 leaves {2, 1, 3, 1}, removing 3 leaves {2, 1, 1}, and 9 is ignored because it is
    // absent.
    Ext::Remove(list, std::vector<int>{1, 3, 9});
    EXPECT_EQ(list, (std::vector<int>{2, 1, 1}));
    // An item listed twice takes out two occurrences.
    Ext::Remove(list, std::vector<int>{1, 1});
    EXPECT_EQ(list, (std::vector<int>{2}));
}

TEST(ExtensionMethods, GetFlagsListsContainedValuesWithTheZeroValueAlways) {
    using V = std::vector<Perks>;
    EXPECT_EQ(Ext::GetFlags(Perks::None), (V{Perks::None}));
    EXPECT_EQ(Ext::GetFlags(Perks::Double), (V{Perks::None, Perks::Double}));
    // 3 has bits 1 and 2, so both single flags and the combined value match, while Double (4)
    // shares no bit with it.
    EXPECT_EQ(Ext::GetFlags(Perks::ShieldAndMagnet),
              (V{Perks::None, Perks::Shield, Perks::Magnet, Perks::ShieldAndMagnet}));
    EXPECT_EQ(Ext::GetFlagsWithoutNone(Perks::ShieldAndMagnet),
              (V{Perks::Shield, Perks::Magnet, Perks::ShieldAndMagnet}));
    EXPECT_TRUE(Ext::GetFlagsWithoutNone(Perks::None).empty());
    EXPECT_EQ(Ext::IntValue(Perks::Double), 4);
}

TEST(ExtensionMethods, VectorExtensionsMatchMathUtils) {
    EXPECT_EQ(Ext::SetX(engine::Vec3{1, 2, 3}, 0), (engine::Vec3{0, 2, 3}));
    EXPECT_EQ(Ext::SetZ(engine::Vec3{1, 2, 3}, 0), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(Ext::SetY(engine::Vec2{1, 2}, 0), (engine::Vec2{1, 0}));
    const engine::Vec2 r = Ext::Rotate(engine::Vec2{1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);
}

}  // namespace
