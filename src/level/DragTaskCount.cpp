/*
 * Shows a drag task's progress while the task object is active, polling one of three static drop
 * counters each frame and touching the display only when something changed.
 */
#include "level/DragTaskCount.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/UIGraphic.h"
#include "player/DropSensors.h"

namespace game {

std::string DragTaskCount::Format(int count, int total) {
    // With a total of 6, a count of 8 reads "6 / 6" and -1 reads "0 / 6". std::clamp needs a total
    // that is not negative, which Validate asks of the field.
    return std::to_string(std::clamp(count, 0, total)) + " / " + std::to_string(total);
}

int DragTaskCount::Count() const {
    if (counter == "cloth") return BoxTopSensor::clothCounter;
    if (counter == "shoe") return BoxTopSensor1::shoeCounter;
    // Anything but "cloth" and "shoe" ends up here; Validate accepts only "basket" as the third
    // name.
    return BasketSensor::objectCounterInBasket;
}

void DragTaskCount::Start() {
    if (shown) shown->SetActive(false);
}

void DragTaskCount::Update() {
    // A null task counts as not out, so the display stays hidden.
    const bool on = task && task->activeInHierarchy();
    if (shown && shown->activeSelf() != on) shown->SetActive(on);
    if (!on || !countText) return;
    std::string text = Format(Count(), total);
    if (countText->text() != text) countText->SetText(std::move(text));
}

void DragTaskCount::Describe(engine::TypeBuilder<DragTaskCount>& type) {
    using T = DragTaskCount;
    type.Field("task", &T::task)
        .Field("shown", &T::shown)
        .Field("countText", &T::countText)
        .Field("counter", &T::counter)
        .Field("total", &T::total)
        .Validate([](const T& c) {
            if (c.counter != "basket" && c.counter != "cloth" && c.counter != "shoe")
                return "counter \"" + c.counter + "\" is not basket, cloth or shoe";
            return c.total > 0 ? std::string() : std::string("total must be above 0");
        });
}

}  // namespace game
