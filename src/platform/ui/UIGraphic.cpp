#include "platform/ui/UIGraphic.h"

#include <algorithm>

#include "platform/ui/UiHost.h"

namespace engine {

bool ParseTextAlign(const std::string& text, TextAlign& out) {
    static constexpr struct {
        const char* name;
        TextAlign align;
    } kNames[] = {
        {"UpperLeft", TextAlign::UpperLeft},     {"UpperCenter", TextAlign::UpperCenter},
        {"MiddleLeft", TextAlign::MiddleLeft},   {"MiddleCenter", TextAlign::MiddleCenter},
        {"LowerCenter", TextAlign::LowerCenter}, {"MiddleRight", TextAlign::MiddleRight}};
    for (const auto& n : kNames) {
        if (text == n.name) {
            out = n.align;
            return true;
        }
    }
    return false;
}

void UIText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (UiHost* ui = UiHostOf(*this)) ui->TextChanged(*this);
}

float UIBar::Fraction() const {
    if (maxValue <= minValue) return 0.f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

}  // namespace engine
