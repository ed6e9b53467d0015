/*
 * Holds the logic behind the drawable elements: name lookup for icons and alignments, text changes
 * and the filled share of a bar. The two parsers scan small fixed tables, while SetText passes a
 * change on to the UI host when there is one.
 */
#include "platform/ui/UIGraphic.h"

#include <algorithm>

#include "platform/ui/UiHost.h"

namespace engine {

bool ParseUiIcon(const std::string& text, UiIcon& out) {
    static constexpr struct {
        UiIcon icon;
        const char* name;
    } kIcons[] = {
        {UiIcon::None, "None"},   {UiIcon::Pause, "Pause"},     {UiIcon::Resume, "Resume"},
        {UiIcon::Home, "Home"},   {UiIcon::Use, "Use"},         {UiIcon::Jump, "Jump"},
        {UiIcon::Water, "Water"}, {UiIcon::Food, "Food"},       {UiIcon::Baby, "Baby"},
        {UiIcon::Gem, "Gem"},     {UiIcon::SoundOn, "SoundOn"}, {UiIcon::SoundOff, "SoundOff"}};
    // The match is exact and case-sensitive; an unknown name leaves `out` as it was.
    for (const auto& e : kIcons) {
        if (text == e.name) {
            out = e.icon;
            return true;
        }
    }
    return false;
}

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
    // The new text is stored first, so an observer that reads text() sees it.
    if (UiHost* ui = UiHostOf(*this)) ui->TextChanged(*this);
}

float UIBar::Fraction() const {
    // An empty or reversed range counts as empty, which also avoids dividing by zero. With a range
    // of 0 to 50, a value of 20 gives 0.4 and 60 is clamped to 1.
    if (maxValue <= minValue) return 0.f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

}  // namespace engine
