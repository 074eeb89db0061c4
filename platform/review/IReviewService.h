#pragma once
// The store's in-app review flow: first ask for a flow, then launch it with what came back.
// Each step answers through an operation that is done when the store has replied.
#include <memory>
#include <string>

namespace Platform::Review {

enum class EReviewErrorCode {
    NoError = 0,
    ErrorUnknown = 1,
    PlayStoreNotFound = 2,
    NoReviewInfo = 3,
};

// Names as the log prints them.
const char* ToString(EReviewErrorCode code);

struct ReviewInfo {
    std::string Token;
};

struct ReviewOperation {
    bool Done = false;
    EReviewErrorCode Error = EReviewErrorCode::NoError;
    ReviewInfo Info; // of a successful request

    bool IsDone() const { return Done; }
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

} // namespace Platform::Review
