/*
 * Opens the address that belongs to the pressed button, then plays the button sound.
 */
#include "menus/LinksManager.h"

#include "menus/MenuSounds.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

// Two pairs of names differ only in the case of their first letter: privacyPolicy and termsOfUse
// are the addresses, PrivacyPolicy and TermsOfUse the handlers that open them.
void LinksManager::Describe(engine::TypeBuilder<LinksManager>& type) {
    type.Field("appStoreLink", &LinksManager::appStoreLink)
        .Field("rateAppLink", &LinksManager::rateAppLink)
        .Field("termsOfUse", &LinksManager::termsOfUse)
        .Field("privacyPolicy", &LinksManager::privacyPolicy)
        .Method("PrivacyPolicy", &LinksManager::PrivacyPolicy)
        .Method("MoreGames", &LinksManager::MoreGames)
        .Method("TermsOfUse", &LinksManager::TermsOfUse)
        .Method("RateGame", &LinksManager::RateGame);
}

void LinksManager::PrivacyPolicy() {
    engine().Links().Open(privacyPolicy);
    PlayButtonSound();
}

// Opens appStoreLink; the rating button has its own address in rateAppLink.
void LinksManager::MoreGames() {
    engine().Links().Open(appStoreLink);
    PlayButtonSound();
}

void LinksManager::TermsOfUse() {
    engine().Links().Open(termsOfUse);
    PlayButtonSound();
}

void LinksManager::RateGame() {
    engine().Links().Open(rateAppLink);
    PlayButtonSound();
}

}  // namespace game
