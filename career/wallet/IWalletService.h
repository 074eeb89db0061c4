#pragma once
// The two currency balances of the save: immediate all-or-nothing payments and gifts, each
// change announced with CurrencyChangedSignal and each refusal with TransactionFailedSignal.
#include "career/wallet/PriceInfo.h"

namespace Career {

class IWalletService {
public:
    virtual ~IWalletService() = default;

    virtual int Gold() const = 0;
    virtual int Premium() const = 0;
    // Pays both amounts or nothing; false (and TransactionFailedSignal) when either falls short.
    virtual bool MakeTransaction(int gold, int premium) = 0;
    // Amounts <= 0 change nothing. Both return the balance after the call.
    virtual int GiveGold(int amount) = 0;
    virtual int GivePremium(int amount) = 0;
    // Gold or premium only; any other currency throws ArgumentOutOfRangeException.
    virtual void Give(PriceInfo price) = 0;
};

} // namespace Career
