#pragma once
// Four link buttons any scene can carry; the addresses are the scene's settings.

#include <string>

#include "platform/scene/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class LinksManager : public engine::Behaviour {
public:
    std::string appStoreLink;
    std::string rateAppLink;
    std::string termsOfUse;
    std::string privacyPolicy;

    static constexpr const char* kTypeName = "LinksManager";
    static void Describe(engine::TypeBuilder<LinksManager>& type);

    void PrivacyPolicy();
    void MoreGames();
    void TermsOfUse();
    void RateGame();
};

}  // namespace game
