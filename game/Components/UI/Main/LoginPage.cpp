#include "game/Components/UI/Main/LoginPage.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/TaptapManager.h"
#include "game/Components/UI/Main/MainPage.h"
#include "game/Components/UI/Toast.h"
#include "game/Configs/Constant.h"
#include "services/Store/StoreAccountService.h"

namespace Components::UI::Main {
namespace {

using Manager::MainController;
using Manager::TaptapManager;

/// How long a refusal waits for the page that asked for the login to go.
constexpr double kOfferWaitSec = 1.0;

/// True when the main scene's canvas holds a T that is not on its way out.
template <class T>
bool AnyOpen() {
    Engine::GameObject* canvas = Engine::GameObject::Find(MainController::Key::Canvas);
    if (!canvas) return false;
    const std::vector<T*> pages = canvas->GetComponentsInChildren<T>();
    return std::any_of(pages.begin(), pages.end(),
                       [](const T* page) { return !page->gameObject()->IsDestroyPending(); });
}

/// The page's two routines (its first frame and a press) may both find an account: the first to
/// resume leads on and removes the page, and the other, finding it gone or going, opens nothing.
bool StillHere(const Engine::Ref<LoginPage>& page) { return page && !page->gameObject()->IsDestroyPending(); }

std::string SiteAddress(const char* path) {
    return MainController::Instance()->ConfigManager()->settings->siteBaseUrl + path;
}

}  // namespace

void LoginPage::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    touristBtn = rc->GetComponent<Engine::Button>(Key::TouristBtn);
    tapTapBtn = rc->GetComponent<Engine::Button>(Key::TapTapBtn);
    agreement = rc->GetComponent<Engine::Button>(Key::Agreement);
    privacy = rc->GetComponent<Engine::Button>(Key::Privacy);
    agreeBtn = rc->GetComponent<Engine::Button>(Key::AgreeBtn);
    touristBtn->onClick.Subscribe(this, [this] { OnTouristBtnClick(); });
    tapTapBtn->onClick.Subscribe(this, [this] { OnTapTapBtnClick(); });
    agreement->onClick.Subscribe(this, [] { OpenUrl(SiteAddress(kUserAgreementPath)); });
    privacy->onClick.Subscribe(this, [] { OpenUrl(SiteAddress(kPrivacyPolicyPath)); });
    agreeBtn->onClick.Subscribe(this, [this] { OnAgreeBtnClick(); });
}

void LoginPage::Start() { FirstFrame(); }

// The store answers frames later, when the page may be gone: after each co_await only `self` is
// touched, never the page's members through `this`.
Engine::Task<> LoginPage::FirstFrame() {
    Engine::Ref<LoginPage> self(this);
    isAgree = Engine::PlayerPrefs::GetInt(AgreeKey, 0) == 1;
    ShowTick();
    if (!isAgree) co_return;
    StoreStart();
    const std::optional<TaptapManager::Account> account =
        co_await Services::Store::StoreAccountService::GetCurrentAccount();
    if (!account || !StillHere(self)) co_return;
    // A kept account counts as logged in: no compliance check on this path.
    MainController::Instance()->GoToMain();
    Destroy(self->gameObject());
}

Engine::Task<> LoginPage::OnTouristBtnClick() { co_return; }

Engine::Task<> LoginPage::OnTapTapBtnClick() {
    Engine::Ref<LoginPage> self(this);
    if (!isAgree) {
        MainController::Instance()->Toast()->Show("请先同意协议");
        co_return;
    }
    StoreStart();
    // Login yields a kept account without the compliance check, whose answer would open the menu;
    // for such an account this press opens the menu itself.
    const bool kept = co_await TaptapManager::Instance().Logged();
    const std::optional<TaptapManager::Account> account = co_await TaptapManager::Instance().Login();
    if (!account || !StillHere(self)) co_return;
    if (kept) MainController::Instance()->GoToMain();
    Destroy(self->gameObject());
}

void LoginPage::OnAgreeBtnClick() {
    isAgree = !isAgree;
    ShowTick();
    Engine::PlayerPrefs::SetInt(AgreeKey, isAgree ? 1 : 0);
}

void LoginPage::OpenUrl(const std::string& url) { Engine::Application::OpenURL(url); }

void LoginPage::StoreStart() {
    if (*MainController::taptapInit) return;
    TaptapManager::Instance().Initialize([] { MainController::Instance()->GoToMain(); });
    MainController::taptapInit = true;
}

void LoginPage::ShowTick() {
    if (Engine::Transform* gou = agreeBtn->transform()->Find(Key::Gou)) gou->gameObject()->SetActive(isAgree);
}

void LoginPage::OfferLoginAgain() {
    if (MainController* root = MainController::Instance()) root->StartCoroutine(OfferLoginAgainIE());
}

Engine::Routine LoginPage::OfferLoginAgainIE() {
    // The page that led to this login may still be finishing its own store call before it goes.
    const double giveUpAt = Engine::Time::unscaledTimeAsDouble() + kOfferWaitSec;
    co_yield Engine::WaitUntil(
        [giveUpAt] { return !AnyOpen<LoginPage>() || Engine::Time::unscaledTimeAsDouble() >= giveUpAt; });
    Engine::GameObject* canvas = Engine::GameObject::Find(MainController::Key::Canvas);
    if (!canvas || Engine::SceneManager::GetActiveScene().buildIndex != Configs::Constant::MainSceneId)
        co_return;
    if (AnyOpen<LoginPage>() || AnyOpen<MainPage>()) co_return;
    Instantiate(MainController::Instance()->loginPage.get(), canvas->transform());
}

}  // namespace Components::UI::Main
