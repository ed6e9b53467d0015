#pragma once
// Drawable UI elements: panels and images, text, bars.

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {

/// Base of UI elements that draw and can catch touches.
class UIGraphic : public Component {
public:
    Color color{1.f, 1.f, 1.f, 1.f};
    /// Catches touches that land on it (and so blocks what lies below).
    bool raycastTarget = true;
};

/// The game's icon set, drawn by the renderer in the image's colour (None: a plain panel).
enum class UiIcon {
    None,
    Pause,
    Resume,
    Home,
    Use,
    Jump,
    Water,
    Food,
    Baby,
    Gem,
    SoundOn,
    SoundOff
};

/// Parses "None", "Pause", ...; false for an unknown name.
bool ParseUiIcon(const std::string& text, UiIcon& out);

/// A filled (optionally rounded) rectangle: panels, backgrounds, icons.
class UIImage : public UIGraphic {
public:
    float cornerRadius = 0.f;  ///< reference pixels
    /// Shows this icon in the rectangle instead of filling it.
    UiIcon icon = UiIcon::None;
    /// A bar behind a line of text that is only drawn while one of its child texts has words
    /// (an empty hint line shows no empty bar).
    bool hideWhenTextEmpty = false;
};

enum class TextAlign { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, LowerCenter, MiddleRight };
bool ParseTextAlign(const std::string& text, TextAlign& out);

class UIText : public UIGraphic {
public:
    UIText() { raycastTarget = false; }
    float fontSize = 28.f;  ///< reference pixels
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;

    const std::string& text() const { return text_; }
    /// Changes the text; the runtime's observers hear of real changes.
    void SetText(std::string text);
    /// Sets the text from scene data (no observers: nothing has happened yet).
    void SetInitialText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

/// A horizontal bar filled from the left (the needs meters).
class UIBar : public UIGraphic {
public:
    UIBar() { raycastTarget = false; }
    float minValue = 0.f;
    float maxValue = 1.f;
    float value = 1.f;
    Color fillColor{0.3f, 0.8f, 0.4f, 1.f};

    /// 0..1 share of the bar that is filled.
    float Fraction() const;
};

}  // namespace engine
