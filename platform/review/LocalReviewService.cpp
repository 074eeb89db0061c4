/*
 * Completes every operation before returning it, with the scripted error of its step, so callers
 * never wait.
 */
#include "platform/review/LocalReviewService.h"

#include <string>

namespace Platform::Review {

const char* ToString(EReviewErrorCode code)
{
    switch (code) {
    case EReviewErrorCode::NoError: return "NoError";
    case EReviewErrorCode::ErrorUnknown: return "ErrorUnknown";
    case EReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case EReviewErrorCode::NoReviewInfo: return "NoReviewInfo";
    }
    // For values outside the enum.
    return "ErrorUnknown";
}

std::shared_ptr<ReviewOperation> LocalReviewService::RequestReviewFlow()
{
    auto operation = std::make_shared<ReviewOperation>();
    operation->Done = true;
    operation->Error = _requestError;
    ++_requests;
    // Failed requests also use up a number: after one failure, the first success gets
    // "local-review-2". On failure the token stays empty.
    if (_requestError == EReviewErrorCode::NoError) operation->Info.Token = "local-review-" + std::to_string(_requests);
    return operation;
}

// The info is ignored, so a launch works without an earlier request.
std::shared_ptr<ReviewOperation> LocalReviewService::LaunchReviewFlow(const ReviewInfo& /*info*/)
{
    ++_launches;
    auto operation = std::make_shared<ReviewOperation>();
    operation->Done = true;
    operation->Error = _launchError;
    return operation;
}

} // namespace Platform::Review
