/*
 * Runs one rating flow at a time, with a held `launch_` marking the dialog as open. Open takes the
 * launch and shows the panel; a button press or the object's destruction completes and drops it.
 */
#include "platform/review/ReviewDialog.h"

#include <algorithm>

#include "platform/net/WebOpener.h"
#include "platform/review/ReviewService.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {

LiveInstance<ReviewDialog>& ReviewDialog::Live() {
    static LiveInstance<ReviewDialog> slot;
    return slot;
}

void ReviewDialog::Describe(TypeBuilder<ReviewDialog>& type) {
    type.Field("panel", &ReviewDialog::panel)
        .Field("storePage", &ReviewDialog::storePage)
        .Method("Rate", &ReviewDialog::Rate)
        .Method("NotNow", &ReviewDialog::NotNow);
}

void ReviewDialog::Awake() {
    Live().Set(this, this);
}

void ReviewDialog::OnDestroy() {
    // Destroyed while open: complete the launch with an error, or its waiter would never resume.
    if (launch_) {
        launch_->error = ReviewError::NoDialog;
        launch_->Complete();
        launch_.reset();
    }
    // A newer dialog may hold the slot by now; leave that one registered.
    if (Live().Get() == this) Live().Clear();
}

bool ReviewDialog::Open(std::shared_ptr<ReviewLaunch> launch, const WebOpener& links) {
    if (!panel || launch_) return false;
    launch_ = std::move(launch);
    // Kept as a bare pointer, so the opener must outlive the open dialog.
    links_ = &links;
    panel->SetActive(true);
    return true;
}

void ReviewDialog::Rate(int stars) {
    if (!launch_) return;
    // Scene data supplies the argument: 0 counts as 1, 9 as 5.
    lastStars_ = std::clamp(stars, 1, 5);
    if (!storePage.empty() && links_) links_->Open(storePage);
    Close();
}

void ReviewDialog::NotNow() {
    if (launch_) Close();
}

// Needs a held launch; both buttons check first.
void ReviewDialog::Close() {
    if (panel) panel->SetActive(false);
    launch_->error = ReviewError::None;
    launch_->Complete();
    launch_.reset();
}

}  // namespace engine
