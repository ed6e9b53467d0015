/*
 * Hands out numbered review flows and opens the live ReviewDialog for them. Requests and failed
 * launches are queued and completed by Tick; a launch that opened is completed by the dialog.
 */
#include "platform/review/ReviewService.h"

#include "platform/net/Reachability.h"
#include "platform/review/ReviewDialog.h"

namespace engine {

std::shared_ptr<ReviewFlowRequest> ReviewService::RequestReviewFlow() {
    auto request = std::make_shared<ReviewFlowRequest>();
    pendingRequests_.push_back(request);
    return request;
}

std::shared_ptr<ReviewLaunch> ReviewService::LaunchReviewFlow(int info) {
    auto launch = std::make_shared<ReviewLaunch>();
    ReviewDialog* dialog = ReviewDialog::Live().Get();
    // Accepts only numbers Tick has given out: with nextInfo_ at 3, 1 and 2 pass.
    if (info <= 0 || info >= nextInfo_) {
        launch->error = ReviewError::InvalidInfo;
    } else if (!dialog || !dialog->Open(launch, links_)) {
        launch->error = ReviewError::NoDialog;
    } else {
        return launch;
    }
    // Completing it later lets the caller receive the launch before it is done.
    failedLaunches_.push_back(launch);
    return launch;
}

void ReviewService::Tick() {
    for (auto& request : pendingRequests_) {
        if (network_.reachable()) {
            request->info = nextInfo_++;
        } else {
            request->error = ReviewError::NoConnection;
        }
        request->Complete();
    }
    pendingRequests_.clear();
    for (auto& launch : failedLaunches_)
        launch->Complete();
    failedLaunches_.clear();
}

}  // namespace engine
