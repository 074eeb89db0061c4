#pragma once
// What the resources bar asks the tutorial: whether the premium shop may be offered yet.
// The tutorial controller implements it once it is built; until one is bound the shop entry
// stays hidden.
namespace Tutorial {

class ITutorialController {
public:
    virtual ~ITutorialController() = default;
    virtual bool CanShowPremiumShop() = 0;
};

} // namespace Tutorial
