#pragma once
// Four link buttons any scene can carry; the addresses are the scene's settings.

#include <string>

#include "platform/scene/Behaviour.h"

namespace engine {
class TypeRegistry;
}

namespace game {

class LinksManager : public engine::Behaviour {
public:
    std::string appStoreLink;
    std::string rateAppLink;
    std::string termsOfUse;
    std::string privacyPolicy;

    static void Register(engine::TypeRegistry& types);

    void PrivacyPolicy();
    void MoreGames();
    void TermsOfUse();
    void RateGame();
};

}  // namespace game
