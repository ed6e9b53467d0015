/*
 * Turns the ad service's current state into fills and texts appended to the frame's UI list.
 * Banners come first, then, if an overlay is up, its shade, card, wording and buttons. Each fill
 * is pushed before the text that sits on it. Nothing is kept between calls, so the whole picture
 * is rebuilt from the service each time.
 */
#include "platform/render/AdOverlayFrame.h"

#include <algorithm>

#include "platform/ads/AdService.h"

namespace engine::render {

namespace {

// The house ads' own look: warm cream on a deep plum, the game's orange for the buttons.
constexpr glm::vec4 kShade{0.08f, 0.04f, 0.08f, 0.92f};
constexpr glm::vec4 kCard{0.36f, 0.16f, 0.34f, 1.f};
constexpr glm::vec4 kCream{1.f, 0.95f, 0.86f, 1.f};
constexpr glm::vec4 kOrange{0.98f, 0.58f, 0.2f, 1.f};
constexpr glm::vec4 kBanner{0.2f, 0.42f, 0.5f, 0.96f};

// Ad rectangles measure y up from the bottom of the screen, UI rectangles down from the top, so
// the upper edge y + h becomes the new y. On a screen 800 high, y 0 with height 100 gives 700.
UiRect TopLeft(const AdRect& r, float screenHeight) {
    return {{r.x, screenHeight - (r.y + r.h)}, {r.w, r.h}};
}

const char* Label(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded ad";
        case AdFormat::AppOpen:
            return "Welcome back";
        default:
            return "Ad";
    }
}

}  // namespace

void AddAdOverlay(const AdService& ads, glm::vec2 screen, RenderFrame& out) {
    for (const auto& banner : ads.VisibleBanners()) {
        const UiRect r = TopLeft(LayoutBanner(banner->position(), screen.x, screen.y), screen.y);
        out.ui.push_back(UiFill{.rect = r, .color = kBanner});
        // The text is 42% of the banner's height but at least 14 pixels: a height of 50 gives 21,
        // and below about 33 the minimum takes over.
        out.ui.push_back(UiText{.text = "Homelife Store: new skins for Mom and the baby",
                                .pixelSize = std::max(14.f, r.size.y * 0.42f),
                                .color = kCream,
                                .rect = r,
                                .hAlign = HAlign::Center,
                                .vAlign = VAlign::Middle,
                                .wrap = false});
    }

    const AdOverlay* up = ads.Overlay();
    if (!up) return;
    const AdOverlayLayout layout = LayoutAdOverlay(screen.x, screen.y);
    // The close button's width is the measure for the card's padding, corners and text, so they
    // scale with the layout. A width of 100 gives a padding of 50 and a title of 80 pixels.
    const float unit = layout.close.w;
    out.ui.push_back(UiFill{.rect = TopLeft(layout.panel, screen.y), .color = kShade});
    // Already in top-down coordinates, and centred by equal margins: 0.15 + 0.7 + 0.15 across and
    // 0.18 + 0.64 + 0.18 down.
    const UiRect card{{screen.x * 0.15f, screen.y * 0.18f}, {screen.x * 0.7f, screen.y * 0.64f}};
    out.ui.push_back(UiFill{.rect = card, .color = kCard, .cornerRadius = unit * 0.4f});
    const float pad = unit * 0.5f;
    out.ui.push_back(
        UiText{.text = Label(up->format),
               .pixelSize = unit * 0.4f,
               .color = kOrange,
               .rect = {card.position + glm::vec2(pad), {card.size.x - 2 * pad, unit}}});
    out.ui.push_back(UiText{.text = up->title,
                            .pixelSize = unit * 0.8f,
                            .color = kCream,
                            .rect = {card.position + glm::vec2(pad, pad + unit * 0.7f),
                                     {card.size.x - 2 * pad, unit * 1.2f}},
                            .style = FontStyle::Bold});
    // In units below the card's top, the title's box runs from 1.2 to 2.4 and the body starts at
    // 2.6. Taking 3.2 off the height ends the body 0.6 above the card's lower edge.
    out.ui.push_back(UiText{.text = up->body,
                            .pixelSize = unit * 0.5f,
                            .color = kCream,
                            .rect = {card.position + glm::vec2(pad, pad + unit * 2.1f),
                                     {card.size.x - 2 * pad, card.size.y - unit * 3.2f}}});
    const AdServiceSettings& s = ads.Settings();
    const std::string countdown =
        up->CountdownText(s.interstitialCloseAfterSeconds, s.rewardedSeconds);
    if (!countdown.empty()) {
        out.ui.push_back(
            UiText{.text = countdown,
                   .pixelSize = unit * 0.45f,
                   .color = kCream,
                   .rect = {{card.position.x + pad, card.position.y + card.size.y - unit},
                            {card.size.x - 2 * pad, unit * 0.8f}},
                   .hAlign = HAlign::Right});
    }
    if (up->closeVisible) {
        const UiRect c = TopLeft(layout.close, screen.y);
        // A corner radius of half the width turns a square button into a disc.
        out.ui.push_back(UiFill{.rect = c, .color = kOrange, .cornerRadius = c.size.x * 0.5f});
        out.ui.push_back(UiText{.text = "X",
                                .pixelSize = c.size.y * 0.55f,
                                .color = kCream,
                                .rect = c,
                                .hAlign = HAlign::Center,
                                .vAlign = VAlign::Middle,
                                .wrap = false,
                                .style = FontStyle::Bold});
    }
    // Gone once the reward is reached; other formats never get this button.
    if (up->format == AdFormat::Rewarded && !up->rewardReached) {
        const UiRect k = TopLeft(layout.skip, screen.y);
        out.ui.push_back(
            UiFill{.rect = k, .color = {1.f, 1.f, 1.f, 0.18f}, .cornerRadius = unit * 0.3f});
        // Closing early still pays the bonus (the game raises it on any close), so the button
        // says what it does and promises nothing about the reward.
        out.ui.push_back(UiText{.text = "Close",
                                .pixelSize = k.size.y * 0.36f,
                                .color = kCream,
                                .rect = k,
                                .hAlign = HAlign::Center,
                                .vAlign = VAlign::Middle,
                                .wrap = false});
    }
}

}  // namespace engine::render
