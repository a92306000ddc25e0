// Prize arithmetic (in place, items shared), Empty's meaning, texts, and
// currency items resolved from their saved name.
#include <gtest/gtest.h>

#include <limits>

#include "engine/json/FieldJson.h"
#include "meta/MetaTestSupport.h"
#include "meta/currency/IArithmetic.h"
#include "meta/currency/Prize.h"

namespace {

using ZUM::Currency;
using ZUM::Prize;
using ZUM::PrizeItem;

// Checks prizes as lists of shared items whose sums and products change the left prize itself.
// Items with the same name are merged by amount, others are taken over as the same object, so a
// later change can show in two prizes. Further tests cover the limits, the text forms, the
// currency looked up when an item is read from JSON, and Consume, which pays currency items into
// the balance. This helper makes the coin items most of them start from.
std::shared_ptr<PrizeItem> Coins(int amount) {
    return std::make_shared<PrizeItem>(Currency::SoftCurrency, amount);
}

TEST(Prize, EmptyIsTrueWhenSomethingIsGiven) {
    struct Case {
        std::vector<int> amounts;
        bool empty;
    };
    // Empty goes against its name: it is true when at least one amount is above zero. No items,
    // zeros and a lone -5 all give false.
    for (const Case& c : std::vector<Case>{
             {{10, 0}, true}, {{0, 0}, false}, {{}, false}, {{-5}, false}, {{0, 1}, true}}) {
        Prize p;
        for (int a : c.amounts) p.AddItem(Coins(a));
        EXPECT_EQ(p.Empty(), c.empty) << ::testing::PrintToString(c.amounts);
    }
}

TEST(Prize, AdditionAndMultiplicationWorkInPlaceAndShareItems) {
    Prize left({Coins(10)});
    auto other = std::make_shared<PrizeItem>("gems", 2);
    Prize right({Coins(5), other});
    // Merges by name: 10 + 5 makes 15 coins, while the gems have no match on the left and are
    // added as they are.
    Prize& sum = left + right;
    EXPECT_EQ(&sum, &left);
    ASSERT_EQ(left.Count(), 2u);
    EXPECT_EQ(left.Items()[0]->amount, 15);
    EXPECT_EQ(left.Items()[1], other);  // the same object, not a copy
    Prize& product = left * 3;
    EXPECT_EQ(&product, &left);
    EXPECT_EQ(left.Items()[0]->amount, 45);
    EXPECT_EQ(left.Items()[1]->amount, 6);
    EXPECT_EQ(right.Items()[1]->amount, 6);  // shared with the right prize
    // The right prize's coins were added into the left item and not shared, so the tripling leaves
    // them at 5.
    EXPECT_EQ(right.Items()[0]->amount, 5);
}

TEST(Prize, AmountsStopAtTheLimitsInsteadOfWrapping) {
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    // MAX / 2 + 1 is 1073741824, and twice that is one more than the maximum.
    Prize doubled({Coins(MAX / 2 + 1)});
    doubled *= 2;
    EXPECT_EQ(doubled.Items()[0]->amount, MAX);
    // This is -1073741825, and twice that is two below the minimum.
    Prize debt({Coins(-(MAX / 2) - 2)});
    debt *= 2;
    EXPECT_EQ(debt.Items()[0]->amount, std::numeric_limits<std::int32_t>::min());
    Prize top({Coins(MAX)});
    top += Prize({Coins(1)});
    EXPECT_EQ(top.Items()[0]->amount, MAX);
    const ZUM::IntArithmetic maths;
    EXPECT_EQ(maths.Add(MAX, 1), MAX);
    EXPECT_EQ(maths.Multiply(-MAX, 2), std::numeric_limits<std::int32_t>::min());
}

TEST(Prize, AddingAPrizeToItselfAddsEachItemOnce) {
    Prize p({Coins(4), std::make_shared<PrizeItem>("gems", 1)});
    // The result can be dropped, since the sum is stored in p. Both operands are the same list, so
    // each item must be doubled once, with none appended: 4 becomes 8 and 1 becomes 2.
    p + p;
    ASSERT_EQ(p.Count(), 2u);
    EXPECT_EQ(p.Items()[0]->amount, 8);
    EXPECT_EQ(p.Items()[1]->amount, 2);
}

TEST(Prize, ToStringJoinsTheItemTextsWithNothingBetween) {
    // Building a prize doesn't merge items of the same name, as adding does, and each item's text
    // ends with its own comma.
    Prize p({Coins(10), Coins(5)});
    EXPECT_EQ(p.ToString(), "Prize [SoftCurrency: 10,SoftCurrency: 5,]");
    EXPECT_EQ(Prize().ToString(), "Prize []");
}

TEST(Prize, ItemsReadFromTextResolveTheirCurrencyByExactName) {
    auto prize = engine::json::FromJsonText<Prize>(
        R"({"items":[{"name":"SoftCurrency","amount":3},{"name":"softcurrency","amount":4}]})");
    ASSERT_EQ(prize.Count(), 2u);
    EXPECT_TRUE(prize.Items()[0]->CurrencySet());
    // A name in the wrong case leaves the currency unset, but the item is kept and is written back
    // unchanged below.
    EXPECT_FALSE(prize.Items()[1]->CurrencySet());
    PrizeItem named("SoftCurrency", 1);
    EXPECT_FALSE(named.CurrencySet());  // not until a write and a read
    EXPECT_EQ(
        engine::json::ToJsonText(prize),
        R"({"items":[{"name":"SoftCurrency","amount":3},{"name":"softcurrency","amount":4}]})");
}

class PrizeConsumeTest : public metatest::MetaFixture {};

TEST_F(PrizeConsumeTest, ConsumeOpensCurrencyItemsIntoTheBalanceOnly) {
    AddManagers();
    auto prize = engine::json::FromJsonText<Prize>(
        R"({"items":[{"name":"SoftCurrency","amount":30},{"name":"hat","amount":1},
                     {"name":"SoftCurrency","amount":5}]})");
    prize.Consume();
    // 30 + 5; the hat has no currency and adds nothing. Coins() here is the fixture's manager, not
    // the item helper above.
    EXPECT_EQ(Coins().CurrencyGet(Currency::SoftCurrency), 35);
}

TEST(Arithmetic, CalculatorsAddAndMultiply) {
    const ZUM::IntArithmetic i;
    EXPECT_EQ(i.Add(2, 3), 5);
    EXPECT_EQ(i.Multiply(4, 3), 12);
    const ZUM::FloatArithmetic f;
    EXPECT_FLOAT_EQ(f.Add(0.5f, 0.25f), 0.75f);
    // The factor may be a whole number, as here, or a float, as in the next check.
    EXPECT_FLOAT_EQ(f.Multiply(1.5f, 3), 4.5f);
    EXPECT_FLOAT_EQ(f.Multiply(1.5f, 2.0f), 3.0f);
}

}  // namespace
