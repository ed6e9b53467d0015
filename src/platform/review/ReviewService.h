#pragma once
// The in-app review layer: the game asks for a review flow, then launches it; the flow is our
// own rating dialog (ReviewDialog) in the scene. Each step is asynchronous and can fail: a
// request fails while the device is offline, a launch fails when no dialog is on screen to show.
// The game never learns the rating.
//
//   auto request = engine.Review().RequestReviewFlow();
//   co_await WaitForRequest{request.get()};
//   if (request->error == ReviewError::None) {
//       auto launch = engine.Review().LaunchReviewFlow(request->info);
//       co_await WaitForRequest{launch.get()};
//   }

#include <memory>
#include <vector>

#include "platform/time/Routine.h"

namespace engine {

class Reachability;
class WebOpener;

enum class ReviewError {
    None,
    NoConnection,  ///< the request needs the network
    NoDialog,      ///< no rating dialog can be shown (none in the scene, or it went away)
    InvalidInfo,   ///< the launch was given no info from a successful request
};

/// The answer to a review-flow request; `info` is what a launch needs.
class ReviewFlowRequest : public AsyncRequest {
public:
    ReviewError error = ReviewError::None;
    int info = 0;
};

/// A launched flow; done when the dialog has closed (or could not open).
class ReviewLaunch : public AsyncRequest {
public:
    ReviewError error = ReviewError::None;
};

class ReviewService {
public:
    /// `links` opens the game's page when the player rates it.
    ReviewService(const Reachability& network, const WebOpener& links)
        : network_(network), links_(links) {}

    /// Completes in the next frame: with an info, or NoConnection while offline.
    std::shared_ptr<ReviewFlowRequest> RequestReviewFlow();
    /// Opens the rating dialog; completes when the player closes it.
    std::shared_ptr<ReviewLaunch> LaunchReviewFlow(int info);

    /// Completes the requests made before this frame (the runtime calls it at a frame's start).
    void Tick();

private:
    const Reachability& network_;
    const WebOpener& links_;
    std::vector<std::shared_ptr<ReviewFlowRequest>> pendingRequests_;
    std::vector<std::shared_ptr<ReviewLaunch>> failedLaunches_;
    int nextInfo_ = 1;
};

}  // namespace engine
