#pragma once
// The rating dialog the review layer shows: five stars and "Not now". Any of them closes it and
// completes the launched flow without an error; a star also opens the game's page when the
// scene gives one. It registers itself as the live dialog when its object first becomes active.
//
//   {"type": "ReviewDialog", "panel": "Canvas/ReviewPanel", "storePage": "https://..."}
//   star buttons: {"target": "ReviewDialog", "call": "ReviewDialog.Rate", "arg": 5}

#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/LiveInstance.h"

namespace engine {

class ReviewLaunch;
template <class T>
class TypeBuilder;
class WebOpener;

class ReviewDialog : public Behaviour {
public:
    GameObject* panel = nullptr;  ///< shown while the dialog is open
    std::string storePage;        ///< opened by a star; empty: none

    static LiveInstance<ReviewDialog>& Live();
    static constexpr const char* kTypeName = "ReviewDialog";
    static void Describe(TypeBuilder<ReviewDialog>& type);

    void Awake() override;
    void OnDestroy() override;

    /// Shows the panel for `launch`; false when it cannot (no panel, or already open). A star
    /// opens `storePage` through `links`.
    bool Open(std::shared_ptr<ReviewLaunch> launch, const WebOpener& links);
    bool isOpen() const { return launch_ != nullptr; }
    /// The stars of the last rating given here (0: none yet).
    int lastStars() const { return lastStars_; }

    // Buttons.
    void Rate(int stars);
    void NotNow();

private:
    void Close();
    std::shared_ptr<ReviewLaunch> launch_;
    const WebOpener* links_ = nullptr;
    int lastStars_ = 0;
};

}  // namespace engine
