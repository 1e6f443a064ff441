#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::UI::Main {

/// The first screen of the main scene: the agreement tick, the links to the user agreement and the
/// privacy policy, the store login and the tourist button. It starts the store service once per
/// process and leads into the main menu: at once for an account the store kept, or through the
/// compliance check after a fresh login.
class LoginPage : public Engine::Behaviour {
public:
    /// The keys of the page template's collector, and the tick's mark found by name.
    struct Key {
        static constexpr const char* TouristBtn = "TouristBtn";
        static constexpr const char* TapTapBtn = "TapTapBtn";
        static constexpr const char* Agreement = "Agreement";
        static constexpr const char* Privacy = "Privacy";
        static constexpr const char* AgreeBtn = "AgreeBtn";
        /// The direct child of the tick shown while the agreements are accepted.
        static constexpr const char* Gou = "Gou";
    };
    /// The paths of the two documents on the game's site.
    static constexpr const char* kUserAgreementPath = "/app/userAgreement.html";
    static constexpr const char* kPrivacyPolicyPath = "/app/userPrivacyPolicy.html";

    void Awake() override;
    void Start() override;

    /// After a refusal of the compliance check the page is gone: on the main scene, once no login
    /// page and no main menu is open, a new login page lets the player try again.
    static void OfferLoginAgain();

private:
    static constexpr const char* AgreeKey = "Agree";

    Engine::Task<> FirstFrame();
    Engine::Task<> OnTouristBtnClick();
    Engine::Task<> OnTapTapBtnClick();
    void OnAgreeBtnClick();
    static void OpenUrl(const std::string& url);
    /// Starts the store service unless this process has started it already.
    static void StoreStart();
    static Engine::Routine OfferLoginAgainIE();
    /// The tick's mark shows exactly while the agreements are accepted.
    void ShowTick();

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Button> touristBtn;
    Engine::Ref<Engine::Button> tapTapBtn;
    Engine::Ref<Engine::Button> agreement;
    Engine::Ref<Engine::Button> privacy;
    Engine::Ref<Engine::Button> agreeBtn;
    bool isAgree = false;
};

}  // namespace Components::UI::Main
