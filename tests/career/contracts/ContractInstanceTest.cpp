/*
 * Pins down adding to a contract counter: sums inside the int range come out exact, also for
 * negative amounts, and a sum past either end stops there, so INT_MAX - 1 plus 5 gives INT_MAX.
 */
#include "career/contracts/ContractInstance.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct AddCase {
    int current;
    int amount;
    int expected;
};

TEST(ContractInstance, AddingProgressSaturatesInsteadOfWrapping)
{
    for (const AddCase& c : {AddCase{0, 1, 1}, AddCase{5, -2, 3}, AddCase{INT_MAX, 1, INT_MAX},
                             AddCase{INT_MAX - 1, 5, INT_MAX}, AddCase{INT_MAX, 0, INT_MAX},
                             AddCase{INT_MIN, -1, INT_MIN}, AddCase{INT_MAX, -1, INT_MAX - 1}}) {
        EXPECT_EQ(Career::ContractInstance::AddProgress(c.current, c.amount), c.expected)
            << c.current << " + " << c.amount;
    }
}

} // namespace
