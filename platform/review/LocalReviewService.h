#pragma once
// The review flow on the desktop: nothing is shown; every request and launch is counted and
// answered at once, with the errors a test scripts.
#include "platform/review/IReviewService.h"

namespace Platform::Review {

class LocalReviewService : public IReviewService {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

    void SetRequestError(EReviewErrorCode error) { _requestError = error; }
    void SetLaunchError(EReviewErrorCode error) { _launchError = error; }
    int requests() const { return _requests; }
    int launches() const { return _launches; }

private:
    EReviewErrorCode _requestError = EReviewErrorCode::NoError;
    EReviewErrorCode _launchError = EReviewErrorCode::NoError;
    int _requests = 0;
    int _launches = 0;
};

} // namespace Platform::Review
